// The tazu program driven from outside, with the test plug-ins.
#include "ProgramRunner.h"

#include <gtest/gtest.h>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace pt = boost::property_tree;

namespace {

const std::string kPlugins = std::string("--plugin-dir=") + TAZU_TEST_PLUGIN_DIR;

std::string data(const std::string& name) {
    return std::string(TAZU_TEST_DATA_DIR) + "/" + name;
}

ProgramRun tazu(std::vector<std::string> args) {
    args.push_back(kPlugins);
    return runTazu(args);
}

pt::ptree json(const std::string& text) {
    std::istringstream in(text);
    pt::ptree tree;
    pt::read_json(in, tree);
    return tree;
}

// The entries of the first document of a check --format json output.
std::vector<pt::ptree> entries(const pt::ptree& docs) {
    std::vector<pt::ptree> out;
    for (const auto& e : docs.front().second.get_child("entries"))
        out.push_back(e.second);
    return out;
}

} // namespace

TEST(TazuProgram, ExitStatusFollowsTheResultCode) {
    struct Case {
        std::string file;
        std::vector<std::string> extra;
        int result;
        int status;
    };
    const std::vector<Case> cases = {
        {"ok.xml", {}, 0, 0},
        {"errors.xml", {}, 610001002, 1},
        {"hints.xml", {"--hints"}, 610001003, 1},
        {"hints.xml", {}, 0, 0}, // hints only when asked for
        {"fatal.xml", {}, 610301115, 2},
        {"malformed.xml", {}, 610301006, 2},
        {"doctype.xml", {}, 610301006, 2},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"check", "--format", "json", data(c.file)};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const ProgramRun run = tazu(args);
        EXPECT_EQ(run.status, c.status) << c.file << "\n" << run.err;
        const pt::ptree docs = json(run.out);
        EXPECT_EQ(docs.front().second.get<int>("result"), c.result) << c.file;
        EXPECT_EQ(docs.front().second.get<std::string>("file"), data(c.file));
    }
}

TEST(TazuProgram, JsonCarriesEveryKindAndOnlyTheFieldsSet) {
    const ProgramRun run = tazu({"check", "--hints", "--format=json", data("errors.xml")});
    ASSERT_EQ(run.status, 1) << run.err;
    const std::vector<pt::ptree> e = entries(json(run.out));
    ASSERT_EQ(e.size(), 5u) << run.out;
    EXPECT_EQ(e[0].get<std::string>("kind"), "error");
    EXPECT_EQ(e[0].get<std::string>("ticket"), "T1");
    EXPECT_EQ(e[0].get<std::string>("feldpfad"), "/Test/Betrag");
    EXPECT_EQ(e[0].get<std::string>("ersterIndex"), "1");
    EXPECT_EQ(e[0].get<std::string>("letzterIndex"), "2");
    EXPECT_EQ(e[0].get<std::string>("vordruckZeilennummer"), "12");
    EXPECT_EQ(e[0].get<std::string>("usb"), "3");
    EXPECT_EQ(e[0].get<std::string>("privateKennnummer"), "K7");
    EXPECT_EQ(e[0].get<std::string>("regelId"), "/Regel/R1");
    EXPECT_EQ(e[0].get<std::string>("meldungsId"), "100010a");
    EXPECT_EQ(e[0].get<std::string>("meldungstext"), "Der Betrag fehlt (1. Anleger)");
    EXPECT_EQ(e[0].get_child("indexfelder").front().second.get<std::string>("name"), "Nr");
    EXPECT_EQ(e[0].get_child("indexfelder").front().second.get<std::string>("value"), "7");
    EXPECT_EQ(e[1].get<std::string>("kind"), "hint");
    EXPECT_EQ(e[1].get<std::string>("meldungstext"), "Hinweis zur Straße");
    EXPECT_EQ(e[1].count("usb"), 0u); // not set by the plug-in, not reported
    EXPECT_EQ(e[1].count("ersterIndex"), 0u);
    EXPECT_EQ(e[2].get<std::string>("kind"), "formal error");
    EXPECT_EQ(e[2].get<std::string>("meldungsId"), "kontextLeer");
    EXPECT_EQ(e[2].get<std::string>("meldungstext"), "Der Kontext '/Test[1]/Leer[1]' ist leer.");
    EXPECT_EQ(e[3].get<std::string>("kind"), "coded error");
    EXPECT_EQ(e[3].get<int>("code"), 610001869);
    EXPECT_EQ(e[3].get<std::string>("text"), "Empfaenger passt nicht");
    EXPECT_EQ(e[4].get<std::string>("kind"), "block error");
    EXPECT_EQ(e[4].get<int>("code"), 0);
    EXPECT_EQ(e[4].count("text"), 0u);
}

TEST(TazuProgram, ReceiverAndDefinitionDataReachThePlugin) {
    const ProgramRun run = tazu({"check", "--hints", "--format", "json", data("empfaenger.xml")});
    const pt::ptree docs = json(run.out);
    const pt::ptree& doc = docs.front().second;
    EXPECT_EQ(doc.get<std::string>("header.empfaengerId"), "L");
    EXPECT_EQ(doc.get<std::string>("header.empfaenger"), "BY"); // Land number 91
    const std::vector<pt::ptree> e = entries(docs);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].get<std::string>("meldungstext"), "2893 bekannt");
    EXPECT_EQ(e[1].get<std::string>("meldungstext"), "9999 unbekannt");
    // Where the plug-in sets no receiver, the header stays empty.
    const pt::ptree ok = json(tazu({"check", "--format", "json", data("ok.xml")}).out);
    EXPECT_TRUE(ok.front().second.get_child("header").empty());
}

TEST(TazuProgram, SettingsFromTheCommandLineAndAFile) {
    const auto texts = [](const ProgramRun& run) {
        std::vector<std::string> t;
        for (const pt::ptree& e : entries(json(run.out)))
            t.push_back(e.get<std::string>("meldungstext"));
        return t;
    };
    EXPECT_EQ(texts(tazu({"check", "--format", "json", data("settings.xml")})),
              (std::vector<std::string>{"test.datum=<unbekannt>", "ixo.runtime.debug=<unbekannt>",
                                        "voll testfall"}));
    EXPECT_EQ(texts(tazu({"check", "--format", "json", "--test-date", "15.01.2024", "--runtime-debug", "--partial",
                          "--partial-field", "/Test[1]/Feld[2]", data("settings.xml")})),
              (std::vector<std::string>{"test.datum=20240115", "ixo.runtime.debug=true",
                                        "teil /Test[1]/Feld[2] testfall"}));
    EXPECT_EQ(texts(tazu({"check", "--format", "json", "--settings", data("settings.conf"), "--set",
                          "test.datum=20250101", data("settings.xml")})),
              (std::vector<std::string>{"test.datum=20250101", "ixo.runtime.debug=ja", "voll testfall"}));
    const ProgramRun missing = tazu({"check", "--settings", data("nonexistent.conf"), data("ok.xml")});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("nonexistent.conf"), std::string::npos);
}

TEST(TazuProgram, SeveralDocumentsAndTheWorstStatus) {
    const ProgramRun run = tazu({"check", data("ok.xml"), data("errors.xml"), data("missing.xml")});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.out.find(data("ok.xml") + ": result 0 (ok)"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(data("errors.xml") + ": result 610001002 (errors found)"), std::string::npos);
    EXPECT_NE(run.out.find("  error 100010a /Test/Betrag[1,2]: Der Betrag fehlt (1. Anleger) (/Regel/R1)"),
              std::string::npos);
    EXPECT_NE(run.err.find(data("missing.xml") + ": cannot read"), std::string::npos) << run.err;
    const ProgramRun json2 = tazu({"check", "--format", "json", data("ok.xml"), data("twoblocks.xml")});
    EXPECT_EQ(json(json2.out).size(), 2u);
}

TEST(TazuProgram, UnreadableAndUnfittingDocumentsAreNamedOnStderr) {
    const ProgramRun doctype = tazu({"check", data("doctype.xml")});
    EXPECT_NE(doctype.err.find(data("doctype.xml") + ": not a readable transfer document"), std::string::npos);
    EXPECT_EQ(doctype.out.find("expanded"), std::string::npos);
    const ProgramRun unknown = tazu({"check", "--format", "json", data("unknown.xml")});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("no plug-in for data type 'Unbekannt'"), std::string::npos) << unknown.err;
    EXPECT_EQ(json(unknown.out).front().second.get<int>("result"), -1);
    // --plugin forces one all the same.
    EXPECT_EQ(tazu({"check", "--plugin", "testplug", data("unknown.xml")}).status, 0);
    EXPECT_EQ(tazu({"check", "--plugin", "nosuch", data("ok.xml")}).status, 2);
}

TEST(TazuProgram, ThePayloadVersionChoosesAmongPluginsOfOneDataType) {
    const ProgramRun v2 = tazu({"check", "--hints", "--format", "json", data("version2.xml")});
    EXPECT_EQ(json(v2.out).front().second.get<std::string>("plugin"), "testplug2");
    const ProgramRun v1 = tazu({"check", "--format", "json", data("ok.xml")});
    EXPECT_EQ(json(v1.out).front().second.get<std::string>("plugin"), "testplug");
}

TEST(TazuProgram, PluginsListsWhatWasFoundAndRegistered) {
    const ProgramRun text = tazu({"plugins"});
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("testplug (" + std::string(TAZU_TEST_PLUGIN_DIR) + "/libtestplug.so)"),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("product version 1, 2, 3, 4, file version 2026, 1, 2, 3, API version 39.2.0.0"),
              std::string::npos);
    EXPECT_NE(text.out.find("service 2 (data processing) testplug_get_dataprocessing for TestDatenart_1"),
              std::string::npos);
    EXPECT_NE(text.out.find("Druckvorlage-Information = test_vorlage.xml*2.0"), std::string::npos);

    const pt::ptree tree = json(tazu({"plugins", "--format", "json"}).out);
    const pt::ptree& first = tree.get_child("plugins").front().second;
    EXPECT_EQ(first.get<std::string>("name"), "testplug");
    EXPECT_EQ(first.get<std::string>("apiVersion"), "39.2.0.0");
    std::vector<int> types;
    for (const auto& r : first.get_child("registrations"))
        types.push_back(r.second.get<int>("type"));
    EXPECT_EQ(types, (std::vector<int>{1, 4, 7, 2}));
    EXPECT_EQ(first.get_child("registrations").front().second.get<std::string>("properties.Version"), "1");

    const ProgramRun none = runTazu({"plugins", "--plugin-dir", "/nonexistent/plugins"});
    EXPECT_EQ(none.status, 2);
    EXPECT_NE(none.err.find("/nonexistent/plugins"), std::string::npos);
}

TEST(TazuProgram, TransformWritesTheBlocksToStdout) {
    const ProgramRun run = tazu({"transform", data("twoblocks.xml")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "<Nutzdatenblock><NutzdatenHeader><NutzdatenTicket>A1</NutzdatenTicket></NutzdatenHeader>"
                       "<Nutzdaten/></Nutzdatenblock><Nutzdatenblock><NutzdatenHeader><NutzdatenTicket>A2"
                       "</NutzdatenTicket></NutzdatenHeader><Nutzdaten/></Nutzdatenblock>\n");
    // With --process the findings go to stderr, the XML stays alone on stdout.
    const ProgramRun processed = tazu({"transform", "--process", data("twoblocks.xml")});
    EXPECT_EQ(processed.status, 1);
    EXPECT_EQ(processed.out, run.out);
    EXPECT_NE(processed.err.find("zweiter Block"), std::string::npos);
    EXPECT_EQ(tazu({"transform", data("malformed.xml")}).out, "");
}

TEST(TazuProgram, PrintHandsTheEngineToThePlugin) {
    char dir[] = "/tmp/tazu-print-XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    const ProgramRun run = tazu({"print", data("ok.xml"), "--pdf", std::string(dir) + "/out.pdf"});
    // The test plug-in does not print: the result says so.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.out.find("result 610001863 (operation not offered)"), std::string::npos) << run.out << run.err;
    // What the case's parameters tell the plug-in when printing.
    const ProgramRun flags = tazu({"print", data("druck.xml"), "--pdf", "/tmp/out-%t.pdf", "--pdf-name-only",
                                   "--preview", "--hints", "--format", "json"});
    const std::vector<pt::ptree> e = entries(json(flags.out));
    ASSERT_EQ(e.size(), 1u) << flags.out;
    EXPECT_EQ(e[0].get<std::string>("meldungstext"), "print=1 vorschau=1 nameonly=1 pdf=/tmp/out-%t.pdf");
    const std::vector<pt::ptree> check = entries(json(tazu({"check", "--hints", "--format", "json",
                                                            data("druck.xml")}).out));
    EXPECT_EQ(check[0].get<std::string>("meldungstext"), "print=0 vorschau=0 nameonly=0 pdf=");
    ::rmdir(dir);
}

TEST(TazuProgram, SchemasAreListedByFollowingTheRoot) {
    const ProgramRun list = tazu({"schema", "TestDatenart"});
    EXPECT_EQ(list.status, 0) << list.err;
    EXPECT_NE(list.out.find("root schema: testdatenart_root.xsd"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("  testdatenart_nutzdaten.xsd  "), std::string::npos);
    EXPECT_NE(list.out.find("  th_extern.xsd  not provided by the plug-in"), std::string::npos);
    const pt::ptree tree = json(tazu({"schema", "TestDatenart_1", "--format", "json"}).out);
    EXPECT_EQ(tree.get_child("schemas").size(), 2u);
    EXPECT_EQ(tree.get<std::string>("description"), "TestDatenart (2.0-1)");

    const ProgramRun one = tazu({"schema", "testplug", "testdatenart_nutzdaten.xsd"});
    EXPECT_EQ(one.status, 0);
    EXPECT_NE(one.out.find("<xs:element name=\"Test\"/>"), std::string::npos);
    char path[] = "/tmp/tazu-schema-XXXXXX";
    ::close(::mkstemp(path));
    EXPECT_EQ(tazu({"schema", "testplug", "testdatenart_root.xsd", "--output", path}).status, 0);
    std::ifstream in(path);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(written.find("testdatenart_nutzdaten.xsd"), std::string::npos);
    std::remove(path);
    const ProgramRun missing = tazu({"schema", "testplug", "TESTDATENART_ROOT.XSD"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("no schema 'TESTDATENART_ROOT.XSD'"), std::string::npos);
    EXPECT_EQ(tazu({"schema", "Unbekannt"}).status, 2);
}

TEST(TazuProgram, SelectListsAndSettings) {
    const ProgramRun all = tazu({"selectlists", "TestDatenart"});
    EXPECT_EQ(all.status, 0);
    EXPECT_NE(all.out.find("<Feldkennung>/Test/Farbe</Feldkennung>"), std::string::npos);
    const ProgramRun one = tazu({"selectlists", "TestDatenart", "/Test/Liste"});
    EXPECT_EQ(one.out.find("/Test/Farbe"), std::string::npos);
    const ProgramRun none = tazu({"selectlists", "TestDatenart", "/Test/Nichts"});
    EXPECT_EQ(none.status, 2);
    EXPECT_NE(none.err.find("610001008"), std::string::npos);

    const ProgramRun settings = tazu({"settings", "TestDatenart"});
    EXPECT_EQ(settings.status, 0);
    EXPECT_EQ(settings.out, "isBetaVersion=false\ndatenArt=TestDatenart\nallowPrinting=false\nmaxInputSize=1000\n");
    const pt::ptree tree = json(tazu({"settings", "TestDatenart", "--format", "json"}).out);
    EXPECT_EQ(tree.get<std::string>("maxInputSize"), "1000");
}

TEST(TazuProgram, UsageErrorsAndHelp) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {}, {"frobnicate"}, {"check"}, {"check", "--log-level", "x", "a.xml"}, {"print", "a.xml"},
             {"check", "--test-date", "31.02.2024", "a.xml"}, {"transform"}, {"schema"}}) {
        const ProgramRun run = runTazu(args);
        EXPECT_EQ(run.status, 64) << (args.empty() ? "" : args[0]);
        EXPECT_NE(run.err.find("usage: tazu"), std::string::npos);
    }
    for (const std::string command : {"check", "transform", "print", "schema", "selectlists", "settings",
                                      "plugins"}) {
        const ProgramRun run = runTazu({command, "--help"});
        EXPECT_EQ(run.status, 0) << command;
        EXPECT_EQ(run.out.rfind("usage: tazu " + command, 0), 0u) << run.out;
    }
    EXPECT_EQ(runTazu({"--help"}).status, 0);
}

TEST(TazuProgram, PluginMessagesGoToTheLogFile) {
    char path[] = "/tmp/tazu-log-XXXXXX";
    ::close(::mkstemp(path));
    const ProgramRun run = tazu({"check", "--log-level", "2", "--log-file", path, data("ok.xml")});
    EXPECT_EQ(run.status, 0);
    std::ifstream in(path);
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("[2] testplug  Lese DatenTeil..."), std::string::npos) << log;
    std::remove(path);
    // At the default level the plug-in's notes stay out of stderr.
    EXPECT_EQ(tazu({"check", data("ok.xml")}).err, "");
}
