// yieldsplug as the host sees it: the reference host loads the built
// plug-in, checks the samples and prints them; the PDF's text is read
// back with pdftotext.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const std::string kBinary = TAZU_BINARY_DIR;
const std::string kSamples = std::string(TAZU_SOURCE_DIR) + "/examples/yieldsplug/";

struct Lauf {
    int exitStatus = -1;
    std::string ausgabe;
};

Lauf ausfuehren(const std::string& befehl) {
    Lauf lauf;
    FILE* pipe = popen((befehl + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) return lauf;
    char puffer[4096];
    std::size_t n;
    while ((n = fread(puffer, 1, sizeof puffer, pipe)) > 0) lauf.ausgabe.append(puffer, n);
    const int status = pclose(pipe);
    lauf.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return lauf;
}

Lauf tazu(const std::string& argumente) {
    return ausfuehren("'" + kBinary + "/host/tazu' " + argumente + " --plugin-dir '" + kBinary + "/plugins'");
}

bool hatPdftotext() {
    return std::system("pdftotext -v >/dev/null 2>&1") == 0;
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
        const Lauf lauf =
            tazu(std::string("check --hints --format json ") + f.optionen + " '" + kSamples + f.datei + "'");
        EXPECT_NE(lauf.ausgabe.find(f.ergebnis), std::string::npos) << f.datei << ": " << lauf.ausgabe;
    }
}

TEST(KapEStEndToEnd, SchemaAndSettingsAnswer) {
    const Lauf schema = tazu("schema KapEStInvStG_2024");
    EXPECT_EQ(schema.exitStatus, 0);
    EXPECT_NE(schema.ausgabe.find("morvel11_KapEStInvStG_2024_extern.xsd"), std::string::npos) << schema.ausgabe;
    const Lauf settings = tazu("settings KapEStInvStG_2024");
    EXPECT_NE(settings.ausgabe.find("verfahren=MorvelKapESt"), std::string::npos) << settings.ausgabe;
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
        const Lauf druck = tazu("print '" + kSamples + f.datei + "' --pdf '" + pdf + "'");
        ASSERT_EQ(druck.exitStatus, 0) << druck.ausgabe;
        // Lines break where the page ends them: the text is compared with
        // every run of white space as one blank.
        std::string text;
        for (const char c : ausfuehren("pdftotext -layout '" + pdf + "' -").ausgabe) {
            const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\f';
            if (!blank) {
                text += c;
            } else if (!text.empty() && text.back() != ' ') {
                text += ' ';
            }
        }
        for (const std::string& t : f.texte) EXPECT_NE(text.find(t), std::string::npos) << f.datei << ": " << t;
    }
}
