// The tazu program driven from outside, with the test plug-ins.
#include "LoopbackListener.h"
#include "ProgramRunner.h"

#include <gtest/gtest.h>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace pt = boost::property_tree;

namespace {

// The option is in its one-word "=" form, so it is a single argument that can stand first or last
// in a list and can be pasted into a shell command. tazu() puts it last; tests that need it
// elsewhere, or need another directory, call runTazu themselves.
const std::string kPlugins = std::string("--plugin-dir=") + TAZU_TEST_PLUGIN_DIR;

// Reports name a document by the path as it was typed, so the tests compare output with data(name)
// byte for byte and must pass the same string on the command line.
std::string data(const std::string& name) {
    return std::string(TAZU_TEST_DATA_DIR) + "/" + name;
}

// The arguments come by value because the plug-in directory is appended to them. It ends up last,
// so this helper does not suit a list with "--", behind which it would be read as a file, nor one
// ending in an option that still lacks its value, which would swallow it. Such cases call runTazu
// directly.
ProgramRun tazu(std::vector<std::string> args) {
    args.push_back(kPlugins);
    return runTazu(args);
}

// read_json throws on text that is not one complete JSON value, and GoogleTest turns the exception
// into a failure of the running test. In the tree an array's elements are children with an empty
// key, and scalars are held as text: get<int> converts, and a test cannot tell 1 from "1".
pt::ptree json(const std::string& text) {
    std::istringstream in(text);
    pt::ptree tree;
    pt::read_json(in, tree);
    return tree;
}

// The entries of the first document of a check --format json output.
std::vector<pt::ptree> entries(const pt::ptree& docs) {
    // The entries are copied into the vector, so the result stays valid when docs is a temporary,
    // as in entries(json(run.out)). docs must hold at least one document, since front() has no
    // meaning on an empty tree. A report without "entries" makes get_child throw instead of
    // passing for an empty list.
    std::vector<pt::ptree> out;
    for (const auto& e : docs.front().second.get_child("entries"))
        out.push_back(e.second);
    return out;
}

} // namespace

// Each row runs one document and ties the report's result code to the exit status. Several codes
// share a status: 0 and the hints' code both give 0, while the refusals by host, plug-in and
// schema give 2. A document that could not be processed gives 3.
TEST(TazuProgram, ExitStatusFollowsTheResultCode) {
    struct Case {
        std::string file;
        std::vector<std::string> extra;
        // The code in the report. The negative ones here come from the host and not from a
        // plug-in: -2 is a document refused by the schemas, -1 one that was not processed.
        int result;
        int status;
    };
    const std::vector<Case> cases = {
        {"ok.xml", {}, 0, 0},
        {"errors.xml", {}, 610001002, 1},
        {"hints.xml", {"--hints"}, 610001003, 0}, // hints leave the document valid
        {"hints.xml", {}, 0, 0}, // hints only when asked for
        {"fatal.xml", {}, 610301115, 2},
        {"malformed.xml", {}, 610301006, 2},
        {"doctype.xml", {}, 610301006, 2},
        {"notmorvel.xml", {}, -2, 2},          // refused by the schema
        {"notmorvel.xml", {"--no-schema"}, 0, 0}, // the plug-in itself takes it
        {"missing.xml", {}, -1, 3},
    };
    for (const Case& c : cases) {
        // The extra options go behind the file name, so the table also relies on options being
        // accepted after the document. The first hints row becomes: check --format json FILE
        // --hints --plugin-dir=DIR.
        std::vector<std::string> args = {"check", "--format", "json", data(c.file)};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const ProgramRun run = tazu(args);
        EXPECT_EQ(run.status, c.status) << c.file << "\n" << run.err;
        // The JSON is read for the failing rows too: a file that does not exist still gets a
        // document in the report, with result -1, so front() has something to return.
        const pt::ptree docs = json(run.out);
        EXPECT_EQ(docs.front().second.get<int>("result"), c.result) << c.file;
        EXPECT_EQ(docs.front().second.get<std::string>("file"), data(c.file));
    }
}

TEST(TazuProgram, JsonCarriesEveryKindAndOnlyTheFieldsSet) {
    const ProgramRun run = tazu({"check", "--hints", "--format=json", data("errors.xml")});
    ASSERT_EQ(run.status, 1) << run.err;
    const std::vector<pt::ptree> e = entries(json(run.out));
    // This one has to stop the test, because the lines below index e[0] to e[4] and would read
    // past the end of a shorter vector.
    ASSERT_EQ(e.size(), 5u) << run.out;
    EXPECT_EQ(e[0].get<std::string>("kind"), "error");
    EXPECT_EQ(e[0].get<std::string>("ticket"), "T1");
    EXPECT_EQ(e[0].get<std::string>("fieldPath"), "/Test/Betrag");
    // The index range is two fields here, "1" and "2"; the text report writes the same range as
    // [1,2] behind the field path.
    EXPECT_EQ(e[0].get<std::string>("firstIndex"), "1");
    EXPECT_EQ(e[0].get<std::string>("lastIndex"), "2");
    EXPECT_EQ(e[0].get<std::string>("formLine"), "12");
    EXPECT_EQ(e[0].get<std::string>("usbNumber"), "3");
    EXPECT_EQ(e[0].get<std::string>("privateId"), "K7");
    EXPECT_EQ(e[0].get<std::string>("ruleId"), "/Regel/R1");
    EXPECT_EQ(e[0].get<std::string>("messageId"), "100010a");
    EXPECT_EQ(e[0].get<std::string>("messageText"), "Der Betrag fehlt (1. Anleger)");
    // count gives the number of direct children with that key. Zero means the key is absent
    // altogether, which is stricter than comparing with an empty string: a field that was not set
    // must not appear at all.
    EXPECT_EQ(e[0].count("readableText"), 0u); // no field marker in the text
    EXPECT_EQ(e[0].get_child("indexFields").front().second.get<std::string>("name"), "Nr");
    EXPECT_EQ(e[0].get_child("indexFields").front().second.get<std::string>("value"), "7");
    EXPECT_EQ(e[1].get<std::string>("kind"), "hint");
    EXPECT_EQ(e[1].get<std::string>("messageText"), "Hinweis zur Straße");
    EXPECT_EQ(e[1].count("usbNumber"), 0u); // not set by the plug-in, not reported
    EXPECT_EQ(e[1].count("firstIndex"), 0u);
    EXPECT_EQ(e[2].get<std::string>("kind"), "formal error");
    EXPECT_EQ(e[2].get<std::string>("messageId"), "kontextLeer");
    EXPECT_EQ(e[2].get<std::string>("messageText"), "Der Kontext '/Test[1]/Leer[1]' ist leer.");
    EXPECT_EQ(e[3].get<std::string>("kind"), "coded error");
    EXPECT_EQ(e[3].get<int>("code"), 610001869);
    EXPECT_EQ(e[3].get<std::string>("meaning"), "receiver errors: wrong receiver id or receiver not allowed");
    EXPECT_EQ(e[3].get<std::string>("text"), "Empfaenger passt nicht");
    EXPECT_EQ(e[4].get<std::string>("kind"), "block error");
    // A code of 0 is still reported, because this kind of entry has a code; the text it does not
    // have is left out. Zero and unset are thus different things in the report.
    EXPECT_EQ(e[4].get<int>("code"), 0);
    EXPECT_EQ(e[4].count("text"), 0u);
    for (const pt::ptree& entry : e)
        EXPECT_EQ(entry.get<std::string>("ticket"), "T1");
}

TEST(TazuProgram, ReceiverAndDefinitionDataReachThePlugin) {
    const ProgramRun run = tazu({"check", "--hints", "--format", "json", data("empfaenger.xml")});
    // The tree is kept in a variable because doc below is a reference into it; taking front() of a
    // temporary would leave that reference dangling.
    const pt::ptree docs = json(run.out);
    const pt::ptree& doc = docs.front().second;
    EXPECT_EQ(doc.get<std::string>("header.receiverId"), "L");
    EXPECT_EQ(doc.get<std::string>("header.receiver"), "BY"); // Land number 91
    const std::vector<pt::ptree> e = entries(docs);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].get<std::string>("messageText"), "2893 bekannt");
    EXPECT_EQ(e[1].get<std::string>("messageText"), "9999 unbekannt");
    // Where the plug-in sets no receiver, the header stays empty.
    const pt::ptree ok = json(tazu({"check", "--format", "json", data("ok.xml")}).out);
    // get_child throws if the key is missing, so this asks for a header that is present and has no
    // children. A consumer can look the header up without first testing for it.
    EXPECT_TRUE(ok.front().second.get_child("header").empty());
}

TEST(TazuProgram, SettingsFromTheCommandLineAndAFile) {
    // Collects the message texts in report order. Comparing whole vectors checks the number and
    // the order of the messages along with their wording, so an extra message fails the test as
    // well.
    const auto texts = [](const ProgramRun& run) {
        std::vector<std::string> t;
        for (const pt::ptree& e : entries(json(run.out)))
            t.push_back(e.get<std::string>("messageText"));
        return t;
    };
    // The host's own settings are found also when unset, and read empty;
    // a key the host does not define is found only when set.
    EXPECT_EQ(texts(tazu({"check", "--format", "json", data("settings.xml")})),
              (std::vector<std::string>{"test.datum=", "ixo.runtime.debug=", "nicht.definiert=<unbekannt>",
                                        "voll testfall"}));
    // The date is typed as 15.01.2024 and reaches the plug-in turned round, as 20240115.
    // --runtime-debug becomes the value "true", and --partial with its field changes the last
    // message from "voll" to "teil" followed by the path.
    EXPECT_EQ(texts(tazu({"check", "--format", "json", "--test-date", "15.01.2024", "--runtime-debug", "--partial",
                          "--partial-field", "/Test[1]/Feld[2]", data("settings.xml")})),
              (std::vector<std::string>{"test.datum=20240115", "ixo.runtime.debug=true",
                                        "nicht.definiert=<unbekannt>", "teil /Test[1]/Feld[2] testfall"}));
    // The value "ja" can come from the settings file alone, since no option of this run sets that
    // key, and it arrives as written. The values given with --set arrive unconverted too, unlike
    // the one of --test-date. A key the host does not define is found once it is set.
    EXPECT_EQ(texts(tazu({"check", "--format", "json", "--settings", data("settings.conf"), "--set",
                          "test.datum=20250101", "--set", "nicht.definiert=x", data("settings.xml")})),
              (std::vector<std::string>{"test.datum=20250101", "ixo.runtime.debug=ja", "nicht.definiert=x",
                                        "voll testfall"}));
    // ok.xml could be checked without any settings, yet a settings file that cannot be read ends
    // the run with 3 and is named, so a mistyped path does not quietly give a result under other
    // settings.
    const ProgramRun missing = tazu({"check", "--settings", data("nonexistent.conf"), data("ok.xml")});
    EXPECT_EQ(missing.status, 3);
    EXPECT_NE(missing.err.find("nonexistent.conf"), std::string::npos);
}

TEST(TazuProgram, SeveralDocumentsAndTheWorstStatus) {
    const ProgramRun run = tazu({"check", data("ok.xml"), data("errors.xml"), data("missing.xml")});
    // The three documents alone would give 0, 1 and 3, and the run takes the highest. The checks
    // below show that the document which cannot be read does not keep the other two from being
    // reported.
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.out.find(data("ok.xml") + ": result 0 (ok)"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(data("errors.xml") + ": result 610001002 (check errors found)"), std::string::npos);
    // The text report puts one entry on one line: kind, ticket, message id, field path with its
    // index range, message and, in brackets, the rule. These are the values that the JSON test
    // reads as separate fields of the same document.
    EXPECT_NE(run.out.find("  error T1 100010a /Test/Betrag[1,2]: Der Betrag fehlt (1. Anleger) (/Regel/R1)"),
              std::string::npos);
    EXPECT_NE(run.err.find("tazu: " + data("missing.xml") + ": cannot read the file: No such file or directory"),
              std::string::npos)
        << run.err;
    const ProgramRun json2 = tazu({"check", "--format", "json", data("ok.xml"), data("twoblocks.xml")});
    // Several documents form one JSON array, not one JSON text after another, which read_json
    // would reject. size() counts the array's elements.
    EXPECT_EQ(json(json2.out).size(), 2u);
}

TEST(TazuProgram, UnreadableAndUnfittingDocumentsAreNamedOnStderr) {
    const ProgramRun doctype = tazu({"check", data("doctype.xml")});
    EXPECT_NE(doctype.out.find("  reason: not a readable transfer document: a DOCTYPE is not accepted"),
              std::string::npos)
        << doctype.out;
    EXPECT_EQ(doctype.out.find("expanded"), std::string::npos);
    // An unknown data type is status 3 with result -1, not a refusal with 2: nothing was found
    // wrong with the document, there was just no plug-in to judge it.
    const ProgramRun unknown = tazu({"check", "--format", "json", data("unknown.xml")});
    EXPECT_EQ(unknown.status, 3);
    EXPECT_NE(unknown.err.find("no plug-in for data type 'Unbekannt'"), std::string::npos) << unknown.err;
    EXPECT_EQ(json(unknown.out).front().second.get<int>("result"), -1);
    // --plugin forces one all the same.
    EXPECT_EQ(tazu({"check", "--plugin", "testplug", data("unknown.xml")}).status, 0);
    // A plug-in for ok.xml's data type is there and is used when none is named. A name given with
    // --plugin that does not exist must still fail, and must not fall back to the choice by data
    // type.
    EXPECT_EQ(tazu({"check", "--plugin", "nosuch", data("ok.xml")}).status, 3);
}

TEST(TazuProgram, ThePayloadVersionChoosesAmongPluginsOfOneDataType) {
    // Both plug-ins lie in the same directory, so the choice cannot come from what was loaded.
    // version2.xml must go to testplug2 and ok.xml to testplug, which fails if the first plug-in
    // that fits the data type were simply taken.
    const ProgramRun v2 = tazu({"check", "--hints", "--format", "json", data("version2.xml")});
    EXPECT_EQ(json(v2.out).front().second.get<std::string>("plugin"), "testplug2");
    const ProgramRun v1 = tazu({"check", "--format", "json", data("ok.xml")});
    EXPECT_EQ(json(v1.out).front().second.get<std::string>("plugin"), "testplug");
}

TEST(TazuProgram, PluginsListsWhatWasFoundAndRegistered) {
    const ProgramRun text = tazu({"plugins"});
    EXPECT_EQ(text.status, 0) << text.err;
    // The name is the library's file name without "lib" and ".so", and the path in brackets is the
    // directory as given on the command line with the file name added.
    EXPECT_NE(text.out.find("testplug (" + std::string(TAZU_TEST_PLUGIN_DIR) + "/libtestplug.so)"),
              std::string::npos)
        << text.out;
    // The type numbers are a list of what the plug-in appended, beside the
    // count of its registrations.
    EXPECT_NE(text.out.find("product version 1, 2, 3, 4, file version 2026, 1, 2, 3, API version 39.2.0.0\n"
                            "  plug-in type numbers (tazu_plugin_get_types): 2\n"
                            "  4 service registrations:\n"
                            "  service 1 (select list) "),
              std::string::npos)
        << text.out;
    EXPECT_EQ(text.out.find("types: "), std::string::npos);
    EXPECT_NE(text.out.find("service 2 (data processing) testplug_get_dataprocessing for TestDatenart_1"),
              std::string::npos);
    EXPECT_NE(text.out.find("Druckvorlage-Information = test_vorlage.xml*2.0"), std::string::npos);

    const pt::ptree tree = json(tazu({"plugins", "--format", "json"}).out);
    // testplug has to come first in the list although testplug2 is in the same directory; the
    // checks on first below depend on that order.
    const pt::ptree& first = tree.get_child("plugins").front().second;
    EXPECT_EQ(first.get<std::string>("name"), "testplug");
    EXPECT_EQ(first.get<std::string>("apiVersion"), "39.2.0.0");
    std::vector<int> types;
    for (const auto& r : first.get_child("registrations"))
        types.push_back(r.second.get<int>("type"));
    // The order counts: 1, 4, 7, 2 is not sorted, so a list that sorted or grouped the
    // registrations would fail. Its four elements match the "4 service registrations" of the text
    // form.
    EXPECT_EQ(types, (std::vector<int>{1, 4, 7, 2}));
    // A dot in a property_tree path goes one level down, so this reads the key "Version" inside
    // the object "properties" of the first registration.
    EXPECT_EQ(first.get_child("registrations").front().second.get<std::string>("properties.Version"), "1");
    ASSERT_EQ(first.get_child("types").size(), 1u);
    // The array holds bare numbers, so each element is itself the value: get_value reads the node,
    // where get would look for a child.
    EXPECT_EQ(first.get_child("types").front().second.get_value<int>(), 2);

    // runTazu is called directly because tazu() would add the test directory to the one that does
    // not exist. The option is also given here as two words, the other form the program accepts.
    const ProgramRun check = runTazu({"check", "--plugin-dir", "/nonexistent/plugins", data("ok.xml")});
    EXPECT_EQ(check.status, 3);
    EXPECT_NE(check.err.find("cannot read plug-in directory /nonexistent/plugins: No such file or directory"),
              std::string::npos)
        << check.err;
    // Listing plug-ins from a directory that cannot be read is a failure as well, not an empty
    // list with status 0.
    const ProgramRun none = runTazu({"plugins", "--plugin-dir", "/nonexistent/plugins"});
    EXPECT_EQ(none.status, 3);
    EXPECT_NE(none.err.find("/nonexistent/plugins"), std::string::npos);
}

TEST(TazuProgram, TransformWritesTheBlocksToStdout) {
    const ProgramRun run = tazu({"transform", data("twoblocks.xml")});
    EXPECT_EQ(run.status, 0) << run.err;
    // The two blocks come out in document order on one line, A1 before A2, with nothing around
    // them and a single newline at the end.
    EXPECT_EQ(run.out, "<Nutzdatenblock><NutzdatenHeader><NutzdatenTicket>A1</NutzdatenTicket></NutzdatenHeader>"
                       "<Nutzdaten/></Nutzdatenblock><Nutzdatenblock><NutzdatenHeader><NutzdatenTicket>A2"
                       "</NutzdatenTicket></NutzdatenHeader><Nutzdaten/></Nutzdatenblock>\n");
    // With --process the findings go to stderr, the XML stays alone on stdout.
    const ProgramRun processed = tazu({"transform", "--process", data("twoblocks.xml")});
    // --process changes the exit status to 1 because of the second block's finding, but standard
    // output must stay byte for byte what it was without processing, so that it can be piped on.
    EXPECT_EQ(processed.status, 1);
    EXPECT_EQ(processed.out, run.out);
    EXPECT_NE(processed.err.find("zweiter Block"), std::string::npos);
    // A document that cannot be read leaves standard output empty, so a reader of the pipe never
    // gets part of a result.
    EXPECT_EQ(tazu({"transform", data("malformed.xml")}).out, "");
}

TEST(TazuProgram, PrintHandsTheEngineToThePlugin) {
    char dir[] = "/tmp/tazu-print-XXXXXX";
    // mkdtemp writes the name it chose over the X's, so dir has to be a writable array and is used
    // as the path from here on. The assertion stops the test before paths are built from a name
    // that was not made.
    ASSERT_NE(::mkdtemp(dir), nullptr);
    const ProgramRun run = tazu({"print", data("ok.xml"), "--pdf", std::string(dir) + "/out.pdf"});
    // The test plug-in does not print: the result says so.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.out.find("result 610001863 (the operation is not offered by this data type)"), std::string::npos)
        << run.out << run.err;
    // What the case's parameters tell the plug-in when printing.
    const ProgramRun flags = tazu({"print", data("druck.xml"), "--pdf", "/tmp/out-%t.pdf", "--pdf-name-only",
                                   "--preview", "--hints", "--format", "json"});
    const std::vector<pt::ptree> e = entries(json(flags.out));
    ASSERT_EQ(e.size(), 1u) << flags.out;
    // The plug-in answers with what it was handed, which makes the options visible. "%t" arrives
    // unreplaced: the host passes the path on as typed and does not put the ticket in itself.
    EXPECT_EQ(e[0].get<std::string>("messageText"), "print=1 vorschau=1 nameonly=1 pdf=/tmp/out-%t.pdf");
    const std::vector<pt::ptree> check = entries(json(tazu({"check", "--hints", "--format", "json",
                                                            data("druck.xml")}).out));
    // The counterpart: for the same document under check the three flags are 0 and the path is
    // empty, so the values above come from the print command and not from the document.
    EXPECT_EQ(check[0].get<std::string>("messageText"), "print=0 vorschau=0 nameonly=0 pdf=");
    ::rmdir(dir);
}

TEST(TazuProgram, SchemasAreListedByFollowingTheRoot) {
    const ProgramRun list = tazu({"schema", "TestDatenart"});
    EXPECT_EQ(list.status, 0) << list.err;
    EXPECT_NE(list.out.find("root schema: testdatenart_root.xsd"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("  testdatenart_nutzdaten.xsd  "), std::string::npos);
    EXPECT_NE(list.out.find("  th000011_extern.xsd  provided by the host"), std::string::npos);
    const pt::ptree tree = json(tazu({"schema", "TestDatenart_1", "--format", "json"}).out);
    EXPECT_EQ(tree.get_child("schemas").size(), 2u);
    EXPECT_EQ(tree.get<std::string>("description"), "TestDatenart (2.0-1)");

    // The plug-in's name is accepted where the usage line says DATATYPE. Without --output the
    // schema's own text goes to standard output.
    const ProgramRun one = tazu({"schema", "testplug", "testdatenart_nutzdaten.xsd"});
    EXPECT_EQ(one.status, 0);
    EXPECT_NE(one.out.find("<xs:element name=\"Test\"/>"), std::string::npos);
    // mkstemp creates the file, so --output meets an existing, empty one and has to replace its
    // content. The descriptor is closed at once because the program opens the path by itself.
    char path[] = "/tmp/tazu-schema-XXXXXX";
    ::close(::mkstemp(path));
    EXPECT_EQ(tazu({"schema", "testplug", "testdatenart_root.xsd", "--output", path}).status, 0);
    std::ifstream in(path);
    // The extra brackets round the first iterator are needed: without them C++ reads the line as
    // the declaration of a function called written. The same form is used wherever a file is read
    // whole in these tests.
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(written.find("testdatenart_nutzdaten.xsd"), std::string::npos);
    std::remove(path);
    // Schema names are matched with their case. The same name in capitals is not found, and the
    // message repeats it as it was typed.
    const ProgramRun missing = tazu({"schema", "testplug", "TESTDATENART_ROOT.XSD"});
    EXPECT_EQ(missing.status, 3);
    EXPECT_NE(missing.err.find("no schema 'TESTDATENART_ROOT.XSD'"), std::string::npos);
    EXPECT_EQ(tazu({"schema", "Unbekannt"}).status, 3);
}

TEST(TazuProgram, SelectListsAndSettings) {
    const ProgramRun all = tazu({"selectlists", "TestDatenart"});
    EXPECT_EQ(all.status, 0);
    EXPECT_NE(all.out.find("<Feldkennung>/Test/Farbe</Feldkennung>"), std::string::npos);
    const ProgramRun one = tazu({"selectlists", "TestDatenart", "/Test/Liste"});
    // Naming one field narrows the list: /Test/Farbe, which the unfiltered call above shows, must
    // be gone.
    EXPECT_EQ(one.out.find("/Test/Farbe"), std::string::npos);
    const ProgramRun none = tazu({"selectlists", "TestDatenart", "/Test/Nichts"});
    // A field without a select list is the plug-in's answer, a result code with status 2. That
    // differs from an unknown data type, where no plug-in could be asked and the status is 3.
    EXPECT_EQ(none.status, 2);
    EXPECT_NE(none.err.find("610001008"), std::string::npos);

    const ProgramRun settings = tazu({"settings", "TestDatenart"});
    EXPECT_EQ(settings.status, 0);
    // The whole output is compared, so the order of the keys, the "key=value" form and the absence
    // of any further line are fixed as well.
    EXPECT_EQ(settings.out, "isBetaVersion=false\ndatenArt=TestDatenart\nallowPrinting=false\nmaxInputSize=1000\n");
    const pt::ptree tree = json(tazu({"settings", "TestDatenart", "--format", "json"}).out);
    EXPECT_EQ(tree.get<std::string>("maxInputSize"), "1000");
}

TEST(TazuProgram, SchemaAndSettingsSayWhatTheyDidNotDo) {
    // A key asked for is listed once; one the data type does not have is
    // named (a known key it lacks as well), and the answers it has stand.
    const ProgramRun keys = tazu({"settings", "TestDatenart", "--key", "datenArt", "--key", "nosuch", "--key", "nosuch",
                                  "--key", "validReceiver"});
    EXPECT_EQ(keys.status, 3);
    // --key adds to what is listed and does not filter it: datenArt was asked for, yet the four
    // lines are the same as without the option, and datenArt is still there once.
    EXPECT_EQ(keys.out, "isBetaVersion=false\ndatenArt=TestDatenart\nallowPrinting=false\nmaxInputSize=1000\n");
    // "nosuch" was given twice and is named once. The two messages follow the order in which the
    // keys were given.
    EXPECT_EQ(keys.err, "tazu: TestDatenart: no setting 'nosuch'\ntazu: TestDatenart: no setting 'validReceiver'\n");
    const ProgramRun known = tazu({"settings", "TestDatenart", "--key", "maxInputSize", "--format", "json"});
    // A key that is found leaves status 0 and nothing on standard error, even though it is in the
    // list anyway.
    EXPECT_EQ(known.status, 0);
    EXPECT_EQ(known.err, "");
    // --output writes one schema: without NAME nothing is listed or written.
    char path[] = "/tmp/tazu-list-XXXXXX";
    ::close(::mkstemp(path));
    // mkstemp serves here just to find a free name. The file is removed again so that its absence
    // after the run proves that the refused command created nothing.
    std::remove(path);
    const ProgramRun list = tazu({"schema", "TestDatenart", "--output", path});
    EXPECT_EQ(list.status, 64);
    EXPECT_EQ(list.err,
              "tazu: schema --output FILE writes the schema NAME: give NAME, or leave out --output for "
              "the list\nRun 'tazu help schema' for the options\n");
    EXPECT_EQ(list.out, "");
    // access returns 0 when the path exists, so any other value is the wanted one here.
    EXPECT_NE(::access(path, F_OK), 0);
}

TEST(TazuProgram, UsageErrorsAndHelp) {
    // A usage error is its one line and where to read on, never the help.
    const std::string commands = "Run 'tazu help' for the commands\n";
    // The last line of a usage error that belongs to a known command. Without a command, or with
    // an unknown one, the line is commands instead; the errors of help itself point there too.
    const auto options = [](const std::string& command) { return "Run 'tazu help " + command + "' for the options\n"; };
    // Each row is a command line and the complete standard error it must give. A known command is
    // named in the last line even if the faulty option stands before it, as in "--log-file=
    // plugins", which ends in "Run 'tazu help plugins' for the options".
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{}, "tazu: no command given\n" + commands},
        {{"frobnicate"}, "tazu: unknown command 'frobnicate'\n" + commands},
        {{"help", "frobnicate"}, "tazu: unknown command 'frobnicate'\n" + commands},
        {{"--frobnicate", "check", "a.xml"}, "tazu: unknown option '--frobnicate'\n" + commands},
        {{"check"},
         "tazu: wrong number of arguments for check\nusage: tazu check [options] FILE...\n" + options("check")},
        {{"check", "--log-level", "x", "a.xml"}, "tazu: --log-level takes 0 to 5 (5: nothing)\n" + options("check")},
        {{"check", "--test-date", "31.02.2024", "a.xml"},
         "tazu: --test-date takes a date DD.MM.YYYY, not '31.02.2024'\n" + options("check")},
        {{"check", "a.xml", "--plugin"}, "tazu: option --plugin needs a value\n" + options("check")},
        {{"check", "-", "-"}, "tazu: standard input ('-') can be read once\n" + options("check")},
        {{"print", "a.xml"}, "tazu: print needs --pdf PATH\n" + options("print")},
        {{"transform"},
         "tazu: wrong number of arguments for transform\nusage: tazu transform [options] FILE\n" +
             options("transform")},
        {{"print", "a.xml", "b.xml", "--pdf", "a.pdf"},
         "tazu: wrong number of arguments for print\nusage: tazu print [options] FILE --pdf PATH\n" + options("print")},
        {{"schema"},
         "tazu: wrong number of arguments for schema\nusage: tazu schema [options] DATATYPE [NAME]\n" +
             options("schema")},
        {{"plugins", "extra"},
         "tazu: wrong number of arguments for plugins\nusage: tazu plugins [options]\n" + options("plugins")},
        // a word the help would leave unread
        {{"help", "check", "extra"}, "tazu: help takes one COMMAND, not 'check extra'\n" + commands},
        {{"help", "help", "a", "b"}, "tazu: help takes one COMMAND, not 'help a b'\n" + commands},
        // an output file, a log file or a plug-in directory without a name
        {{"schema", "X", "N", "--output", ""}, "tazu: --output takes a file name, not ''\n" + options("schema")},
        {{"schema", "X", "--output="}, "tazu: --output takes a file name, not ''\n" + options("schema")},
        {{"check", "--log-file", "", "a.xml"}, "tazu: --log-file takes a file name, not ''\n" + options("check")},
        {{"--log-file=", "plugins"}, "tazu: --log-file takes a file name, not ''\n" + options("plugins")},
        {{"plugins", "--plugin-dir", ""}, "tazu: --plugin-dir takes a directory name, not ''\n" + options("plugins")},
        {{"settings", "X", "--plugin-dir="},
         "tazu: --plugin-dir takes a directory name, not ''\n" + options("settings")},
        // ... named after the command and an option it does not take
        {{"--output", ""}, "tazu: no command given\n" + commands},
        {{"--log-file="}, "tazu: no command given\n" + commands},
        {{"check", "--output", "", "a.xml"}, "tazu: check takes no option --output\n" + options("check")},
        {{"print", "a.xml", "--pdf", "a.pdf", "--output="},
         "tazu: print takes no option --output\n" + options("print")},
        {{"plugins", "--plugin-dir=", "--hints"}, "tazu: plugins takes no option --hints\n" + options("plugins")},
        // an option the command does not take, a value given to a flag
        {{"plugins", "--hints"}, "tazu: plugins takes no option --hints\n" + options("plugins")},
        {{"schema", "X", "--pdf", "a.pdf"}, "tazu: schema takes no option --pdf\n" + options("schema")},
        {{"check", "--output", "o", "a.xml"}, "tazu: check takes no option --output\n" + options("check")},
        {{"check", "--hints=yes", "a.xml"}, "tazu: option --hints takes no value\n" + options("check")},
        {{"check", "--no-schema=1", "a.xml"}, "tazu: option --no-schema takes no value\n" + options("check")},
        {{"help", "help", "--pdf", "a.pdf"}, "tazu: help takes no option --pdf\n" + commands},
    };
    for (const auto& c : cases) {
        // runTazu and not tazu, because the appended directory would change the cases: it would
        // become the value of the trailing --plugin, and it would be an argument in the row that
        // has none.
        const ProgramRun run = runTazu(c.args);
        const std::string what = c.args.empty() ? "(nothing)" : c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : "");
        // Usage errors are found before any document is opened. The files named in the rows are
        // not created by this test, and the status must be 64 and not the 3 of an unreadable file.
        EXPECT_EQ(run.status, 64) << what;
        EXPECT_EQ(run.err, c.err) << what;
        EXPECT_EQ(run.out, "") << what;
    }
    for (const std::string command : {"check", "transform", "print", "schema", "selectlists", "settings",
                                      "plugins"}) {
        const ProgramRun run = runTazu({command, "--help"});
        EXPECT_EQ(run.status, 0) << command;
        // rfind with position 0 can match at the very start and nowhere else, so this is a test
        // for a prefix that does not search the rest of the text.
        EXPECT_EQ(run.out.rfind("usage: tazu " + command, 0), 0u) << run.out;
        // None for check, too many for the others: the usage line is the help's.
        const ProgramRun wrong = runTazu(command == "check" ? std::vector<std::string>{command}
                                                            : std::vector<std::string>{command, "a", "b", "c"});
        // The first line of the help with its newline, so that it can be put into the expected
        // message. This ties the usage line of the error to the one in the help, and the two
        // cannot drift apart unnoticed.
        const std::string usage = run.out.substr(0, run.out.find('\n') + 1);
        EXPECT_EQ(wrong.err, "tazu: wrong number of arguments for " + command + "\n" + usage + options(command))
            << command;
    }
    // A file that cannot be read is named once.
    const ProgramRun dash = runTazu({kPlugins, "check", "--", "-x"});
    EXPECT_EQ(dash.status, 3);
    EXPECT_EQ(dash.err, "tazu: -x: cannot read the file: No such file or directory\n");
    EXPECT_EQ(dash.out, "-x: result -1 (not processed)\n  reason: cannot read the file: No such file or directory\n");
    // The second argument of runTazu is what the program gets as standard input. With "/" that is
    // a directory, on which a read fails, and so gives the message for "-" a system reason without
    // any special setup.
    const ProgramRun folder = runTazu({"check", kPlugins, "-"}, "/");
    EXPECT_EQ(folder.status, 3);
    EXPECT_EQ(folder.err, "tazu: -: cannot read standard input: Is a directory\n");
    EXPECT_EQ(runTazu({"--help"}).status, 0);
    const ProgramRun help = runTazu({"help", "check"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, runTazu({"check", "--help"}).out);
    EXPECT_NE(runTazu({"help"}).out.find("help [COMMAND]"), std::string::npos);
    const ProgramRun helpHelp = runTazu({"help", "help"});
    EXPECT_EQ(helpHelp.status, 0) << helpHelp.err;
    // help has no page of its own, so asking for help on help must give the general one and not an
    // error.
    EXPECT_EQ(helpHelp.out, runTazu({"help"}).out);
    const ProgramRun version = runTazu({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("tazu ", 0), 0u) << version.out;
    // The runtime's debug messages need their levels: the help says so.
    EXPECT_NE(runTazu({"check", "--help"}).out.find("also sets the log level to 0"), std::string::npos);
}

namespace {

// The text with every run of white space as one blank, so that a sentence
// is found however the help wraps it.
std::string oneLine(const std::string& text) {
    // For example "a\n   b" becomes "a b". Blanks at the start are dropped, since out is still
    // empty; a run at the end leaves one blank. Just spaces and line feeds count as blank, which
    // are what the help wraps and indents with.
    std::string out;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n';
        if (!blank || (!out.empty() && out.back() != ' ')) out += blank ? ' ' : c;
    }
    return out;
}

}  // namespace

TEST(TazuProgram, TheHelpDescribesThePrintOptionsAsTheyBehave) {
    const std::string print = oneLine(runTazu({"help", "print"}).out);
    // Each sentence must appear in one piece. The help is joined into one line first, so the
    // literals need a single blank where the help breaks or indents, and a change in the wording
    // of the help has to be made here as well.
    for (const char* sentence : {
             "the PDF's path, taken as given. Only a request of several data blocks puts each block's ticket in "
             "place of \"%t\"",
             "neither data type that prints takes several, so \"%t\" stays in the name as it is",
             "name each PDF after its block's ticket alone, without an extension, in the current folder "
             "(\"Uebertragungsprotokoll\" when the ticket is empty); --pdf is still required, but its path is not "
             "used",
             "A PDF that cannot be created or written (--pdf names a folder that does not exist) is the plug-in's "
             "result 610501004: the document is refused, exit 2.",
             "At PATH, a regular file or none is replaced whole by a new file, so other hard links to it keep the "
             "old content (a temporary file in the same folder, then a rename; nothing is left behind on failure or "
             "on any signal that ends tazu but SIGKILL; the old file's owner and group are kept where tazu may set them, and its "
             "permissions, set-user-ID and set-group-ID only with both); a file tazu may not write is refused. A "
             "symbolic link, or a chain of them, is followed, and the file it names is replaced the same way in its "
             "own folder; the link stays, and a target that does not exist yet is created where its folder exists; "
             "a link in a sticky, world-writable folder (/tmp) that belongs to neither the user nor the folder's "
             "owner is not followed. /dev/stdout, /dev/stderr, /dev/fd/N and /proc/self/fd/N are written into the "
             "descriptor as it was opened (after \">>\" the file keeps what it held). Anything else that is not a "
             "directory (a FIFO, a character device) is opened and written into directly; a socket cannot be "
             "opened, and a FIFO whose reader stops early is a failed write. A directory, a socket, a folder that "
             "cannot be written, or such a link is refused with the reason (610501004, exit 2). The path is resolved "
             "once, part by part, and written through what was found: nothing another user puts there meanwhile is "
             "followed. A link that stands for a folder on the way is under the same rule for sticky, world-writable "
             "folders as the last one, and another user's FIFO or file in such a folder is refused as such a link "
             "is. /dev/fd/N reaches only the descriptors tazu was started with. A FIFO waits for its reader. A "
             "replaced file keeps its extended attributes and ACL and never gets wider permissions than it had; a "
             "file whose folder takes no temporary file is written in place. The log file is appended to where it "
             "stands, under the same rules. No output is written over a document being read, whatever name it was "
             "made with: a --pdf PATH or --log-file FILE that is the document itself (after links) is refused before "
             "anything is written, exit 3, and a PDF named after its ticket that would be is refused when it is "
             "written (610501004, exit 2). A --pdf PATH and --log-file FILE that are one file are refused before "
             "anything is written, exit 3. Where --pdf is standard output (/dev/stdout, or the file standard output "
             "goes to), the report goes to standard error, so that standard output holds the PDF alone.",
             "--log-file FILE plug-in messages also to FILE, appended where it stands (links followed as for an "
             "output file; a new one gets 0666 less the umask); a write that fails is named once on stderr, and the "
             "result stands",
         })
        EXPECT_NE(print.find(sentence), std::string::npos) << sentence << "\n" << print;
    const std::string schema = oneLine(runTazu({"help", "schema"}).out);
    // The schema help shares its paragraph on output files with print, but with its own outcome:
    // exit 3 and no plug-in result code. These pieces cover the places where the two texts differ.
    EXPECT_NE(schema.find("A NAME the data type does not have, or an --output FILE that cannot be written, is exit 3. "
                          "At FILE, a regular file or none is replaced whole"),
              std::string::npos)
        << schema;
    EXPECT_NE(schema.find("a folder that cannot be written, or such a link is refused with the reason (exit 3). "
                          "The path is resolved once, part by part,"),
              std::string::npos)
        << schema;
    EXPECT_NE(schema.find("The log file is appended to where it stands, under the same rules. An --output FILE and a "
                          "--log-file FILE that are one file are refused before anything is written, exit 3."),
              std::string::npos)
        << schema;
    // The program's help and every document command's tell the exit status
    // in the words of one paragraph.
    const std::string exitStatus =
        "Exit status: 0 valid (hints allowed), 1 check errors, 2 document refused (a fatal result code of the "
        "plug-in; a document that is empty, not well-formed or not a transfer document; not valid against the "
        "schemas), 3 the tool could not run (unreadable file, no plug-in, plug-in directory missing, schemas that "
        "do not load, a schema NAME or "
        "settings --key the data type does not have, a schema --output file that cannot be written, standard "
        "output not writable), 64 usage error; with several documents the highest.";
    EXPECT_NE(oneLine(runTazu({"help"}).out).find(exitStatus), std::string::npos);
    // A document command's own options, then its document options under
    // their heading, the exit status, and the options of every command.
    for (const std::string command : {"check", "transform", "print"}) {
        // Kept with its line breaks, because the headings searched for below are recognised by the
        // newline in front of them.
        const std::string help = runTazu({"help", command}).out;
        // check has no options of its own ahead of the document options, so the start of the text
        // stands in for them. For the other two the first own option marks the place.
        const std::size_t own = command == "check" ? 0 : help.find(command == "print" ? "  --template" : "  --process");
        const std::size_t documents = help.find("\nDocument options:\n  --plugin NAME");
        const std::size_t exit = help.find("\nExit status:");
        const std::size_t common = help.find("\nOptions of every command:\n");
        EXPECT_NE(own, std::string::npos) << command;
        // The offsets must rise in the order of the sections: own options, document options, exit
        // status, common options. find returns npos, the largest value, where nothing matches, so
        // a missing document heading fails in the comparison after this one.
        EXPECT_LT(own, documents) << help;
        EXPECT_LT(documents, exit) << help;
        EXPECT_LT(exit, common) << help;
        EXPECT_NE(oneLine(help).find(exitStatus), std::string::npos) << help;
    }
    // Two phrasings that must not be in the help, as they would contradict the sentences above on
    // how the path and "%t" are treated.
    EXPECT_EQ(print.find("exactly as given"), std::string::npos);
    EXPECT_EQ(print.find("\"%t\" stands for"), std::string::npos);
    const std::string check = oneLine(runTazu({"help", "check"}).out);
    for (const char* sentence : {
             "below the payload's root element for fundsplug (/FB[2]/Allgemein/Steuernummer, the tax number of the "
             "second FB), from it for yieldsplug and vaultplug (/KapEStInvStG/StNr).",
             "A path from Morvel names no field (error feldUnbekannt)",
         })
        EXPECT_NE(check.find(sentence), std::string::npos) << sentence << "\n" << check;
}

TEST(TazuProgram, PluginMessagesGoToTheLogFile) {
    char path[] = "/tmp/tazu-log-XXXXXX";
    ::close(::mkstemp(path));
    const ProgramRun run = tazu({"check", "--log-level", "2", "--log-file", path, data("ok.xml")});
    EXPECT_EQ(run.status, 0);
    std::ifstream in(path);
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A line in the log file starts with the message's level in square brackets. The level has to
    // be asked for: this note has level 2, and the last check of the test shows that it is not on
    // standard error by default.
    EXPECT_NE(log.find("[2] testplug  Lese DatenTeil..."), std::string::npos) << log;
    std::remove(path);
    // At the default level the plug-in's notes stay out of stderr.
    EXPECT_EQ(tazu({"check", data("ok.xml")}).err, "");
}

TEST(TazuProgram, AFatalResultNamesItsReasonInTextAndJson) {
    const ProgramRun text = tazu({"check", data("fatal.xml")});
    EXPECT_EQ(text.status, 2);
    EXPECT_NE(text.out.find("result 610301115 (more data blocks than the allowed maximum) [testplug]"),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("  log error: testplug  Ergebnis 610301115 vorgegeben\n"), std::string::npos) << text.out;
    EXPECT_EQ(text.err, ""); // the reason is in the report, not loose on stderr
    // doc is a copy of the subtree, not a reference, since the tree that json returns is gone at
    // the end of this statement.
    const pt::ptree doc = json(tazu({"check", "--format", "json", data("fatal.xml")}).out).front().second;
    EXPECT_EQ(doc.get<std::string>("meaning"), "more data blocks than the allowed maximum");
    const pt::ptree& log = doc.get_child("log");
    ASSERT_EQ(log.size(), 1u);
    // Level 4 is what the text report above calls "log error"; the JSON gives the number.
    EXPECT_EQ(log.front().second.get<int>("level"), 4);
    EXPECT_EQ(log.front().second.get<std::string>("text"), "testplug  Ergebnis 610301115 vorgegeben");
    // From a lower level on the report has the plug-in's notes too, in order.
    const pt::ptree notes = json(tazu({"check", "--format", "json", "--log-level", "2", data("fatal.xml")}).out);
    const pt::ptree& all = notes.front().second.get_child("log");
    // With --log-level 2 the note is reported along with the error, and before it, as the plug-in
    // wrote it first. At the default level the same document had the error alone.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all.front().second.get<std::string>("text"), "testplug  Lese DatenTeil...");
}

TEST(TazuProgram, ASchemaInvalidDocumentIsRefusedWithItsErrors) {
    const ProgramRun text = tazu({"check", data("notmorvel.xml")});
    EXPECT_EQ(text.status, 2);
    EXPECT_NE(text.out.find("result -2 (refused: not valid against the schemas of the data type) [testplug]"),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("  schema error, line 2, column 55: no declaration found for element 'Anders'"),
              std::string::npos)
        << text.out;
    const pt::ptree doc = json(tazu({"check", "--format", "json", data("notmorvel.xml")}).out).front().second;
    const pt::ptree& errors = doc.get_child("schemaErrors");
    // Stops the test on an empty list, because front() below needs an element.
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front().second.get<int>("line"), 2);
    EXPECT_EQ(errors.front().second.get<int>("column"), 55);
    EXPECT_EQ(errors.front().second.get<std::string>("message"), "no declaration found for element 'Anders'");
    EXPECT_TRUE(doc.get_child("entries").empty()); // the plug-in never saw it
}

TEST(TazuProgram, TheSchemaStepRefusesAndChoosesAsTheHostsOwnRead) {
    // Each document reaches the schema step readable in its head; the rest
    // decides as it does without the schema step.
    std::ifstream in(data("ok.xml"));
    const std::string ok((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string root = "<Test version=\"1\">";
    // The offset just behind the payload's opening tag. The cases cut or extend ok.xml there, so
    // what comes before, which names the data type, stays intact and the plug-in can still be
    // chosen.
    const std::size_t behindRoot = ok.find(root) + root.size();
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"broken behind the payload root", ok.substr(0, behindRoot) + "<x></y>"},
        {"too deep in the payload", ok.substr(0, behindRoot) +
                                        [] {
                                            std::string deep;
                                            // Each turn wraps what is there in one more element,
                                            // giving 600 nested ones: more than the 512 levels the
                                            // host reads, as the test on a document too deep
                                            // shows.
                                            for (int i = 0; i < 600; ++i) deep = "<a>" + deep + "</a>";
                                            return deep;
                                        }() +
                                        ok.substr(behindRoot)},
        {"an undeclared prefix in the payload", ok.substr(0, behindRoot) + "<q:x/>" + ok.substr(behindRoot)},
        {"a header behind the payload naming another data type",
         ok.substr(0, ok.find("</Morvel>")) +
             "<TransferHeader><DatenArt>Unbekannt</DatenArt></TransferHeader></Morvel>\n"},
    };
    char path[] = "/tmp/tazu-onepass-XXXXXX";
    ::close(::mkstemp(path));
    for (const auto& [what, text] : cases) {
        // The stream is a temporary that is destroyed at the end of the statement, so the text is
        // flushed and the file closed before the program opens it. Opening it also empties what
        // the case before left there.
        std::ofstream(path, std::ios::binary) << text;
        const pt::ptree with = json(tazu({"check", "--format", "json", path}).out).front().second;
        const pt::ptree without = json(tazu({"check", "--no-schema", "--format", "json", path}).out).front().second;
        // The two runs are compared with each other and not with a fixed code: the point is that
        // the schema step must not change how such a document is refused.
        EXPECT_EQ(with.get<int>("result"), without.get<int>("result")) << what;
        EXPECT_EQ(with.get<std::string>("error"), without.get<std::string>("error")) << what;
        // The refusal has to come from reading the document. A schema error here would mean that
        // the schema step had answered first.
        EXPECT_TRUE(with.get_child("schemaErrors").empty()) << what;
    }
    std::remove(path);
}

TEST(TazuProgram, ADocumentThatIsNoTransferDocumentIsRefusedWithWhatIsMissing) {
    // The namespace is added to the documents whose root is Morvel, so that what is reported about
    // them is the missing header or data type and not the root element.
    const std::string ns = " xmlns=\"http://tazu.example/morvel/schema/v11\"";
    const std::string noPayload = ", and no payload names the data type";
    const struct {
        std::string document;
        std::string reason;
    } cases[] = {
        {"", "not a readable transfer document: the document is empty"},
        {" \n\t\r\n", "not a readable transfer document: the document is empty (white space only)"},
        {"\xEF\xBB\xBF", "not a readable transfer document: the document is empty (a byte order mark only)"},
        {"\xEF\xBB\xBF \r\n\t",
         "not a readable transfer document: the document is empty (a byte order mark and white space only)"},
        {"<foo/>", "not a transfer document: the root element is 'foo', not 'Morvel'"},
        {"<?xml version=\"1.0\"?><x:Anders xmlns:x=\"urn:x\"><TransferHeader/></x:Anders>",
         "not a transfer document: the root element is 'Anders', not 'Morvel'"},
        {"<Morvel" + ns + "/>", "not a transfer document: Morvel has no TransferHeader" + noPayload},
        {"<Morvel" + ns +
             "><TransferHeader><Verfahren>MorvelTest</Verfahren></TransferHeader><DatenTeil>"
             "<Nutzdatenblock><Nutzdaten/></Nutzdatenblock></DatenTeil></Morvel>",
         "not a transfer document: the TransferHeader has no DatenArt" + noPayload},
        {"<Morvel" + ns + "><TransferHeader><DatenArt> </DatenArt></TransferHeader></Morvel>",
         "not a transfer document: the TransferHeader's DatenArt is empty" + noPayload},
    };
    char path[] = "/tmp/tazu-notransfer-XXXXXX";
    ::close(::mkstemp(path));
    for (const auto& c : cases) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.document;
        // An empty string stands for "no further option". It is tested below and not passed on, as
        // an empty argument would be one more file to check.
        for (const char* schema : {"", "--no-schema"}) {
            SCOPED_TRACE(c.document + " " + schema);
            std::vector<std::string> args = {"check", path};
            if (*schema) args.push_back(schema);
            const ProgramRun text = tazu(args);
            EXPECT_EQ(text.status, 2);
            // The whole output is compared. The result line ends without a plug-in name in square
            // brackets, because none was chosen for a document that names no data type; the JSON
            // check below wants the "plugin" key absent for the same reason.
            EXPECT_EQ(text.out, std::string(path) +
                                    ": result 610301006 (the transfer document or a payload cannot "
                                    "be read)\n  reason: " +
                                    c.reason + "\n");
            EXPECT_EQ(text.err, "");
        }
        // Standard input is read as a file is.
        const ProgramRun piped = runTazu({"check", kPlugins, "-"}, path);
        EXPECT_EQ(piped.status, 2) << c.document;
        EXPECT_EQ(piped.out, "-: result 610301006 (the transfer document or a payload cannot be read)\n  reason: " +
                                 c.reason + "\n");
        const pt::ptree doc = json(tazu({"check", "--format", "json", path}).out).front().second;
        EXPECT_EQ(doc.get<int>("result"), 610301006);
        EXPECT_EQ(doc.get<std::string>("error"), c.reason);
        EXPECT_EQ(doc.count("plugin"), 0u);
    }
    // A plug-in named on the command line takes it all the same: its
    // schemas refuse it, or without them the plug-in itself.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "<foo/>";
    EXPECT_EQ(
        json(tazu({"check", "--format", "json", "--plugin", "testplug", path}).out).front().second.get<int>("result"),
        -2);
    // A print and a transformation read the document as the check does.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "\xEF\xBB\xBF\n";
    // The reason is cut off before its end so that one string serves the print and the
    // transformation. The document is a byte order mark and a newline, whose full reason goes on
    // with "and white space only)".
    const std::string reason = "reason: not a readable transfer document: the document is empty (a byte order mark";
    const ProgramRun print = tazu({"print", path, "--pdf", std::string(path) + ".pdf"});
    EXPECT_EQ(print.status, 2);
    EXPECT_NE(print.out.find(reason), std::string::npos) << print.out;
    // A refused document must not leave a PDF behind, not even an empty one.
    EXPECT_NE(::access((std::string(path) + ".pdf").c_str(), F_OK), 0);
    const ProgramRun transform = runTazu({"transform", kPlugins, "-"}, path);
    EXPECT_EQ(transform.status, 2);
    EXPECT_EQ(transform.out, "");
    // For a transformation the reason is looked for on standard error, because standard output is
    // kept for the XML and must be empty here.
    EXPECT_NE(transform.err.find(reason), std::string::npos) << transform.err;
    std::remove(path);
    // Standard input with nothing on it is an empty document too.
    const ProgramRun empty = tazu({"check", "-"});
    EXPECT_EQ(empty.status, 2);
    EXPECT_EQ(empty.out,
              "-: result 610301006 (the transfer document or a payload cannot be read)\n"
              "  reason: not a readable transfer document: the document is empty\n");
}

TEST(TazuProgram, StandardInputAndFilesThatCannotBeRead) {
    // "-" reads standard input.
    const std::string command =
        std::string("'") + TAZU_PROGRAM + "' check " + kPlugins + " - < '" + data("errors.xml") + "' > /dev/null";
    // std::system returns a wait status with the exit code in the second byte, so a program that
    // ends with 1 gives 256, and 256 >> 8 is 1. The shell is used to have "-" fed by a real
    // redirection.
    EXPECT_EQ(std::system(command.c_str()) >> 8, 1);
    // The system's reason for a file that cannot be read.
    char dir[] = "/tmp/tazu-perm-XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    const std::string locked = std::string(dir) + "/locked.xml";
    {
        std::ifstream ok(data("ok.xml"));
        std::ofstream(locked) << ok.rdbuf();
    }
    ::chmod(locked.c_str(), 0);
    const ProgramRun run = tazu({"check", locked});
    // The superuser may read a file without any permission bits, so under root the document is
    // simply checked and valid, and the message about the permission cannot be expected.
    const bool root = ::geteuid() == 0;  // root reads it all the same
    EXPECT_EQ(run.status, root ? 0 : 3);
    if (!root) {
        EXPECT_NE(run.err.find(locked + ": cannot read the file: Permission denied"), std::string::npos) << run.err;
    }
    // A directory given as a document must be reported with the system's reason too, and not be
    // taken for an empty document.
    const ProgramRun directory = tazu({"check", dir});
    EXPECT_NE(directory.err.find(std::string(dir) + ": cannot read the file: Is a directory"), std::string::npos)
        << directory.err;
    std::remove(locked.c_str());
    ::rmdir(dir);
}

TEST(TazuProgram, AFailedWriteToStandardOutputIsAnError) {
    const std::string command =
        std::string("'") + TAZU_PROGRAM + "' check " + kPlugins + " '" + data("ok.xml") + "' > /dev/full 2>/dev/null";
    // On Linux a write to /dev/full fails for want of space. The document is valid, so 3 can come
    // just from the lost report: a caller must not take an incomplete output for a success.
    EXPECT_EQ(std::system(command.c_str()) >> 8, 3);
}

TEST(TazuProgram, SchemaOutputReplacesTheFileWholeOrNotAtAll) {
    char dir[] = "/tmp/tazu-out-XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    const std::string path = std::string(dir) + "/root.xsd";
    // The file exists with other content beforehand, so the run has to replace it and not merely
    // create it.
    std::ofstream(path) << "old";
    EXPECT_EQ(tazu({"schema", "testplug", "testdatenart_root.xsd", "--output", path}).status, 0);
    std::ifstream in(path);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(written.find("testdatenart_nutzdaten.xsd"), std::string::npos);
    // A write that cannot be done (the target is a directory) leaves no
    // temporary file behind.
    const std::string sub = std::string(dir) + "/sub";
    ::mkdir(sub.c_str(), 0755);
    // The target is an existing directory, which a file cannot take the place of. The message
    // names the target as it was given, not a temporary name.
    const ProgramRun failed = tazu({"schema", "testplug", "testdatenart_root.xsd", "--output", sub});
    EXPECT_EQ(failed.status, 3);
    EXPECT_NE(failed.err.find("cannot replace " + sub + ": Is a directory"), std::string::npos) << failed.err;
    int entries = 0;
    if (DIR* d = ::opendir(dir)) {
        while (const dirent* e = ::readdir(d))
            entries += e->d_name[0] != '.';
        ::closedir(d);
    }
    EXPECT_EQ(entries, 2); // root.xsd and sub
    ::rmdir(sub.c_str());
    std::remove(path.c_str());
    ::rmdir(dir);
}

namespace {

// Puts the attributes into the root tag right behind its namespace, leaving the rest of the
// document as it is. The file must contain the tag in exactly this spelling: otherwise find
// returns npos and replace throws std::out_of_range, which fails the test.
std::string withRootAttributes(const std::string& file, const std::string& attributes) {
    std::ifstream in(data(file));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string root = "<Morvel xmlns=\"http://tazu.example/morvel/schema/v11\"";
    text.replace(text.find(root), root.size(), root + " " + attributes);
    return text;
}

} // namespace

TEST(TazuProgram, NoDocumentMakesTheHostOpenWhatItNames) {
    const LoopbackListener listener;
    // Without a listening port the count of connections at the end would be zero whatever the
    // program did, so the test stops here.
    ASSERT_GT(listener.port(), 0);
    const std::string url = listener.url();
    const std::string xsi = "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" ";
    char dir[] = "/tmp/tazu-fetch-XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    const std::vector<std::pair<std::string, std::string>> documents = {
        {"schema location", xsi + "xsi:schemaLocation=\"http://tazu.example/morvel/schema/v11 " + url + "/a.xsd\""},
        {"no-namespace location", xsi + "xsi:noNamespaceSchemaLocation=\"" + url + "/b.xsd\""},
        {"file location", xsi + "xsi:schemaLocation=\"http://tazu.example/morvel/schema/v11 file:///etc/shadow\""},
        {"missing file", xsi + "xsi:schemaLocation=\"http://tazu.example/morvel/schema/v11 file:///nonexistent\""},
    };
    // Two outputs for each document, first with and then without the schema step. Document number
    // d, counted from 0, therefore has its outputs at 2*d and 2*d+1.
    std::vector<std::string> outputs;
    for (const auto& [what, attributes] : documents) {
        // The same path is used for each document on purpose: the report contains it, and the
        // outputs can be compared just because nothing but the document's content differs.
        const std::string path = std::string(dir) + "/doc.xml";
        std::ofstream(path) << withRootAttributes("ok.xml", attributes);
        for (const char* schema : {"", "--no-schema"}) {
            SCOPED_TRACE(what + " " + schema);
            std::vector<std::string> args = {"check", path};
            if (*schema)
                args.push_back(schema);
            const ProgramRun run = tazu(args);
            // A location that leads nowhere must not count against the document either: all four
            // stay valid, whatever they name.
            EXPECT_EQ(run.status, 0) << run.out << run.err;
            outputs.push_back(run.out + run.err);
        }
        std::remove(path.c_str());
    }
    EXPECT_EQ(listener.connections(), 0);
    // Whether a named file exists changes nothing in the answer.
    EXPECT_EQ(outputs[4], outputs[6]);
    ::rmdir(dir);
}

TEST(TazuProgram, ADocumentTooDeepIsRefusedWhileItIsRead) {
    char path[] = "/tmp/tazu-deep-XXXXXX";
    ::close(::mkstemp(path));
    {
        std::ofstream out(path);
        out << "<Morvel xmlns=\"http://tazu.example/morvel/schema/v11\"><TransferHeader><DatenArt>TestDatenart"
               "</DatenArt></TransferHeader>";
        // A million levels, far beyond the 512 that are read. The document is well-formed, so its
        // depth is the sole ground for refusal, and a reader that recursed through it would risk
        // its stack. The status of 2 shows that the program ended in the ordinary way.
        for (int i = 0; i < 1000000; ++i)
            out << "<a>";
        for (int i = 0; i < 1000000; ++i)
            out << "</a>";
        out << "</Morvel>";
    }
    const ProgramRun run = tazu({"check", "--format", "json", path});
    EXPECT_EQ(run.status, 2);
    const pt::ptree doc = json(run.out).front().second;
    EXPECT_EQ(doc.get<int>("result"), 610301006);
    EXPECT_EQ(doc.get<std::string>("error"), "not a readable transfer document: elements nested deeper than 512 "
                                             "levels (the host reads at most 512)");
    std::remove(path);
}

// A run refused before any document is processed answers in the chosen
// format: its line on stderr, and with --format json the report of each
// document as one the host could not process, where the command's report
// goes; nothing is written.
TEST(TazuProgram, RefusalsBeforeTheRunAnswerInTheChosenFormat) {
    char dir[] = "/tmp/tazu-refusal-XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    const std::string at = dir;
    const std::string doc = at + "/doc.xml", other = at + "/other.xml", log = at + "/log";
    // Replaces each "@" by the test's folder, whose name is not known when the table is written:
    // "@/log" becomes "/tmp/tazu-refusal-" with the chosen letters and "/log". The folder's name
    // has no "@" itself, so the search can go on right behind the place.
    const auto inFolder = [&at](std::string text) {
        for (std::size_t i = text.find('@'); i != std::string::npos; i = text.find('@', i + 1)) text.replace(i, 1, at);
        return text;
    };
    // One row for each kind of refusal before the run. The same error text is expected on standard
    // error and as the "error" of each document in the JSON report.
    const struct {
        const char* what;
        std::vector<std::string> args;   // "@" for the test's folder
        std::vector<std::string> files;  // as the report names them
        std::string error;
        // Set where standard output belongs to something else: the XML of a transformation, or a
        // PDF sent to /dev/stdout. The report then follows the message on standard error.
        bool onStderr = false;  // the command's report goes to stderr
        // The name of a file in the test's folder that becomes standard input; null stands for
        // /dev/null.
        const char* input = nullptr;
    } cases[] = {
        {"a log file that is the document",
         {"check", "@/doc.xml", "--log-file", "@/doc.xml"},
         {"@/doc.xml"},
         "--log-file @/doc.xml is a document it reads, which is not written over"},
        {"a log file that is the document on standard input",
         {"check", "-", "--log-file", "/dev/stdin"},
         {"-"},
         "--log-file /dev/stdin is the document on standard input, which is not written over",
         false,
         "doc.xml"},
        {"a log file that cannot be opened",
         {"check", "@/doc.xml", "@/other.xml", "--log-file", "@/none/log"},
         {"@/doc.xml", "@/other.xml"},
         "cannot open log file @/none/log: No such file or directory"},
        {"a PDF that is the document",
         {"print", "@/doc.xml", "--pdf", "@/doc.xml"},
         {"@/doc.xml"},
         "--pdf @/doc.xml is a document it reads, which is not written over"},
        {"a PDF and a log that are one file",
         {"print", "@/doc.xml", "--pdf", "@/log", "--log-file", "@/log"},
         {"@/doc.xml"},
         "--pdf @/log and --log-file @/log are one file, which cannot take both outputs"},
        {"a PDF on standard output and a log that is the document",
         {"print", "@/doc.xml", "--pdf", "/dev/stdout", "--log-file", "@/doc.xml"},
         {"@/doc.xml"},
         "--log-file @/doc.xml is a document it reads, which is not written over",
         true},
        {"a transformation's log that is the document",
         {"transform", "@/doc.xml", "--log-file", "@/doc.xml"},
         {"@/doc.xml"},
         "--log-file @/doc.xml is a document it reads, which is not written over",
         true},
        {"a plug-in directory that cannot be read",
         {"check", "@/doc.xml", "--plugin-dir", "@/none"},
         {"@/doc.xml"},
         "cannot read plug-in directory @/none: No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The files are written anew for each row, so that a row in which one was overwritten
            // cannot spoil the next.
            std::ifstream ok(data("ok.xml"));
            std::ofstream(doc, std::ios::trunc) << ok.rdbuf();
        }
        { std::ofstream(other, std::ios::trunc) << "<other/>"; }
        { std::ofstream(log, std::ios::trunc) << "[2] earlier\n"; }
        std::ifstream in(doc);
        const std::string before((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The plug-in directory comes first and is part of each row. The row with an unreadable
        // directory thus names two, and the one that cannot be read is enough to refuse the run.
        std::vector<std::string> args = {kPlugins};
        for (const std::string& a : c.args) args.push_back(inFolder(a));
        const std::string line = "tazu: " + inFolder(c.error) + "\n";
        const std::string input = c.input ? at + "/" + c.input : std::string("/dev/null");
        const ProgramRun text = runTazu(args, input);
        EXPECT_EQ(text.status, 3);
        EXPECT_EQ(text.err, line);
        // In text form the message on standard error is the whole answer; no report follows on
        // either stream.
        EXPECT_EQ(text.out, "");

        args.insert(args.end(), {"--format", "json"});
        const ProgramRun run = runTazu(args, input);
        EXPECT_EQ(run.status, 3);
        // Has to stop the test: once the start of standard error equals the line, it is at least
        // that long, and the substr(line.size()) calls below cannot throw.
        ASSERT_EQ(run.err.substr(0, line.size()), line) << run.err;
        const std::string report = c.onStderr ? run.err.substr(line.size()) : run.out;
        // The stream that does not carry the report must have nothing more on it: standard output
        // is empty, or standard error ends with the message.
        EXPECT_EQ(c.onStderr ? run.out : run.err.substr(line.size()), "");
        const pt::ptree docs = json(report);
        ASSERT_EQ(docs.size(), c.files.size()) << report;
        std::size_t i = 0;
        for (const auto& [key, d] : docs) {
            EXPECT_EQ(d.get<std::string>("file"), inFolder(c.files[i++]));
            EXPECT_EQ(d.get<int>("result"), -1);
            EXPECT_EQ(d.get<std::string>("meaning"), "not processed");
            EXPECT_EQ(d.get<std::string>("error"), inFolder(c.error));
            EXPECT_EQ(d.count("plugin"), 0u);
            // These keys must be present though there is nothing in them, as get_child throws on a
            // missing key. A consumer finds the same shape as in the report of a document that was
            // processed.
            for (const char* empty : {"schemaErrors", "log", "entries", "header"})
                EXPECT_TRUE(d.get_child(empty).empty()) << empty;
        }
        // The document is read again and compared with its content from before both runs, which
        // shows that it was neither overwritten nor appended to.
        std::ifstream after(doc);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>()), before);
        std::ifstream kept(log);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>()),
                  "[2] earlier\n");
    }
    std::remove(doc.c_str());
    std::remove(other.c_str());
    std::remove(log.c_str());
    ::rmdir(dir);
}

// A log file that cannot be written is named once on stderr; the result
// and its exit status stand.
TEST(TazuProgram, ALogFileThatCannotBeWrittenIsNamedOnce) {
    const ProgramRun run = tazu({"check", "--log-level", "2", "--log-file", "/dev/full", data("ok.xml")});
    // The log file is a side output, so failing to write it does not touch the status. Standard
    // output that cannot be written, in contrast, is status 3 for the same document.
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "tazu: cannot write /dev/full: No space left on device\n");
    EXPECT_EQ(run.out.rfind(data("ok.xml") + ": result 0 (ok) [testplug]\n", 0), 0u) << run.out;
    // The same with a document that has errors: the status stays the document's 1, neither raised
    // by the failed log nor hidden by it.
    const ProgramRun errors = tazu({"check", "--log-level", "2", "--log-file", "/dev/full", data("errors.xml")});
    EXPECT_EQ(errors.status, 1);
    EXPECT_EQ(errors.err, "tazu: cannot write /dev/full: No space left on device\n");
}
