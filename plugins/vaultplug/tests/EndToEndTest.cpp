// vaultplug as the host sees it: the reference host loads the built
// plug-in and drives every service on the sample transfer documents.
#include <gtest/gtest.h>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace pt = boost::property_tree;

namespace {

const std::string kBinary = TAZU_BINARY_DIR;
const std::string kSource = TAZU_SOURCE_DIR;
const std::string kSamples = kSource + "/examples/vaultplug/";

struct Lauf {
    int exitStatus = -1;
    std::string ausgabe;
};

// Runs the reference host with the plug-in directory of this build; the
// stream not asked for goes to /dev/null.
Lauf tazu(const std::string& argumente, bool stderrLesen = false)
{
    const std::string umleitung = stderrLesen ? " 2>&1 1>/dev/null" : " 2>/dev/null";
    const bool dokument = argumente.rfind("check ", 0) == 0 || argumente.rfind("transform ", 0) == 0 ||
                          argumente.rfind("print ", 0) == 0;
    const std::string befehl = "'" + kBinary + "/host/tazu' " + argumente + " --plugin-dir '" + kBinary +
                               "/plugins'" + (dokument ? " --plugin vaultplug" : "") + umleitung;
    Lauf lauf;
    FILE* pipe = popen(befehl.c_str(), "r");
    if (pipe == nullptr) {
        return lauf;
    }
    char puffer[4096];
    std::size_t n;
    while ((n = fread(puffer, 1, sizeof puffer, pipe)) > 0) {
        lauf.ausgabe.append(puffer, n);
    }
    const int status = pclose(pipe);
    lauf.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return lauf;
}

pt::ptree json(const std::string& text)
{
    pt::ptree baum;
    std::istringstream in(text);
    pt::read_json(in, baum);
    return baum;
}

std::vector<pt::ptree> elemente(const pt::ptree& array)
{
    std::vector<pt::ptree> e;
    for (const auto& kind : array) {
        e.push_back(kind.second);
    }
    return e;
}

// The one document result of "check --format json".
pt::ptree pruefe(const std::string& datei, const std::string& optionen = "--hints")
{
    const Lauf lauf = tazu("check --format json " + optionen + " '" + datei + "'");
    const std::vector<pt::ptree> dokumente = elemente(json(lauf.ausgabe));
    EXPECT_EQ(dokumente.size(), 1u) << lauf.ausgabe;
    return dokumente.empty() ? pt::ptree() : dokumente.front();
}

// messageId and the last step of fieldPath, the parts of an entry the
// rules decide; the path's exact text form is the result adapter's.
std::multiset<std::string> befunde(const pt::ptree& dokument)
{
    std::multiset<std::string> b;
    if (const auto entries = dokument.get_child_optional("entries")) {
        for (const pt::ptree& e : elemente(*entries)) {
            std::string pfad = e.get<std::string>("fieldPath", "");
            const std::size_t slash = pfad.rfind('/');
            if (slash != std::string::npos) {
                pfad = pfad.substr(slash + 1);
            }
            const std::size_t klammer = pfad.find('[');
            if (klammer != std::string::npos) {
                pfad = pfad.substr(0, klammer);
            }
            b.insert(e.get<std::string>("messageId", e.get<std::string>("code", "")) + " " + pfad);
        }
    }
    return b;
}

}  // namespace

TEST(EndToEnd, PluginsListsTheFourRegistrationsWithTheirPropertyMap)
{
    const Lauf lauf = tazu("plugins --format json");
    ASSERT_EQ(lauf.exitStatus, 0) << lauf.ausgabe;
    bool gefunden = false;
    for (const pt::ptree& plugin : elemente(json(lauf.ausgabe).get_child("plugins"))) {
        if (plugin.get<std::string>("name") != "vaultplug") {
            continue;
        }
        gefunden = true;
        EXPECT_TRUE(plugin.get<bool>("initialized"));
        EXPECT_EQ(plugin.get<std::string>("productVersion"), "39, 2, 2, 0");
        EXPECT_EQ(plugin.get<std::string>("fileVersion"), "2023, 39, 2, 2");
        EXPECT_EQ(plugin.get<std::string>("apiVersion"), "39.2.0.0");
        std::vector<int> typen;
        for (const pt::ptree& t : elemente(plugin.get_child("types"))) {
            typen.push_back(t.get_value<int>());
        }
        EXPECT_EQ(typen, std::vector<int>{2});

        std::vector<int> reihenfolge;
        for (const pt::ptree& reg : elemente(plugin.get_child("registrations"))) {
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
    EXPECT_TRUE(gefunden) << lauf.ausgabe;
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
        const pt::ptree mitSchema = pruefe(kSamples + f.datei);
        if (!f.schemagerecht) {
            EXPECT_EQ(mitSchema.get<int>("result", 0), -2);
            EXPECT_FALSE(mitSchema.get_child("schemaErrors").empty());
            EXPECT_TRUE(mitSchema.get_child("entries").empty());
        } else {
            EXPECT_TRUE(mitSchema.get_child("schemaErrors").empty());
        }
        const pt::ptree dokument = f.schemagerecht ? mitSchema : pruefe(kSamples + f.datei, "--hints --no-schema");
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
    const pt::ptree voll = pruefe(datei, "--hints --no-schema");
    EXPECT_EQ(befunde(voll), (std::multiset<std::string>{"TypDerAngabenNichtEindeutig Fehler",
                                                          "mandatoryField TolkId", "mandatoryField ReferenzId"}));

    const pt::ptree testabruf =
        pruefe(datei, "--no-schema --partial-field /TolkExtDatenhaltungCheck[1]/Testabruf[1]");
    EXPECT_EQ(testabruf.get<int>("result", -1), 610001002);
    EXPECT_EQ(befunde(testabruf), (std::multiset<std::string>{"mandatoryField TolkId", "mandatoryField ReferenzId"}));

    const pt::ptree status =
        pruefe(datei, "--no-schema --partial-field /TolkExtDatenhaltungCheck[1]/Statusinformation[1]");
    EXPECT_EQ(status.get<int>("result", -1), 0);
    EXPECT_TRUE(befunde(status).empty());
}

TEST(EndToEnd, SchemasAreServedWithTheirEmbeddedSizes)
{
    const Lauf liste = tazu("schema --format json TolkExtDatenhaltungCheck");
    ASSERT_EQ(liste.exitStatus, 0) << liste.ausgabe;
    const pt::ptree baum = json(liste.ausgabe);
    EXPECT_EQ(baum.get<std::string>("root"), "morvel11_TolkExtDatenhaltungCheck_1_extern.xsd");
    EXPECT_EQ(baum.get<std::string>("description"), "TolkExtDatenhaltungCheck (2.0-39.2-1)");
    std::set<std::string> namen;
    for (const pt::ptree& s : elemente(baum.get_child("schemas"))) {
        const std::string name = s.get<std::string>("name");
        namen.insert(name);
        std::ifstream in(kSource + "/resources/vaultplug/" + name, std::ios::binary);
        const std::string quelle{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(s.get<std::size_t>("inflated"), quelle.size()) << name;

        const Lauf inhalt = tazu("schema TolkExtDatenhaltungCheck " + name);
        EXPECT_EQ(inhalt.ausgabe, quelle) << name;
    }
    EXPECT_EQ(namen, (std::set<std::string>{"TolkExtDatenhaltungCheck-1.xsd",
                                            "morvel11_TolkExtDatenhaltungCheck_1_extern.xsd",
                                            "TolkExtDatenhaltungCheck-1-Nutzdaten.xsd"}));
    std::set<std::string> basis;
    for (const pt::ptree& s : elemente(baum.get_child("providedByHost"))) {
        basis.insert(s.get_value<std::string>());
    }
    EXPECT_EQ(basis, (std::set<std::string>{"th000011_extern.xsd", "ndh000011.xsd"}));
    EXPECT_TRUE(baum.get_child("notProvided").empty());
}

TEST(EndToEnd, SettingsAndSelectLists)
{
    const Lauf einstellungen = tazu("settings --format json TolkExtDatenhaltungCheck");
    ASSERT_EQ(einstellungen.exitStatus, 0);
    const pt::ptree baum = json(einstellungen.ausgabe);
    EXPECT_EQ(baum.get<std::string>("isBetaVersion"), "false");
    EXPECT_EQ(baum.get<std::string>("verfahren"), "MorvelTolk");
    EXPECT_EQ(baum.get<std::string>("validReceiver"), "C");
    EXPECT_EQ(baum.get<std::string>("allowPrinting"), "false");
    EXPECT_EQ(baum.get<std::string>("requireOrganisationCertificate"), "true");
    EXPECT_FALSE(baum.get_child_optional("allowMultipleData"));
    EXPECT_FALSE(baum.get_child_optional("maxInputSize"));

    // No field of this data type is an open enumeration.
    const Lauf listen = tazu("selectlists TolkExtDatenhaltungCheck", true);
    EXPECT_EQ(listen.exitStatus, 2);
    EXPECT_NE(listen.ausgabe.find("610001008"), std::string::npos) << listen.ausgabe;
}

TEST(EndToEnd, TransformAndPrintAreNotOffered)
{
    const std::string datei = kSamples + "testabruf-gueltig.xml";
    const Lauf transform = tazu("transform --format json '" + datei + "'", true);
    EXPECT_EQ(transform.exitStatus, 2);
    EXPECT_NE(transform.ausgabe.find("610001863"), std::string::npos) << transform.ausgabe;

    const std::string pdf = kBinary + "/plugins/vaultplug-e2e-%t.pdf";
    const Lauf druck = tazu("print --format json --pdf '" + pdf + "' '" + datei + "'");
    EXPECT_EQ(druck.exitStatus, 2);
    EXPECT_NE(druck.ausgabe.find("610001863"), std::string::npos) << druck.ausgabe;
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
        const Lauf lauf = tazu("check --format json '" + datei + "'");
        EXPECT_EQ(lauf.exitStatus, 2);
        const pt::ptree dokument = elemente(json(lauf.ausgabe)).front();
        EXPECT_EQ(dokument.get<int>("result"), -2);
        std::vector<std::string> fehler;
        for (const pt::ptree& e : elemente(dokument.get_child("schemaErrors"))) {
            fehler.push_back(e.get<std::string>("line") + ":" + e.get<std::string>("column") + " " +
                             e.get<std::string>("message"));
        }
        EXPECT_EQ(fehler, f.fehler);
        EXPECT_TRUE(dokument.get_child("log").empty());  // the plug-in never ran
        // The text report carries the same errors.
        const Lauf text = tazu("check '" + datei + "'");
        EXPECT_NE(text.ausgabe.find("  schema error, line " + f.fehler.front().substr(0, f.fehler.front().find(':')) +
                                    ", column "),
                  std::string::npos)
            << text.ausgabe;
        // Without the schema step the plug-in takes each of them.
        EXPECT_EQ(tazu("check --no-schema '" + datei + "'").exitStatus, 0);
    }
}

TEST(EndToEnd, FieldMarkersAreShownAsReadablePaths)
{
    const pt::ptree dokument = pruefe(kSamples + "pflichtfelder-fehlen.xml", "--no-schema");
    const pt::ptree eintrag = elemente(dokument.get_child("entries")).front();
    EXPECT_EQ(eintrag.get<std::string>("messageText"),
              "'$/Morvel[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]/TolkExtDatenhaltungCheck[1]/Testabruf[1]/"
              "TolkId[1]$': Das Feld muss angegeben werden.");
    EXPECT_EQ(eintrag.get<std::string>("readableText"),
              "'TolkExtDatenhaltungCheck/Testabruf/TolkId': Das Feld muss angegeben werden.");
    const Lauf text = tazu("check --no-schema '" + kSamples + "pflichtfelder-fehlen.xml'");
    EXPECT_NE(text.ausgabe.find(": 'TolkExtDatenhaltungCheck/Testabruf/TolkId': Das Feld muss angegeben werden."),
              std::string::npos)
        << text.ausgabe;
    EXPECT_EQ(text.ausgabe.find("$/Morvel"), std::string::npos);
}
