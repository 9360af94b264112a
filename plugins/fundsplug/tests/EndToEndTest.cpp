// fundsplug as the host sees it: the reference host loads the built
// plug-in and drives its services on the sample transfer documents.
#include <gtest/gtest.h>

#include "ReferenceHost.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace pt = boost::property_tree;

namespace {

// Runs the reference host on the sample documents and on altered copies of them, and compares exit
// statuses, result codes, findings and written XML with fixed expectations. The tests share kHost:
// run gives the raw exit status and output, while checkOne gives a property tree, whose entries
// befunde turns into comparable keys. Altered documents are first written to disk, because the
// host is handed paths, and are removed once it has read them.
const std::string kBinary = TAZU_BINARY_DIR;
const std::string kSource = TAZU_SOURCE_DIR;
// Has to stay below kSource: constants at namespace scope in one source file are initialized from
// top to bottom, and this one reads kSource.
const std::string kSamples = kSource + "/examples/fundsplug/";
const std::string kDatenart = "InvStG51Feststellung";

using tazu::testsupport::elements;
using tazu::testsupport::parseJson;
using tazu::testsupport::ProgramRun;

const tazu::testsupport::ReferenceHost kHost("fundsplug");

// Trimming whitespace and dropping comments makes two trees comparable by names, values,
// attributes and order, whatever their indentation. Malformed text makes read_xml throw, which
// fails the calling test.
pt::ptree xml(const std::string& text)
{
    pt::ptree baum;
    std::istringstream in(text);
    pt::read_xml(in, baum, pt::xml_parser::trim_whitespace | pt::xml_parser::no_comments);
    return baum;
}

// Binary mode keeps the bytes and line ends as they are, so text cut, patched and written back
// differs from the sample only where a test changed it. A file that cannot be opened gives an
// empty string, not an error.
std::string datei(const std::string& pfad)
{
    std::ifstream in(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// "kind messageId field" of every entry, the field as the last step of
// its path without the index: what the rules decide.
std::multiset<std::string> befunde(const pt::ptree& dokument)
{
    // The multiset ignores the order of the entries but counts repeats, so a finding reported
    // twice does not equal one expected once. A missing kind or messageId becomes an empty string
    // instead of an exception, and shows up as an odd key in the comparison.
    return tazu::testsupport::entryKeys(dokument, [](const pt::ptree& e) {
        return e.get<std::string>("kind", "") + " " + e.get<std::string>("messageId", "") + " " +
               tazu::testsupport::fieldName(e);
    });
}

}  // namespace

TEST(FundsEndToEnd, PluginsListsTheFourRegistrationsOfTheDataType)
{
    const ProgramRun lauf = kHost.run("plugins --format json");
    ASSERT_EQ(lauf.exitStatus, 0) << lauf.output;
    // Without this flag the test would pass with no registration looked at if fundsplug were not
    // in the list, because the loop skips the other plug-ins.
    bool gefunden = false;
    for (const pt::ptree& plugin : elements(parseJson(lauf.output).get_child("plugins"))) {
        if (plugin.get<std::string>("name") != "fundsplug") {
            continue;
        }
        gefunden = true;
        EXPECT_TRUE(plugin.get<bool>("initialized"));
        // A vector, not a set, because the sequence of the registrations is checked too: types 1,
        // 4, 7, 2 in just this order.
        std::vector<int> reihenfolge;
        for (const pt::ptree& reg : elements(plugin.get_child("registrations"))) {
            reihenfolge.push_back(reg.get<int>("type"));
            EXPECT_EQ(reg.get<std::string>("dataTypeId"), "InvStG51Feststellung_4");
            EXPECT_EQ(reg.get<std::string>("properties.Datenart"), kDatenart);
            EXPECT_EQ(reg.get<std::string>("properties.Version"), "4");
        }
        EXPECT_EQ(reihenfolge, (std::vector<int>{1, 4, 7, 2}));
    }
    EXPECT_TRUE(gefunden) << lauf.output;
}

TEST(FundsEndToEnd, CheckOfEverySample)
{
    // The rule findings of a sample, as "kind messageId field"; nullptr
    // where only the result counts (the block is refused before the rules).
    const std::multiset<std::string> anhangHinweis{"hint Anhaenge_9 Dateibezeichnung"};
    const std::multiset<std::string> fehlerBefunde{
        "error ungueltigeSteuernummer Steuernummer",
        "error 10094b SaldoEKVorEreignis",
        "error 10150 KSt_agE",
        "error 10152 KSt_SPIF_ErtraegeVorKorr",
        "error 10289 KSt_AGEGJ",
        "hint 10238 AAntGJE",
        "hint Anhaenge_9 Dateibezeichnung",
    };
    const std::multiset<std::string> hinweisBefunde{"hint 10015 ImmoTO"};
    struct Fall {
        const char* datei;
        const char* optionen;
        int ergebnis;
        const std::multiset<std::string>* befunde;
    };
    // A sample with hints alone gives 610001003; one error among the findings is enough for
    // 610001002, as pruefungsfehler.xml shows with five errors and two hints. The samples listed
    // twice fail in the schema with -2 first; with --no-schema the same file gets further and is
    // refused with a code of its own.
    const Fall faelle[] = {
        {"gueltig-drei-anleger.xml", "--hints", 610001003, &anhangHinweis},
        {"pruefungsfehler.xml", "--hints", 610001002, &fehlerBefunde},
        {"nur-hinweise.xml", "--hints", 610001003, &hinweisBefunde},
        {"falscher-empfaenger.xml", "--hints", 610001869, nullptr},
        {"anhaenge-version-1.xml", "--hints", -2, nullptr},
        {"anhaenge-version-1.xml", "--hints --no-schema", 610301200, nullptr},
        {"zwei-nutzdaten.xml", "--hints", -2, nullptr},
        {"zwei-nutzdaten.xml", "--hints --no-schema", 610301109, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.datei) + " " + f.optionen);
        const pt::ptree dokument = kHost.checkOne(kSamples + f.datei, f.optionen);
        // No case expects 0, so the default makes a document without a result fail.
        EXPECT_EQ(dokument.get<int>("result", 0), f.ergebnis);
        if (f.ergebnis == -2) {
            // get_child throws when the key is absent, so schemaErrors and entries must be in the
            // document even when they are empty.
            EXPECT_FALSE(dokument.get_child("schemaErrors").empty());
            EXPECT_TRUE(dokument.get_child("entries").empty());
            continue;
        }
        EXPECT_TRUE(dokument.get_child("schemaErrors").empty());
        if (f.befunde != nullptr) {
            EXPECT_EQ(befunde(dokument), *f.befunde);
        }
    }
    // Without asking for hints the hint-only sample is valid.
    EXPECT_EQ(kHost.checkOne(kSamples + "nur-hinweise.xml", "").get<int>("result", -1), 0);
}

// `tazu help check` shows --partial-field with this data type's path form:
// below the payload's root element, positions counting from 1. The second
// FB's tax number is made invalid: its path finds it, the first FB's does
// not, and a path from Morvel names no field.
TEST(FundsEndToEnd, APartialFieldIsThePathBelowThePayloadRoot) {
    std::string text = datei(kSamples + "gueltig-drei-anleger.xml");
    const std::string zweite = "<Steuernummer>9143081508154</Steuernummer>";
    // Replacing at npos would throw, so a sample that no longer holds this number ends the test
    // here with a clear failure.
    ASSERT_NE(text.find(zweite), std::string::npos);
    text.replace(text.find(zweite), zweite.size(), "<Steuernummer>12</Steuernummer>");
    const std::string pfad = ::testing::TempDir() + "/fundsplug-teilfeld.xml";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the host opens it.
    std::ofstream(pfad, std::ios::binary) << text;
    const struct {
        const char* feld;
        bool gefunden;   // the invalid tax number is reported
        bool unbekannt;  // the path names no field
    } faelle[] = {
        {"/FB[2]/Allgemein/Steuernummer", true, false},
        {"/FB[1]/Allgemein/Steuernummer", false, false},
        {"/Morvel/DatenTeil/Nutzdatenblock/Nutzdaten/InvStG51Feststellung/FB[2]/Allgemein/Steuernummer", true, true},
    };
    for (const auto& f : faelle) {
        // Schema validation is off because a document refused there has no entries, and the tax
        // number finding could then not appear.
        const std::multiset<std::string> gemeldet =
            befunde(kHost.checkOne(pfad, std::string("--no-schema --partial-field ") + f.feld));
        EXPECT_EQ(gemeldet.count("error ungueltigeSteuernummer Steuernummer"), f.gefunden ? 1u : 0u) << f.feld;
        // The Morvel path expects both findings at once: a path that names no field is reported as
        // unknown, and the invalid number of the second FB is still reported beside it. The counts
        // are exact, so a finding given twice fails as well.
        EXPECT_EQ(gemeldet.count("error feldUnbekannt Steuernummer"), f.unbekannt ? 1u : 0u) << f.feld;
    }
    std::remove(pfad.c_str());
}

TEST(FundsEndToEnd, AnOrdinaryCheckAndPrintLogNoFailure)
{
    const std::string sample = kSamples + "gueltig-drei-anleger.xml";
    const pt::ptree dokument = kHost.checkOne(sample, "--hints --log-level 0");
    // An empty log would let the loop below pass without checking a line.
    ASSERT_FALSE(dokument.get_child("log").empty());
    for (const pt::ptree& zeile : elements(dokument.get_child("log"))) {
        EXPECT_LT(zeile.get<int>("level"), 3) << zeile.get<std::string>("text");
    }
    // The report shows the plug-in's lines from level 3 on.
    const std::string pdf = ::testing::TempDir() + "/fundsplug-ohne-meldung.pdf";
    const ProgramRun druck = kHost.run("print '" + sample + "' --pdf '" + pdf + "'");
    EXPECT_EQ(druck.exitStatus, 0) << druck.output;
    EXPECT_EQ(druck.output.find("  log "), std::string::npos) << druck.output;
}

TEST(FundsEndToEnd, TransformWritesThePayloadAndAttachmentsBackUnchanged)
{
    const std::string original = kSamples + "gueltig-drei-anleger.xml";
    const ProgramRun lauf = kHost.run("transform '" + original + "'");
    ASSERT_EQ(lauf.exitStatus, 0) << lauf.output;

    const pt::ptree gelesen = xml(datei(original));
    // The output has Nutzdatenblock as its root, without the Morvel and DatenTeil levels around
    // it, so the two trees are entered by different paths before they are compared.
    const pt::ptree geschrieben = xml(lauf.output);
    const pt::ptree& block = gelesen.get_child("Morvel.DatenTeil.Nutzdatenblock");
    const pt::ptree& neu = geschrieben.get_child("Nutzdatenblock");
    // Values, order and attributes of the declaration and of its
    // attachments, the PDF's content included.
    EXPECT_EQ(neu.get_child("Nutzdaten.InvStG51Feststellung"), block.get_child("Nutzdaten.InvStG51Feststellung"));
    EXPECT_EQ(neu.get_child("Nutzdaten.Anhaenge"), block.get_child("Nutzdaten.Anhaenge"));
    EXPECT_EQ(neu.get<std::string>("NutzdatenHeader.NutzdatenTicket"), "F0104");
    EXPECT_EQ(neu.get<std::string>("Nutzdaten.Anhaenge.Anhang.Dateityp"), "application/pdf");

    // What was written reads and checks as the original does.
    const std::string kopie = kBinary + "/plugins/fundsplug-e2e-transformiert.xml";
    {
        const std::string text = datei(original);
        // The copy is the sample up to its block, then the transformed block, then the sample from
        // the end of DatenTeil on. Both search strings include the leading spaces, so they depend
        // on the indentation of the sample; the asserts catch a change there.
        const std::size_t anfang = text.find("    <Nutzdatenblock>");
        const std::size_t ende = text.find("  </DatenTeil>");
        ASSERT_NE(anfang, std::string::npos);
        ASSERT_NE(ende, std::string::npos);
        // The braces end the life of the stream, so the copy is complete on disk before checkOne
        // reads it.
        std::ofstream out(kopie, std::ios::binary | std::ios::trunc);
        out << text.substr(0, anfang) << lauf.output << "\n" << text.substr(ende);
    }
    // No options are passed, yet the hint is expected below, so this relies on the default options
    // of checkOne asking for hints.
    const pt::ptree wieder = kHost.checkOne(kopie);
    EXPECT_EQ(wieder.get<int>("result", -1), 610001003);
    EXPECT_EQ(befunde(wieder), (std::multiset<std::string>{"hint Anhaenge_9 Dateibezeichnung"}));
    std::remove(kopie.c_str());
}

TEST(FundsEndToEnd, TransformOfDataTheWriterRefusesFailsWithTheWritersReason)
{
    // What the check reports as an unknown field or an empty context, the
    // payload writer cannot write: the transform fails as a failed write,
    // with the writer's reason, not as an unexpected exception.
    const std::string original = datei(kSamples + "gueltig-drei-anleger.xml");
    std::string unbekannt = original;
    // The 8 is the length of "<InvSt1>", so the new element becomes the first child of the first
    // InvSt1.
    unbekannt.insert(unbekannt.find("<InvSt1>") + 8, "<Unbekannt>1</Unbekannt>");
    std::string leer = original;  // FB[1]/AT[1]/EK[1]/Eintragung[3] without values
    std::size_t anfang = 0;
    for (int i = 0; i < 3; ++i) {
        // The 12 is the length of "<Eintragung>". Each search starts behind the tag found before,
        // so after three rounds anfang points just behind the third opening tag.
        anfang = leer.find("<Eintragung>", anfang) + 12;
    }
    // Removes what lies between the third opening tag and the next closing tag; both tags stay,
    // which leaves an empty row rather than none.
    leer.erase(anfang, leer.find("</Eintragung>", anfang) - anfang);
    struct Fall {
        const char* name;
        const std::string* dokument;
        const char* grund;
    };
    const Fall faelle[] = {
        {"unbekannt", &unbekannt, "The field identifier '/InvSt1/Unbekannt' is not modelled in the meta data."},
        {"leer", &leer, "The given data contains gaps (see /FB/AT/EK/Eintragung)."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string pfad = kBinary + "/plugins/fundsplug-e2e-" + f.name + ".xml";
        {
            std::ofstream out(pfad, std::ios::binary | std::ios::trunc);
            out << *f.dokument;
        }
        // With schema validation off, it is the writer that meets the altered content, and its
        // reason can be looked for in the output.
        const ProgramRun lauf = kHost.run("transform --no-schema '" + pfad + "'", true);
        EXPECT_EQ(lauf.exitStatus, 2) << lauf.output;
        EXPECT_NE(lauf.output.find("result 610001032"), std::string::npos) << lauf.output;
        EXPECT_NE(lauf.output.find(std::string("Fehler beim Erstellen der Nutzdaten: ") + f.grund), std::string::npos)
            << lauf.output;
        // The reason alone would not tell the two kinds of failure apart, so the text of an
        // unexpected exception must be absent too.
        EXPECT_EQ(lauf.output.find("Unerwartete Ausnahme"), std::string::npos) << lauf.output;
        std::remove(pfad.c_str());
    }
}

TEST(FundsEndToEnd, SchemasSettingsAndSelectListsAnswerForTheDataType)
{
    const ProgramRun liste = kHost.run("schema --format json " + kDatenart);
    ASSERT_EQ(liste.exitStatus, 0) << liste.output;
    const pt::ptree baum = parseJson(liste.output);
    EXPECT_EQ(baum.get<std::string>("datatype"), "InvStG51Feststellung_4");
    EXPECT_EQ(baum.get<std::string>("root"), "morvel11_InvStG51Feststellung_4_extern.xsd");
    std::set<std::string> namen;
    for (const pt::ptree& s : elements(baum.get_child("schemas"))) {
        const std::string name = s.get<std::string>("name");
        namen.insert(name);
        const ProgramRun inhalt = kHost.run("schema " + kDatenart + " " + name);
        EXPECT_EQ(inhalt.exitStatus, 0) << name;
        // The size announced in the list has to equal the byte count of what the schema command
        // prints, so any extra output, even a line end, would fail here.
        EXPECT_EQ(inhalt.output.size(), s.get<std::size_t>("inflated")) << name;
        EXPECT_NE(inhalt.output.find("<xs:schema"), std::string::npos) << name;
    }
    // A missing or an additional schema fails the comparison; the order of the list does not
    // matter, and a name listed twice would go unnoticed in a set.
    EXPECT_EQ(namen, (std::set<std::string>{"morvel11_InvStG51Feststellung_4_extern.xsd",
                                            "InvStG51Feststellung-4-Nutzdaten.xsd", "InvStG51Feststellung-4.xsd",
                                            "Anhaenge-simple-2.xsd"}));
    EXPECT_TRUE(baum.get_child("notProvided").empty());

    const ProgramRun einstellungen = kHost.run("settings --format json " + kDatenart);
    ASSERT_EQ(einstellungen.exitStatus, 0);
    const pt::ptree werte = parseJson(einstellungen.output);
    EXPECT_EQ(werte.get<std::string>("verfahren"), "MorvelErklaerung");
    EXPECT_EQ(werte.get<std::string>("datenArt"), kDatenart);
    EXPECT_EQ(werte.get<std::string>("transformNutzdaten"), "true");
    EXPECT_EQ(werte.get<std::string>("allowPrinting"), "true");

    // Select lists are the open enumerations; every value list of this
    // data type is closed, so the service answers that it has none.
    const ProgramRun listen = kHost.run("selectlists " + kDatenart, true);
    // Having no lists is answered as a failed command: exit status 2 together with code 610001008,
    // not an empty list with status 0.
    EXPECT_EQ(listen.exitStatus, 2);
    EXPECT_NE(listen.output.find("610001008"), std::string::npos) << listen.output;
}
