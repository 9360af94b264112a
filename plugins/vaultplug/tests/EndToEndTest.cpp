// vaultplug as the host sees it: the reference host loads the built
// plug-in and drives every service on the sample transfer documents.
#include <gtest/gtest.h>

#include "ReferenceHost.h"

#include <boost/property_tree/ptree.hpp>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace pt = boost::property_tree;

namespace {

const std::string kBinary = TAZU_BINARY_DIR;
const std::string kSource = TAZU_SOURCE_DIR;
const std::string kSamples = kSource + "/examples/vaultplug/";

using tazu::testsupport::elements;
using tazu::testsupport::parseJson;
using tazu::testsupport::ProgramRun;

const tazu::testsupport::ReferenceHost kHost("vaultplug");

// messageId and the last step of fieldPath, the parts of an entry the
// rules decide; the path's exact text form is the result adapter's.
std::multiset<std::string> befunde(const pt::ptree& dokument)
{
    return tazu::testsupport::entryKeys(dokument, [](const pt::ptree& e) {
        return e.get<std::string>("messageId", e.get<std::string>("code", "")) + " " +
               tazu::testsupport::fieldName(e);
    });
}

}  // namespace

TEST(EndToEnd, PluginsListsTheFourRegistrationsWithTheirPropertyMap)
{
    const ProgramRun lauf = kHost.run("plugins --format json");
    ASSERT_EQ(lauf.exitStatus, 0) << lauf.output;
    bool gefunden = false;
    for (const pt::ptree& plugin : elements(parseJson(lauf.output).get_child("plugins"))) {
        if (plugin.get<std::string>("name") != "vaultplug") {
            continue;
        }
        gefunden = true;
        EXPECT_TRUE(plugin.get<bool>("initialized"));
        EXPECT_EQ(plugin.get<std::string>("productVersion"), "39, 2, 2, 0");
        EXPECT_EQ(plugin.get<std::string>("fileVersion"), "2023, 39, 2, 2");
        EXPECT_EQ(plugin.get<std::string>("apiVersion"), "39.2.0.0");
        std::vector<int> typen;
        for (const pt::ptree& t : elements(plugin.get_child("types"))) {
            typen.push_back(t.get_value<int>());
        }
        EXPECT_EQ(typen, std::vector<int>{2});

        std::vector<int> reihenfolge;
        for (const pt::ptree& reg : elements(plugin.get_child("registrations"))) {
            reihenfolge.push_back(reg.get<int>("type"));
            const std::string id = reg.get<std::string>("dataTypeId");
            EXPECT_EQ(id.size(), 44u);
            EXPECT_EQ(id.rfind("!TolkExtDatenhaltungCheck_1@", 0), 0u) << id;
            std::vector<std::pair<std::string, std::string>> eigenschaften;
            for (const auto& [k, v] : reg.get_child("properties")) {
                eigenschaften.emplace_back(k, v.get_value<std::string>());
            }
            const std::vector<std::pair<std::string, std::string>> erwartet{
                {"Datenart", "TolkExtDatenhaltungCheck"},
                {"IXO Runtime-Version", "48_0"},
                {"Label-Information", "2.0"},
                {"Version", "1"},
            };
            EXPECT_EQ(eigenschaften, erwartet);
        }
        EXPECT_EQ(reihenfolge, (std::vector<int>{1, 4, 7, 2}));
    }
    EXPECT_TRUE(gefunden) << lauf.output;
}

TEST(EndToEnd, CheckOfEverySample)
{
    // The plug-in's answer; the samples that lack what the schema demands
    // get it with --no-schema only, and are refused by the schema without.
    struct Fall {
        const char* datei;
        int ergebnis;
        std::multiset<std::string> befunde;
        bool kopfGesetzt;  // receiver enrichment ran: header L / CS
        bool schemagerecht = true;
    };
    const Fall faelle[] = {
        {"testabruf-gueltig.xml", 0, {}, true},
        {"statusinformation-gueltig.xml", 0, {}, true},
        // The empty root element is also an empty context for the frame.
        {"keine-angaben.xml", 610001002, {"KeineAngabenVorhanden Fehler", "kontextLeer TolkExtDatenhaltungCheck"}, true},
        {"zwei-anfragearten.xml", 610001002, {"TypDerAngabenNichtEindeutig Fehler"}, true},
        {"pflichtfelder-fehlen.xml", 610001002, {"mandatoryField TolkId", "mandatoryField ReferenzId"}, true, false},
        {"antwort-vom-client.xml",
         610001002,
         {"AngabenNichtZulaessig Fehler", "mandatoryField Status", "mandatoryField AnfrageId",
          "mandatoryField DateiId", "mandatoryField Groesse", "mandatoryField Hash"},
         true,
         false},
        {"ungueltige-werte.xml",
         610001002,
         {"stringFalschesMuster TolkId", "stringFalschesMuster ReferenzId", "stringFalschesMuster VerifikationsId"},
         true,
         false},
        {"zwei-nutzdatenbloecke.xml", 610301110, {}, false},
        {"falscher-empfaenger.xml", 610001869, {}, false},
        {"eingefuegt-kennzeichen.xml", 610301106, {}, false},
        {"fehlerhaft-nicht-wohlgeformt.xml", 610301006, {}, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        const pt::ptree mitSchema = kHost.checkOne(kSamples + f.datei);
        if (!f.schemagerecht) {
            EXPECT_EQ(mitSchema.get<int>("result", 0), -2);
            EXPECT_FALSE(mitSchema.get_child("schemaErrors").empty());
            EXPECT_TRUE(mitSchema.get_child("entries").empty());
        } else {
            EXPECT_TRUE(mitSchema.get_child("schemaErrors").empty());
        }
        const pt::ptree dokument = f.schemagerecht ? mitSchema : kHost.checkOne(kSamples + f.datei, "--hints --no-schema");
        EXPECT_EQ(dokument.get<int>("result", -1), f.ergebnis);
        EXPECT_EQ(befunde(dokument), f.befunde);
        if (f.kopfGesetzt) {
            EXPECT_EQ(dokument.get<std::string>("header.receiverId", ""), "L");
            EXPECT_EQ(dokument.get<std::string>("header.receiver", ""), "CS");
        } else {
            EXPECT_FALSE(dokument.get_child_optional("header.receiverId"));
        }
        // A fatal result names its reason: the meaning of the code and,
        // where the plug-in logged one, its error line.
        if (f.ergebnis != 0 && f.ergebnis != 610001002) {
            EXPECT_FALSE(dokument.get<std::string>("meaning", "").empty());
        }
    }
}

TEST(EndToEnd, PartialValidationRunsOnlyTheRulesOfTheGivenFields)
{
    // Both mandatory fields of the Testabruf are missing and a second
    // request kind is present. A partial validation sees only what it is
    // given (a group stands for its fields), so the rules on the payload as
    // a whole stay silent.
    const std::string datei = std::string(TAZU_TEST_DATA_DIR) + "/teilpruefung.xml";
    // The document lacks what the schema demands: the plug-in gets it as it is.
    const pt::ptree voll = kHost.checkOne(datei, "--hints --no-schema");
    EXPECT_EQ(befunde(voll), (std::multiset<std::string>{"TypDerAngabenNichtEindeutig Fehler",
                                                          "mandatoryField TolkId", "mandatoryField ReferenzId"}));

    const pt::ptree testabruf =
        kHost.checkOne(datei, "--no-schema --partial-field /TolkExtDatenhaltungCheck[1]/Testabruf[1]");
    EXPECT_EQ(testabruf.get<int>("result", -1), 610001002);
    EXPECT_EQ(befunde(testabruf), (std::multiset<std::string>{"mandatoryField TolkId", "mandatoryField ReferenzId"}));

    const pt::ptree status =
        kHost.checkOne(datei, "--no-schema --partial-field /TolkExtDatenhaltungCheck[1]/Statusinformation[1]");
    EXPECT_EQ(status.get<int>("result", -1), 0);
    EXPECT_TRUE(befunde(status).empty());
}

TEST(EndToEnd, SchemasAreServedWithTheirEmbeddedSizes)
{
    const ProgramRun liste = kHost.run("schema --format json TolkExtDatenhaltungCheck");
    ASSERT_EQ(liste.exitStatus, 0) << liste.output;
    const pt::ptree baum = parseJson(liste.output);
    EXPECT_EQ(baum.get<std::string>("root"), "morvel11_TolkExtDatenhaltungCheck_1_extern.xsd");
    EXPECT_EQ(baum.get<std::string>("description"), "TolkExtDatenhaltungCheck (2.0-39.2-1)");
    std::set<std::string> namen;
    for (const pt::ptree& s : elements(baum.get_child("schemas"))) {
        const std::string name = s.get<std::string>("name");
        namen.insert(name);
        std::ifstream in(kSource + "/resources/vaultplug/" + name, std::ios::binary);
        const std::string quelle{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(s.get<std::size_t>("inflated"), quelle.size()) << name;

        const ProgramRun inhalt = kHost.run("schema TolkExtDatenhaltungCheck " + name);
        EXPECT_EQ(inhalt.output, quelle) << name;
    }
    EXPECT_EQ(namen, (std::set<std::string>{"TolkExtDatenhaltungCheck-1.xsd",
                                            "morvel11_TolkExtDatenhaltungCheck_1_extern.xsd",
                                            "TolkExtDatenhaltungCheck-1-Nutzdaten.xsd"}));
    std::set<std::string> basis;
    for (const pt::ptree& s : elements(baum.get_child("providedByHost"))) {
        basis.insert(s.get_value<std::string>());
    }
    EXPECT_EQ(basis, (std::set<std::string>{"th000011_extern.xsd", "ndh000011.xsd"}));
    EXPECT_TRUE(baum.get_child("notProvided").empty());
}

TEST(EndToEnd, SettingsAndSelectLists)
{
    const ProgramRun einstellungen = kHost.run("settings --format json TolkExtDatenhaltungCheck");
    ASSERT_EQ(einstellungen.exitStatus, 0);
    const pt::ptree baum = parseJson(einstellungen.output);
    EXPECT_EQ(baum.get<std::string>("isBetaVersion"), "false");
    EXPECT_EQ(baum.get<std::string>("verfahren"), "MorvelTolk");
    EXPECT_EQ(baum.get<std::string>("validReceiver"), "C");
    EXPECT_EQ(baum.get<std::string>("allowPrinting"), "false");
    EXPECT_EQ(baum.get<std::string>("requireOrganisationCertificate"), "true");
    EXPECT_FALSE(baum.get_child_optional("allowMultipleData"));
    EXPECT_FALSE(baum.get_child_optional("maxInputSize"));

    // No field of this data type is an open enumeration.
    const ProgramRun listen = kHost.run("selectlists TolkExtDatenhaltungCheck", true);
    EXPECT_EQ(listen.exitStatus, 2);
    EXPECT_NE(listen.output.find("610001008"), std::string::npos) << listen.output;
}

TEST(EndToEnd, TransformAndPrintAreNotOffered)
{
    const std::string datei = kSamples + "testabruf-gueltig.xml";
    const ProgramRun transform = kHost.run("transform --format json '" + datei + "'", true);
    EXPECT_EQ(transform.exitStatus, 2);
    EXPECT_NE(transform.output.find("610001863"), std::string::npos) << transform.output;

    const std::string pdf = kBinary + "/plugins/vaultplug-e2e-%t.pdf";
    const ProgramRun druck = kHost.run("print --format json --pdf '" + pdf + "' '" + datei + "'");
    EXPECT_EQ(druck.exitStatus, 2);
    EXPECT_NE(druck.output.find("610001863"), std::string::npos) << druck.output;
}

TEST(EndToEnd, SchemaInvalidDocumentsAreRefusedBeforeThePluginSeesThem)
{
    struct Fall {
        const char* datei;
        std::vector<std::string> fehler;  // "line:column message"
    };
    const Fall faelle[] = {
        {"schemawidrig-transferheader.xml",
         {"10:16 no declaration found for element 'Unbekannt'",
          "11:20 element 'Unbekannt' is not allowed for content model "
          "'(Verfahren,DatenArt,Vorgang,Testmerker?,HerstellerID,DatenLieferant,VersionClient?,Zusatz?)'"}},
        {"schemawidrig-nutzdatenheader.xml",
         {"20:23 no declaration found for element 'Zusatzangabe'",
          "21:25 element 'Zusatzangabe' is not allowed for content model "
          "'(NutzdatenTicket,Empfaenger,Hersteller,DatenLieferant?,Zusatz?)'"}},
        {"schemawidrig-reihenfolge.xml",
         {"27:23 element 'ReferenzId' is not allowed for content model '(TolkId,ReferenzId,VerifikationsId?)'"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        const std::string datei = std::string(TAZU_TEST_DATA_DIR) + "/" + f.datei;
        const ProgramRun lauf = kHost.run("check --format json '" + datei + "'");
        EXPECT_EQ(lauf.exitStatus, 2);
        const pt::ptree dokument = elements(parseJson(lauf.output)).front();
        EXPECT_EQ(dokument.get<int>("result"), -2);
        std::vector<std::string> fehler;
        for (const pt::ptree& e : elements(dokument.get_child("schemaErrors"))) {
            fehler.push_back(e.get<std::string>("line") + ":" + e.get<std::string>("column") + " " +
                             e.get<std::string>("message"));
        }
        EXPECT_EQ(fehler, f.fehler);
        EXPECT_TRUE(dokument.get_child("log").empty());  // the plug-in never ran
        // The text report carries the same errors.
        const ProgramRun text = kHost.run("check '" + datei + "'");
        EXPECT_NE(text.output.find("  schema error, line " + f.fehler.front().substr(0, f.fehler.front().find(':')) +
                                    ", column "),
                  std::string::npos)
            << text.output;
        // Without the schema step the plug-in takes each of them.
        EXPECT_EQ(kHost.run("check --no-schema '" + datei + "'").exitStatus, 0);
    }
}

TEST(EndToEnd, FieldMarkersAreShownAsReadablePaths)
{
    const pt::ptree dokument = kHost.checkOne(kSamples + "pflichtfelder-fehlen.xml", "--no-schema");
    const pt::ptree eintrag = elements(dokument.get_child("entries")).front();
    EXPECT_EQ(eintrag.get<std::string>("messageText"),
              "'$/Morvel[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]/TolkExtDatenhaltungCheck[1]/Testabruf[1]/"
              "TolkId[1]$': Das Feld muss angegeben werden.");
    EXPECT_EQ(eintrag.get<std::string>("readableText"),
              "'TolkExtDatenhaltungCheck/Testabruf/TolkId': Das Feld muss angegeben werden.");
    const ProgramRun text = kHost.run("check --no-schema '" + kSamples + "pflichtfelder-fehlen.xml'");
    EXPECT_NE(text.output.find(": 'TolkExtDatenhaltungCheck/Testabruf/TolkId': Das Feld muss angegeben werden."),
              std::string::npos)
        << text.output;
    EXPECT_EQ(text.output.find("$/Morvel"), std::string::npos);
}

namespace {

// The sample with unknown elements put before its query: each a name over
// the given children.
struct Unbekannt {
    std::string name;
    std::string kinder;
};

std::string mitUnbekannten(const std::vector<Unbekannt>& elemente)
{
    std::ifstream in(kSamples + "testabruf-gueltig.xml", std::ios::binary);
    std::string dokument{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string eingefuegt;
    for (const Unbekannt& e : elemente) {
        eingefuegt += "<" + e.name + ">" + e.kinder + "</" + e.name + ">";
    }
    dokument.insert(dokument.find("<Testabruf>"), eingefuegt);
    return dokument;
}

// <K1>1</K1> to <Kn>1</Kn>: n children of n names.
std::string verschiedeneKinder(int n)
{
    std::string kinder;
    for (int i = 1; i <= n; ++i) {
        kinder += "<K" + std::to_string(i) + ">1</K" + std::to_string(i) + ">";
    }
    return kinder;
}

struct Bericht {
    ProgramRun lauf;
    std::string text;
};

// check --no-schema of the document into a file of bounded size, so that a
// report that grows out of bounds fails the run instead of filling the
// memory.
Bericht pruefe(const std::string& dokument, const std::string& datei, const std::string& format)
{
    const std::string pfad = ::testing::TempDir() + "/" + datei;
    std::ofstream(pfad + ".xml", std::ios::binary) << dokument;
    const std::string bericht = pfad + "." + format;
    Bericht b{tazu::testsupport::runCommand("ulimit -f 262144; '" + kBinary + "/host/tazu' check --no-schema --format " +
                                            format + " --plugin-dir '" + kBinary + "/plugins' '" + pfad + ".xml' > '" +
                                            bericht + "' 2>/dev/null"),
              {}};
    std::ifstream in(bericht, std::ios::binary);
    b.text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return b;
}

const std::string kEllipse = "\xE2\x80\xA6";
const std::string kUnbekanntesFeld = "Unbekanntes Feld \"/TolkExtDatenhaltungCheck/";
const std::string kNichtGefunden =
    "\" - Meta-Informationen nicht gefunden, evtl. ist der XML-Datensatz nicht korrekt aufgebaut.";
const std::string kNichtUnterstuetzt =
    "' wird im angegebenen Veranlagungszeitraum bzw. bei der angegebenen Veranlagungsart nicht unterstützt.";

}  // namespace

TEST(EndToEnd, ALongElementNameIsCutInTheMessagesSoThatTheReportGrowsWithTheDocument)
{
    // One element with a name of 360,000 bytes and 16,000 children: a
    // message per child that quoted the whole name would make a report of
    // gigabytes from a document of 849 KB.
    const std::string name(360000, 'L');
    std::string kinder;
    for (int i = 0; i < 16000; ++i) kinder += "<a>1</a>";
    const std::string dokument = mitUnbekannten({{name, kinder}});

    const std::string geschnitten = std::string(182, 'L') + kEllipse + "#9c40230b343f5075";
    const std::string meldung = kUnbekanntesFeld + geschnitten + "/a" + kNichtGefunden;
    for (const std::string format : {"text", "json"}) {
        SCOPED_TRACE(format);
        const Bericht b = pruefe(dokument, "vaultplug-langer-name", format);
        EXPECT_EQ(b.lauf.exitStatus, 1);
        const std::string& text = b.text;
        EXPECT_LT(text.size(), 10 * dokument.size());
        if (format == "text") {
            std::size_t zeilen = 0;
            for (std::size_t pos = text.find("  log warning: " + meldung + "\n"); pos != std::string::npos;
                 pos = text.find("  log warning: " + meldung + "\n", pos + 1)) {
                ++zeilen;
            }
            EXPECT_EQ(zeilen, 16000u);
            continue;
        }
        const pt::ptree ergebnis = elements(parseJson(text)).front();
        EXPECT_EQ(ergebnis.get<int>("result"), 610001002);
        const std::vector<pt::ptree> log = elements(ergebnis.get_child("log"));
        ASSERT_EQ(log.size(), 16000u);
        EXPECT_EQ(log.front().get<std::string>("text"), meldung);
        EXPECT_EQ(log.back().get<std::string>("text"), meldung);
        // The one finding of the unknown field quotes the name in its path
        // as its texts do.
        const std::vector<pt::ptree> eintraege = elements(ergebnis.get_child("entries"));
        ASSERT_EQ(eintraege.size(), 1u);
        EXPECT_EQ(eintraege.front().get<std::string>("messageId"), "feldUnbekannt");
        EXPECT_EQ(eintraege.front().get<std::string>("fieldPath"),
                  "/TolkExtDatenhaltungCheck[0]/" + geschnitten + "[0]/a[0]");
        EXPECT_EQ(eintraege.front().get<std::string>("readableText"),
                  "Das Feld 'TolkExtDatenhaltungCheck[0]/" + geschnitten + "[0]/a[0]" + kNichtUnterstuetzt);
    }
}

TEST(EndToEnd, ALongNameOverManyDifferentlyNamedChildrenGivesAReportOfTheSizeAShortNameGives)
{
    // One unknown element over 56,000 children of as many names, about 1 MB:
    // a finding per child path. A path that held the whole name made a
    // report of 270 times the document at 4,000 characters and 920 times at
    // 16,000. Each name is quoted in 200 characters, so the report is the
    // one a name of 200 characters gives, whatever the name's length.
    const int kKinder = 56000;
    const std::string kinder = verschiedeneKinder(kKinder);
    const struct {
        std::size_t laenge;
        std::string zitat;  // the name as the report quotes it
    } faelle[] = {
        {200, std::string(200, 'L')},
        {4000, std::string(182, 'L') + kEllipse + "#d21554bc0f3a62e7"},
        {16000, std::string(182, 'L') + kEllipse + "#80f1cb6c03bffdf0"},
    };
    std::map<std::string, std::size_t> groesseBeiZweihundert;
    for (const auto& f : faelle) {
        const std::string dokument = mitUnbekannten({{std::string(f.laenge, 'L'), kinder}});
        for (const std::string format : {"text", "json"}) {
            SCOPED_TRACE(std::to_string(f.laenge) + " " + format);
            const Bericht b = pruefe(dokument, "vaultplug-name-" + std::to_string(f.laenge / 100 % 10), format);
            EXPECT_EQ(b.lauf.exitStatus, 1);
            EXPECT_LT(b.text.size(), 100 * dokument.size());
            if (f.laenge == 200) {
                groesseBeiZweihundert[format] = b.text.size();
            } else {
                // "…" takes three bytes where the 200th character took one:
                // in the log line, fieldPath and the texts of each finding.
                const std::size_t quotes = format == "text" ? 3 : 4;
                EXPECT_EQ(b.text.size(), groesseBeiZweihundert[format] + 2 * quotes * kKinder);
            }
            const std::string pfad = "/TolkExtDatenhaltungCheck[0]/" + f.zitat + "[0]/K";
            if (format == "text") {
                EXPECT_NE(b.text.find("  log warning: " + kUnbekanntesFeld + f.zitat + "/K56000" + kNichtGefunden + "\n"),
                          std::string::npos);
                EXPECT_NE(b.text.find("  error TA0001 feldUnbekannt " + pfad + "56000[0][0,0]: Das Feld '" +
                                      pfad.substr(1) + "56000[0]" + kNichtUnterstuetzt + " (formalePruefung)\n"),
                          std::string::npos);
                continue;
            }
            // The report is read as text: a tree of its 90 MB would take
            // longer than the run.
            EXPECT_NE(b.text.find("\"result\":610001002,"), std::string::npos);
            std::size_t zeilen = 0;
            for (std::size_t pos = b.text.find("{\"level\":3,\"text\":\"Unbekanntes Feld"); pos != std::string::npos;
                 pos = b.text.find("{\"level\":3,\"text\":\"Unbekanntes Feld", pos + 1)) {
                ++zeilen;
            }
            EXPECT_EQ(zeilen, static_cast<std::size_t>(kKinder));
            // One finding per child path, each its own.
            const std::string feld = "\"fieldPath\":\"";
            std::set<std::string> pfade;
            std::size_t befunde = 0;
            for (std::size_t pos = b.text.find(feld); pos != std::string::npos; pos = b.text.find(feld, pos + 1)) {
                const std::size_t anfang = pos + feld.size();
                pfade.insert(b.text.substr(anfang, b.text.find('"', anfang) - anfang));
                ++befunde;
            }
            EXPECT_EQ(befunde, static_cast<std::size_t>(kKinder));
            EXPECT_EQ(pfade.size(), static_cast<std::size_t>(kKinder));
            EXPECT_EQ(pfade.count(pfad + "1[0]"), 1u);
            EXPECT_EQ(pfade.count(pfad + "56000[0]"), 1u);
        }
    }
}

TEST(EndToEnd, LongNamesThatShareTheirBeginningKeepFindingsOfTheirOwn)
{
    // Two names of 4,000 characters that differ in the last one, each over
    // the same two children: four unknown paths, four findings that a user
    // tells apart by their paths and texts.
    const std::string kinder = verschiedeneKinder(2);
    const std::string dokument =
        mitUnbekannten({{std::string(3999, 'L') + "A", kinder}, {std::string(3999, 'L') + "B", kinder}});
    const std::string a = std::string(182, 'L') + kEllipse + "#6ae93febfa3c3742";
    const std::string b = std::string(182, 'L') + kEllipse + "#7307b0975bdca2dd";
    const Bericht bericht = pruefe(dokument, "vaultplug-namen-gleichen-anfangs", "json");
    EXPECT_EQ(bericht.lauf.exitStatus, 1);
    const pt::ptree ergebnis = elements(parseJson(bericht.text)).front();
    std::vector<std::string> pfade;
    std::set<std::string> texte;
    for (const pt::ptree& e : elements(ergebnis.get_child("entries"))) {
        pfade.push_back(e.get<std::string>("fieldPath"));
        texte.insert(e.get<std::string>("readableText"));
    }
    const std::string wurzel = "/TolkExtDatenhaltungCheck[0]/";
    EXPECT_EQ(pfade, (std::vector<std::string>{wurzel + a + "[0]/K1[0]", wurzel + a + "[0]/K2[0]",
                                                wurzel + b + "[0]/K1[0]", wurzel + b + "[0]/K2[0]"}));
    EXPECT_EQ(texte.size(), 4u);
    std::set<std::string> zeilen;
    for (const pt::ptree& l : elements(ergebnis.get_child("log"))) zeilen.insert(l.get<std::string>("text"));
    EXPECT_EQ(zeilen, (std::set<std::string>{kUnbekanntesFeld + a + "/K1" + kNichtGefunden,
                                             kUnbekanntesFeld + a + "/K2" + kNichtGefunden,
                                             kUnbekanntesFeld + b + "/K1" + kNichtGefunden,
                                             kUnbekanntesFeld + b + "/K2" + kNichtGefunden}));
}
