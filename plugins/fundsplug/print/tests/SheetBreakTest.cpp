// Where the fund printout breaks its sheets, read back with pdftotext sheet
// by sheet: on every sample that prints, on a designation of 3,000
// characters and on a generated fund of ten investors. No sheet ends with a
// heading, none is empty below its title, and the text is the same wherever
// the sheets break (data/textfluss.txt).
#include <gtest/gtest.h>

#include "../../bench/FondsErklaerungGenerator.h"
#include "PrintedSheets.h"
#include "ReferenceHost.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using tazu::testsupport::TextFlow;

// The heading of every table of the fund's template.
const tazu::testsupport::TableHeadings kTableHeadings = {"Zeile Bezeichnung Angabe"};

const std::string kExamples = std::string(TAZU_SOURCE_DIR) + "/examples/fundsplug";

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The sample of three investors with its designation replaced by `length`
// letters in words of four, which stands in the head of every form.
std::string designated(std::size_t length) {
    return tazu::invstg51feststellung::bench::FondsErklaerungGenerator::mitBezeichnung(
        readFile(fs::path(kExamples) / "gueltig-drei-anleger.xml"), length, true);
}

class FundSheetBreakTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("fundsplug_sheets_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        flows = tazu::testsupport::readTextFlows(std::string(TAZU_FUND_PRINT_DATA) + "/textfluss.txt");
        ASSERT_FALSE(flows.empty());
    }
    void TearDown() override { fs::remove_all(dir); }

    // Prints the file; the PDF, or an empty path when tazu printed none.
    fs::path print(const fs::path& input) {
        const fs::path pdf = dir / (input.stem().string() + ".pdf");
        const auto run = host.run("print '" + input.string() + "' --pdf '" + pdf.string() + "'");
        return run.exitStatus <= 1 && fs::exists(pdf) ? pdf : fs::path();
    }

    // The checks of one printout against its entry in the fixture.
    std::size_t expectBreaksWell(const std::string& name, const fs::path& pdf) {
        const auto it = flows.find(name);
        if (it == flows.end()) {
            ADD_FAILURE() << name << " prints but has no line in textfluss.txt";
            return 0;
        }
        return tazu::testsupport::expectSheetsBreakWell(name, pdf.string(), kTableHeadings, it->second);
    }

    fs::path write(const std::string& name, const std::string& text) {
        const fs::path file = dir / name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    const tazu::testsupport::ReferenceHost host{"fundsplug"};
    std::map<std::string, TextFlow> flows;
    fs::path dir;
};

TEST_F(FundSheetBreakTest, EverySampleThatPrintsBreaksItsSheetsWell) {
    std::vector<std::string> printed;
    for (const auto& entry : fs::directory_iterator(kExamples)) {
        if (entry.path().extension() != ".xml") {
            continue;
        }
        const fs::path pdf = print(entry.path());
        if (pdf.empty()) {
            continue;
        }
        const std::string name = entry.path().filename().string();
        printed.push_back(name);
        EXPECT_GT(expectBreaksWell(name, pdf), 1u) << name;
    }
    // The samples the fixture names all printed.
    for (const auto& [name, flow] : flows) {
        if (fs::exists(fs::path(kExamples) / name)) {
            EXPECT_NE(std::find(printed.begin(), printed.end(), name), printed.end()) << name << " did not print";
        }
    }
}

TEST_F(FundSheetBreakTest, LongDesignationGoesOnFromTheFirstSheet) {
    const std::string text = designated(3000);
    ASSERT_FALSE(text.empty());
    const fs::path pdf = print(write("bezeichnung-3000.xml", text));
    ASSERT_FALSE(pdf.empty());
    expectBreaksWell("bezeichnung-3000.xml", pdf);
    // The row of the designation begins below the title of the first sheet
    // and goes on on the second.
    const auto sheets = tazu::testsupport::printedSheets(pdf.string());
    ASSERT_GT(sheets.size(), 2u);
    const auto rowOpens = [](const tazu::testsupport::Sheet& sheet) {
        for (const auto& line : sheet) {
            if (line.text.rfind("Spezial-Investmentfonds AAAA", 0) == 0) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(rowOpens(sheets[0]));
    ASSERT_FALSE(sheets[1].empty());
    EXPECT_EQ(0u, sheets[1].front().text.rfind("AAAA AAAA", 0)) << sheets[1].front().text;
}

TEST_F(FundSheetBreakTest, GeneratedFundBreaksItsSheetsWell) {
    // Ten investors with two Anlagen ATV of 60 income rows each: headings
    // at every place of a sheet, stacked ones among them.
    const tazu::invstg51feststellung::bench::FondsGroesse groesse{10, {2}, 60};
    const fs::path pdf = print(
        write("fonds-10x2x60.xml", tazu::invstg51feststellung::bench::FondsErklaerungGenerator::dokument(groesse)));
    ASSERT_FALSE(pdf.empty());
    EXPECT_GT(expectBreaksWell("fonds-10x2x60.xml", pdf), 1000u);
}

}  // namespace
