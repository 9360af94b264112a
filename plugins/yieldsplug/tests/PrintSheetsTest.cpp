// Where the printout of the samples breaks its sheets, read back with
// pdftotext sheet by sheet: no sheet ends with a heading, none is empty
// below its title, and the text is the one of data/textfluss.txt.
#include <gtest/gtest.h>

#include "PrintedSheets.h"
#include "ReferenceHost.h"

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

const std::string kSamples = std::string(TAZU_SOURCE_DIR) + "/examples/yieldsplug";
const std::string kFlows = std::string(TAZU_SOURCE_DIR) + "/plugins/yieldsplug/tests/data/textfluss.txt";

TEST(KapEStPrintSheets, EverySampleThatPrintsBreaksItsSheetsWell) {
    const fs::path dir = fs::temp_directory_path() / ("yieldsplug_sheets_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const auto flows = tazu::testsupport::readTextFlows(kFlows);
    ASSERT_FALSE(flows.empty());
    const tazu::testsupport::ReferenceHost host;
    std::size_t printed = 0;
    for (const auto& entry : fs::directory_iterator(kSamples)) {
        if (entry.path().extension() != ".xml") {
            continue;
        }
        const std::string name = entry.path().filename().string();
        const fs::path pdf = dir / (entry.path().stem().string() + ".pdf");
        const auto run = host.run("print '" + entry.path().string() + "' --pdf '" + pdf.string() + "'");
        if (run.exitStatus > 1 || !fs::exists(pdf)) {
            EXPECT_EQ(0u, flows.count(name)) << name << " did not print";
            continue;
        }
        ++printed;
        const auto it = flows.find(name);
        if (it == flows.end()) {
            ADD_FAILURE() << name << " prints but has no line in textfluss.txt";
            continue;
        }
        tazu::testsupport::expectSheetsBreakWell(name, pdf.string(), {}, it->second);
    }
    EXPECT_EQ(flows.size(), printed);
    fs::remove_all(dir);
}

}  // namespace
