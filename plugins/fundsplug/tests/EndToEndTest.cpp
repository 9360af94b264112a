// fundsplug as the host sees it: the reference host loads the built
// plug-in and drives its services on the sample transfer documents.
#include <gtest/gtest.h>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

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
const std::string kSamples = kSource + "/examples/fundsplug/";
const std::string kDatenart = "InvStG51Feststellung";

struct Lauf {
    int exitStatus = -1;
    std::string ausgabe;
};

// Runs the reference host with the plug-in directory of this build; the
// stream not asked for goes to /dev/null.
Lauf tazu(const std::string& argumente, bool stderrLesen = false)
{
    const std::string umleitung = stderrLesen ? " 2>&1 1>/dev/null" : " 2>/dev/null";
    const bool dokument = argumente.rfind("check ", 0) == 0 || argumente.rfind("transform ", 0) == 0;
    const std::string befehl = "'" + kBinary + "/host/tazu' " + argumente + " --plugin-dir '" + kBinary +
                               "/plugins'" + (dokument ? " --plugin fundsplug" : "") + umleitung;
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

pt::ptree xml(const std::string& text)
{
    pt::ptree baum;
    std::istringstream in(text);
    pt::read_xml(in, baum, pt::xml_parser::trim_whitespace | pt::xml_parser::no_comments);
    return baum;
}

std::string datei(const std::string& pfad)
{
    std::ifstream in(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
pt::ptree pruefe(const std::string& pfad, const std::string& optionen = "--hints")
{
    const Lauf lauf = tazu("check --format json " + optionen + " '" + pfad + "'");
    const std::vector<pt::ptree> dokumente = elemente(json(lauf.ausgabe));
    EXPECT_EQ(dokumente.size(), 1u) << lauf.ausgabe;
    return dokumente.empty() ? pt::ptree() : dokumente.front();
}

// "kind messageId field" of every entry, the field as the last step of
// its path without the index: what the rules decide.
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
            b.insert(e.get<std::string>("kind", "") + " " + e.get<std::string>("messageId", "") + " " + pfad);
        }
    }
    return b;
}

}  // namespace

TEST(FundsEndToEnd, PluginsListsTheFourRegistrationsOfTheDataType)
{
    const Lauf lauf = tazu("plugins --format json");
    ASSERT_EQ(lauf.exitStatus, 0) << lauf.ausgabe;
    bool gefunden = false;
    for (const pt::ptree& plugin : elemente(json(lauf.ausgabe).get_child("plugins"))) {
        if (plugin.get<std::string>("name") != "fundsplug") {
            continue;
        }
        gefunden = true;
        EXPECT_TRUE(plugin.get<bool>("initialized"));
        std::vector<int> reihenfolge;
        for (const pt::ptree& reg : elemente(plugin.get_child("registrations"))) {
            reihenfolge.push_back(reg.get<int>("type"));
            EXPECT_EQ(reg.get<std::string>("dataTypeId"), "InvStG51Feststellung_4");
            EXPECT_EQ(reg.get<std::string>("properties.Datenart"), kDatenart);
            EXPECT_EQ(reg.get<std::string>("properties.Version"), "4");
        }
        EXPECT_EQ(reihenfolge, (std::vector<int>{1, 4, 7, 2}));
    }
    EXPECT_TRUE(gefunden) << lauf.ausgabe;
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
        const pt::ptree dokument = pruefe(kSamples + f.datei, f.optionen);
        EXPECT_EQ(dokument.get<int>("result", 0), f.ergebnis);
        if (f.ergebnis == -2) {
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
    EXPECT_EQ(pruefe(kSamples + "nur-hinweise.xml", "").get<int>("result", -1), 0);
}

TEST(FundsEndToEnd, TransformWritesThePayloadAndAttachmentsBackUnchanged)
{
    const std::string original = kSamples + "gueltig-drei-anleger.xml";
    const Lauf lauf = tazu("transform '" + original + "'");
    ASSERT_EQ(lauf.exitStatus, 0) << lauf.ausgabe;

    const pt::ptree gelesen = xml(datei(original));
    const pt::ptree geschrieben = xml(lauf.ausgabe);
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
        const std::size_t anfang = text.find("    <Nutzdatenblock>");
        const std::size_t ende = text.find("  </DatenTeil>");
        ASSERT_NE(anfang, std::string::npos);
        ASSERT_NE(ende, std::string::npos);
        std::ofstream out(kopie, std::ios::binary | std::ios::trunc);
        out << text.substr(0, anfang) << lauf.ausgabe << "\n" << text.substr(ende);
    }
    const pt::ptree wieder = pruefe(kopie);
    EXPECT_EQ(wieder.get<int>("result", -1), 610001003);
    EXPECT_EQ(befunde(wieder), (std::multiset<std::string>{"hint Anhaenge_9 Dateibezeichnung"}));
    std::remove(kopie.c_str());
}

TEST(FundsEndToEnd, SchemasSettingsAndSelectListsAnswerForTheDataType)
{
    const Lauf liste = tazu("schema --format json " + kDatenart);
    ASSERT_EQ(liste.exitStatus, 0) << liste.ausgabe;
    const pt::ptree baum = json(liste.ausgabe);
    EXPECT_EQ(baum.get<std::string>("datatype"), "InvStG51Feststellung_4");
    EXPECT_EQ(baum.get<std::string>("root"), "morvel11_InvStG51Feststellung_4_extern.xsd");
    std::set<std::string> namen;
    for (const pt::ptree& s : elemente(baum.get_child("schemas"))) {
        const std::string name = s.get<std::string>("name");
        namen.insert(name);
        const Lauf inhalt = tazu("schema " + kDatenart + " " + name);
        EXPECT_EQ(inhalt.exitStatus, 0) << name;
        EXPECT_EQ(inhalt.ausgabe.size(), s.get<std::size_t>("inflated")) << name;
        EXPECT_NE(inhalt.ausgabe.find("<xs:schema"), std::string::npos) << name;
    }
    EXPECT_EQ(namen, (std::set<std::string>{"morvel11_InvStG51Feststellung_4_extern.xsd",
                                            "InvStG51Feststellung-4-Nutzdaten.xsd", "InvStG51Feststellung-4.xsd",
                                            "Anhaenge-simple-2.xsd"}));
    EXPECT_TRUE(baum.get_child("notProvided").empty());

    const Lauf einstellungen = tazu("settings --format json " + kDatenart);
    ASSERT_EQ(einstellungen.exitStatus, 0);
    const pt::ptree werte = json(einstellungen.ausgabe);
    EXPECT_EQ(werte.get<std::string>("verfahren"), "MorvelErklaerung");
    EXPECT_EQ(werte.get<std::string>("datenArt"), kDatenart);
    EXPECT_EQ(werte.get<std::string>("transformNutzdaten"), "true");
    EXPECT_EQ(werte.get<std::string>("allowPrinting"), "true");

    // Select lists are the open enumerations; every value list of this
    // data type is closed, so the service answers that it has none.
    const Lauf listen = tazu("selectlists " + kDatenart, true);
    EXPECT_EQ(listen.exitStatus, 2);
    EXPECT_NE(listen.ausgabe.find("610001008"), std::string::npos) << listen.ausgabe;
}
