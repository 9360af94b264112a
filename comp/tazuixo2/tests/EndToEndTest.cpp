// The probe plug-in driven by the reference host, the way a host drives a
// plug-in: load, step list, validation, findings, write-back and the
// services.
#include <gtest/gtest.h>

#include "ReferenceHost.h"

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <sstream>

namespace pt = boost::property_tree;

namespace {

using tazu::testsupport::ProgramRun;
using tazu::testsupport::runCommand;

// TAZU_SOURCE_DIR comes from the build, so the data files are found whatever directory the tests
// start in. The path goes into the command line unquoted.
std::string data(const std::string& name) {
    return std::string(TAZU_SOURCE_DIR) + "/comp/tazuixo2/tests/data/" + name;
}

// The documents go to the probe plug-in as they are: the frame is under
// test here, not the host's schema step.
ProgramRun runTazu(const std::string& args) {
    // rfind with position 0 is a starts-with test, and the blank after the word keeps it to the
    // whole command name. The two commands that read a document get the plug-in named and the
    // schema step switched off. The others, such as "settings Probe", get just the plug-in
    // directory.
    const bool document = args.rfind("check ", 0) == 0 || args.rfind("transform ", 0) == 0;
    // Standard error is dropped so that the captured output is the program's answer alone and can
    // be parsed as JSON.
    return runCommand(std::string(TAZU_PROGRAM) + " " + args + " --plugin-dir=" + TAZU_PROBE_PLUGIN_DIR +
                      (document ? " --plugin=tazuprobe --no-schema" : "") + " 2>/dev/null");
}

// The top level of the JSON holds one child per checked document, and its key is ignored. The text
// must be valid JSON with at least one child: read_json throws otherwise, and front() needs an
// element.
pt::ptree firstDocument(const std::string& json) {
    std::istringstream in(json);
    pt::ptree tree;
    pt::read_json(in, tree);
    return tree.front().second;
}

} // namespace

TEST(EndToEnd, EveryCheckAnswersItsCodeThroughTheHost) {
    struct Case {
        std::string file;
        int result;
    };
    // Three groups: documents that pass, documents with findings (610001002), and documents
    // answered with some other code. 610001003 is not in this table; the partial validation test
    // below reaches it.
    const Case cases[] = {
        {"ok.xml", 0},
        {"three-blocks.xml", 0},
        {"receiver-blanks.xml", 0},
        {"zusatz-nine.xml", 0},
        {"findings.xml", 610001002},
        {"empty-context.xml", 610001002},
        {"four-blocks.xml", 610301115},
        {"repeated-ticket.xml", 610001865},
        {"wrong-receiver.xml", 610001869},
        {"inserted-field.xml", 610301106},
        {"two-nutzdaten.xml", 610301109},
        {"zusatz-reserved.xml", 610301006},
        {"zusatz-ten.xml", 610301200},
        {"tolk-id.xml", 610301170},
    };
    for (const Case& c : cases) {
        const ProgramRun run = runTazu("check --hints --format json " + data(c.file));
        // An assertion, because read_json would throw on empty text and hide which file was being
        // checked.
        ASSERT_FALSE(run.output.empty()) << c.file;
        const pt::ptree doc = firstDocument(run.output);
        EXPECT_EQ(doc.get<int>("result"), c.result) << c.file;
        // The exit status folds the codes into three classes: 0 and 610001003 give 0, 610001002
        // gives 1, anything else gives 2. So findings.xml expects 1 and four-blocks.xml, with
        // 610301115, expects 2.
        EXPECT_EQ(run.exitStatus, c.result == 0 || c.result == 610001003 ? 0 : c.result == 610001002 ? 1 : 2) << c.file;
    }
}

TEST(EndToEnd, FindingsCarryPathIndexesIdsAndTextAndTheHeaderIsEnriched) {
    const ProgramRun run = runTazu("check --hints --format json " + data("findings.xml"));
    const pt::ptree doc = firstDocument(run.output);
    ASSERT_EQ(doc.get<int>("result"), 610001002);
    std::vector<pt::ptree> entries;
    for (const auto& e : doc.get_child("entries"))
        entries.push_back(e.second);
    // The checks below index entries 0 to 2, so a wrong count has to end the test here.
    ASSERT_EQ(entries.size(), 3u) << run.output;
    EXPECT_EQ(entries[0].get<std::string>("messageId"), "mandatoryField");
    EXPECT_EQ(entries[1].get<std::string>("kind"), "error");
    EXPECT_EQ(entries[1].get<std::string>("ticket"), "T1");
    // The field path carries an index on each step, here the second Anleger, while the rule id
    // below is a plain path without indexes.
    EXPECT_EQ(entries[1].get<std::string>("fieldPath"), "/Probe[1]/Anleger[2]/Nr[1]");
    EXPECT_EQ(entries[1].get<std::string>("ruleId"), "/Probe/Anleger/AnlegerNr");
    EXPECT_EQ(entries[1].get<std::string>("messageId"), "1000100a");
    EXPECT_EQ(entries[1].get<std::string>("messageText"), "Zum Anleger fehlt die Nummer.");
    EXPECT_EQ(entries[2].get<std::string>("kind"), "hint");
    EXPECT_EQ(entries[2].get<std::string>("messageText"), "Die Bemerkung wird nicht ausgewertet.");
    // Check errors do not stop the list: the receiver enrichment still ran.
    EXPECT_EQ(doc.get<std::string>("header.receiverId"), "L");
    EXPECT_EQ(doc.get<std::string>("header.receiver"), "BY");

    // A fatal code stops the list before the enrichment.
    const pt::ptree fatal = firstDocument(runTazu("check --format json " + data("inserted-field.xml")).output);
    // get_child throws if the key is missing, so this needs a header that is present and has no
    // children.
    EXPECT_TRUE(fatal.get_child("header").empty());
}

TEST(EndToEnd, TransformSchemaSelectListsAndSettingsAnswer) {
    const ProgramRun transform = runTazu("transform " + data("zusatz-nine.xml"));
    EXPECT_EQ(transform.exitStatus, 0);
    EXPECT_NE(transform.output.find("<NutzdatenTicket>T1</NutzdatenTicket>"), std::string::npos);
    EXPECT_NE(transform.output.find("<Name>Fonds A</Name>"), std::string::npos);

    const ProgramRun schema = runTazu("schema Probe probe-1.xsd");
    EXPECT_EQ(schema.exitStatus, 0);
    EXPECT_NE(schema.output.find("<xs:schema"), std::string::npos);

    const ProgramRun settings = runTazu("settings Probe");
    EXPECT_EQ(settings.exitStatus, 0);
    // Position 0 means that the output starts with the beta flag, matching the place SettingsList
    // gives it in its pairs.
    EXPECT_EQ(settings.output.find("isBetaVersion=false"), 0u);
    // This goes with the first test, where three-blocks.xml passes and four-blocks.xml is answered
    // with 610301115.
    EXPECT_NE(settings.output.find("allowMultipleData=3"), std::string::npos);

    const ProgramRun lists = runTazu("selectlists Probe");
    EXPECT_EQ(lists.exitStatus, 0);
    EXPECT_NE(lists.output.find("<Feldkennung>/Probe/Anleger/Rechtsform</Feldkennung>"), std::string::npos) << lists.output;
}

TEST(EndToEnd, PartialValidationRunsOnlyTheRulesOfTheNamedFields) {
    struct Case {
        std::string feld;
        int result;
        std::string meldungsId;
    };
    // findings.xml yields three entries in a full check. Naming one field cuts them to one: the
    // first case leaves a hint, so the code drops to 610001003; the second leaves an error and
    // keeps 610001002.
    const Case cases[] = {
        {"/Probe[1]/Allgemein[1]/Bemerkung[1]", 610001003, "1000200"},
        // A container names its fields; the rule reports once.
        {"/Probe[1]/Anleger[2]", 610001002, "1000100a"},
    };
    for (const Case& c : cases) {
        // The single quotes keep the shell from reading the square brackets of the path as a file
        // name pattern.
        const ProgramRun run = runTazu("check --hints --format json --partial-field '" + c.feld + "' " + data("findings.xml"));
        const pt::ptree doc = firstDocument(run.output);
        EXPECT_EQ(doc.get<int>("result"), c.result) << c.feld << "\n" << run.output;
        // Exactly one entry is required before front() is used on the next line.
        ASSERT_EQ(doc.get_child("entries").size(), 1u) << c.feld << "\n" << run.output;
        EXPECT_EQ(doc.get_child("entries").front().second.get<std::string>("messageId"), c.meldungsId);
        // The mandatory-field rule of Name is not among the named fields.
        for (const auto& e : doc.get_child("entries"))
            EXPECT_NE(e.second.get<std::string>("messageId"), "mandatoryField") << c.feld;
    }
}
