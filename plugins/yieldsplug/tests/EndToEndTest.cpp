// yieldsplug as the host sees it: the reference host loads the built
// plug-in, checks the samples and prints them; the PDF's text is read
// back with pdftotext.
#include <gtest/gtest.h>

#include "PdfLayoutText.h"
#include "ReferenceHost.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const std::string kSamples = std::string(TAZU_SOURCE_DIR) + "/examples/yieldsplug/";

using tazu::testsupport::ProgramRun;

// The host picks the plug-in by the documents' data type.
const tazu::testsupport::ReferenceHost kHost;

bool hatPdftotext() {
    return std::system("pdftotext -v >/dev/null 2>&1") == 0;
}

// The PDF's text. Lines break where the page ends them: every run of
// white space is one blank.
std::string pdfText(const std::string& pdf) {
    return tazu::testsupport::pdfLayoutText(pdf).output;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool istDatei(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string aktuellesVerzeichnis() {
    char buffer[4096];
    return ::getcwd(buffer, sizeof buffer) ? buffer : "";
}

}  // namespace

TEST(KapEStEndToEnd, TheSamplesGiveTheirResults) {
    const struct {
        const char* datei;
        const char* optionen;
        const char* ergebnis;
    } faelle[] = {
        {"anmeldung-gueltig.xml", "", "\"result\":0"},
        {"anmeldung-pruefungsfehler.xml", "", "\"result\":610001002"},
        {"anmeldung-nur-hinweise.xml", "", "\"result\":610001003"},
        {"version-unpassend.xml", "--no-schema", "\"result\":610001044"},
    };
    for (const auto& f : faelle) {
        const ProgramRun lauf =
            kHost.run(std::string("check --hints --format json ") + f.optionen + " '" + kSamples + f.datei + "'");
        EXPECT_NE(lauf.output.find(f.ergebnis), std::string::npos) << f.datei << ": " << lauf.output;
    }
}

TEST(KapEStEndToEnd, SchemaAndSettingsAnswer) {
    const ProgramRun schema = kHost.run("schema KapEStInvStG_2024");
    EXPECT_EQ(schema.exitStatus, 0);
    EXPECT_NE(schema.output.find("morvel11_KapEStInvStG_2024_extern.xsd"), std::string::npos) << schema.output;
    const ProgramRun settings = kHost.run("settings KapEStInvStG_2024");
    EXPECT_NE(settings.output.find("verfahren=MorvelKapESt"), std::string::npos) << settings.output;
}

TEST(KapEStEndToEnd, PrintShowsHeadingPeriodTaxNumberSendersAndAmounts) {
    if (!hatPdftotext()) GTEST_SKIP() << "pdftotext is not installed";
    const struct {
        const char* datei;
        std::vector<std::string> texte;
    } faelle[] = {
        {"anmeldung-gueltig.xml",
         {"Kapitalertragsteuer-Anmeldung nach § 50 und § 53 Absatz 3 Satz 1 InvStG", "Zeitraum: Kalenderjahr 2024",
          "Steuernummer 24/815/08151", "Vertreter des Investmentfonds: Muster Kapitalverwaltungsgesellschaft mbH",
          "Solidaritätszuschlag insgesamt: 82,50"}},
        {"zahlung36a-mit-berater.xml",
         {"Anmeldung der Zahlung nach § 36a Absatz 4 EStG", "Zeitraum: Anmeldung zum 31.12.2024",
          "Unter Mitwirkung von: Steuerberatung Beispiel Partnerschaft"}},
    };
    const std::string verzeichnis = ::testing::TempDir();
    for (const auto& f : faelle) {
        const std::string pdf = verzeichnis + "/yieldsplug-" + f.datei + ".pdf";
        const ProgramRun druck = kHost.run("print '" + kSamples + f.datei + "' --pdf '" + pdf + "'");
        ASSERT_EQ(druck.exitStatus, 0) << druck.output;
        const std::string text = pdfText(pdf);
        for (const std::string& t : f.texte) EXPECT_NE(text.find(t), std::string::npos) << f.datei << ": " << t;
    }
}

TEST(KapEStEndToEnd, AnOrdinaryCheckAndPrintLogNoFailure) {
    for (const char* datei : {"anmeldung-gueltig.xml", "zahlung36a-mit-berater.xml"}) {
        const boost::property_tree::ptree dokument = kHost.checkOne(kSamples + datei, "--hints --log-level 0");
        ASSERT_FALSE(dokument.get_child("log").empty()) << datei;
        for (const auto& zeile : tazu::testsupport::elements(dokument.get_child("log"))) {
            EXPECT_LT(zeile.get<int>("level"), 3) << datei << ": " << zeile.get<std::string>("text");
        }
        // The report shows the plug-in's lines from level 3 on.
        const std::string pdf = ::testing::TempDir() + "/yieldsplug-ohne-meldung-" + datei + ".pdf";
        const ProgramRun druck = kHost.run("print '" + kSamples + datei + "' --pdf '" + pdf + "'");
        EXPECT_EQ(druck.exitStatus, 0) << druck.output;
        EXPECT_EQ(druck.output.find("  log "), std::string::npos) << datei << ": " << druck.output;
    }
}

TEST(KapEStEndToEnd, AnswersPrintAsTheFieldsFormatReadsThem) {
    if (!hatPdftotext()) GTEST_SKIP() << "pdftotext is not installed";
    // The sample answers KapEAnm "X" and BArt "0" and leaves AuslSteuern out.
    const struct {
        const char* fall;
        const char* suchen;
        const char* ersetzen;
        const char* zeile;  // the printed line
        bool gedruckt;
    } faelle[] = {
        // Yes only.
        {"ja", "</Monat>", "</Monat><AuslSteuern>X</AuslSteuern>", "Ausländische Steuern: X (= Ja)", true},
        {"ja-fehlt", "", "", "Ausländische Steuern:", false},
        // A code prints as its display text.
        {"code-0", "", "", "Art der Anmeldung: erstmalige elektronische Anmeldung", true},
        {"code-1", "<BArt>0</BArt>", "<BArt>1</BArt>", "Art der Anmeldung: berichtigte elektronische Anmeldung", true},
        {"code-fehlt", "<BArt>0</BArt>", "", "Art der Anmeldung:", false},
    };
    const std::string muster = readFile(kSamples + "anmeldung-gueltig.xml");
    ASSERT_NE(muster.find("<BArt>0</BArt>"), std::string::npos);
    const std::string verzeichnis = ::testing::TempDir();
    for (const auto& f : faelle) {
        std::string dokument = muster;
        if (*f.suchen != '\0') dokument.replace(dokument.find(f.suchen), std::string(f.suchen).size(), f.ersetzen);
        const std::string eingabe = verzeichnis + "/yieldsplug-antwort-" + f.fall + ".xml";
        std::ofstream(eingabe, std::ios::binary) << dokument;
        const std::string pdf = eingabe + ".pdf";
        // A missing mandatory answer is a check error; the print is made all the same.
        const ProgramRun druck = kHost.run("print '" + eingabe + "' --pdf '" + pdf + "'");
        ASSERT_LE(druck.exitStatus, 1) << f.fall << ": " << druck.output;
        const std::string text = pdfText(pdf);
        ASSERT_NE(text.find("Allgemeine Angaben"), std::string::npos) << f.fall << ": " << text;
        EXPECT_EQ(text.find(f.zeile) != std::string::npos, f.gedruckt) << f.fall << ": " << f.zeile << "\n" << text;
    }
}

// What `tazu help print` says of the PDF's name, on the printing plug-in:
// --pdf is taken as it stands ("%t" included, one block), --pdf-name-only
// names the PDF after the ticket in the current folder and does not use
// --pdf, and a PDF that cannot be created refuses the document (exit 2).
TEST(KapEStEndToEnd, ThePdfIsNamedAsTheHelpSays) {
    char vorlage[] = "/tmp/yieldsplug-name-XXXXXX";
    ASSERT_NE(::mkdtemp(vorlage), nullptr);
    const std::string verzeichnis = vorlage;
    const std::string muster = kSamples + "anmeldung-gueltig.xml";
    const ProgramRun wieGegeben = kHost.run("print '" + muster + "' --pdf '" + verzeichnis + "/a-%t.pdf'");
    EXPECT_EQ(wieGegeben.exitStatus, 0) << wieGegeben.output;
    EXPECT_TRUE(istDatei(verzeichnis + "/a-%t.pdf"));
    EXPECT_FALSE(istDatei(verzeichnis + "/a-KA0001.pdf"));

    ASSERT_EQ(::mkdir((verzeichnis + "/out").c_str(), 0755), 0);
    const std::string vorher = aktuellesVerzeichnis();
    ASSERT_EQ(::chdir(verzeichnis.c_str()), 0);
    const ProgramRun nurName = kHost.run("print --pdf-name-only --pdf out/x.pdf '" + muster + "'");
    ASSERT_EQ(::chdir(vorher.c_str()), 0);
    EXPECT_EQ(nurName.exitStatus, 0) << nurName.output;
    EXPECT_TRUE(istDatei(verzeichnis + "/KA0001"));
    EXPECT_FALSE(istDatei(verzeichnis + "/out/x.pdf"));

    const ProgramRun ohneOrdner = kHost.run("print '" + muster + "' --pdf '" + verzeichnis + "/fehlt/out.pdf'");
    EXPECT_EQ(ohneOrdner.exitStatus, 2);
    EXPECT_NE(ohneOrdner.output.find("result 610501004 (the PDF file cannot be created or written)"), std::string::npos)
        << ohneOrdner.output;

    for (const char* datei : {"/a-%t.pdf", "/KA0001"}) std::remove((verzeichnis + datei).c_str());
    ::rmdir((verzeichnis + "/out").c_str());
    ::rmdir(verzeichnis.c_str());
}

// `tazu help check` on this data type's path form for --partial-field:
// its paths start with the payload's root element. With the tax number
// made invalid, the path from the payload's root names the field; one
// without that element or from Morvel names none (feldUnbekannt).
TEST(KapEStEndToEnd, APartialFieldIsThePathFromThePayloadRoot) {
    std::string dokument = readFile(kSamples + "anmeldung-gueltig.xml");
    const std::string stnr = "<StNr>2324081508151</StNr>";
    ASSERT_NE(dokument.find(stnr), std::string::npos);
    dokument.replace(dokument.find(stnr), stnr.size(), "<StNr>12</StNr>");
    const std::string pfad = ::testing::TempDir() + "/yieldsplug-teilfeld.xml";
    std::ofstream(pfad, std::ios::binary) << dokument;
    const struct {
        const char* feld;
        bool unbekannt;
    } faelle[] = {
        {"/KapEStInvStG/StNr", false},
        {"/StNr", true},
        {"/Morvel/DatenTeil/Nutzdatenblock/Nutzdaten/KapEStInvStG/StNr", true},
    };
    for (const auto& f : faelle) {
        const boost::property_tree::ptree ergebnis =
            kHost.checkOne(pfad, std::string("--no-schema --partial-field ") + f.feld);
        std::set<std::string> meldungen;
        for (const auto& e : tazu::testsupport::elements(ergebnis.get_child("entries")))
            meldungen.insert(e.get<std::string>("messageId", ""));
        EXPECT_EQ(meldungen.count("ungueltigeSteuernummer"), 1u) << f.feld;
        EXPECT_EQ(meldungen.count("feldUnbekannt"), f.unbekannt ? 1u : 0u) << f.feld;
    }
    std::remove(pfad.c_str());
}
