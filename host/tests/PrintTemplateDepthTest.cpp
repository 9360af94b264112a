// A print template of one's own (--template FILE) that nests too deep,
// through the built program: the yields template with blocks nested one
// in another inside its form. Nested within the bound it prints; nested
// far beyond it, 30,000 or a million levels, it is refused as the engine
// refuses an unreadable template (exit 2), the engine's line naming the
// file and the bound; no signal, and no PDF.
#include "OutputPathSupport.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <fstream>

using namespace outputpath;

namespace {

struct Depth {
    const char* name;
    std::size_t blocks;  // nested inside the form, at the template's fourth level
    bool refused;
};

void PrintTo(const Depth& depth, std::ostream* out) {
    *out << depth.name;
}

// The yields template with `blocks` empty blocks, one in another, at the
// start of its form.
std::string deepTemplate(std::size_t blocks) {
    std::string text =
        readFile(std::string(TAZU_SOURCE_DIR) + "/resources/yieldsplug/2024_kapestinvstg_jahresvers.xml");
    const std::size_t form = text.find('>', text.find("<vordruck "));
    if (form == std::string::npos) return std::string();
    std::string nested;
    nested.reserve(blocks * 26);
    for (std::size_t i = 0; i < blocks; ++i) nested += "<block kontext=\"\">";
    for (std::size_t i = 0; i < blocks; ++i) nested += "</block>";
    return text.insert(form + 1, nested);
}

class PrintTemplateDepthTest : public ::testing::TestWithParam<Depth> {
protected:
    void SetUp() override {
        char made[] = "/tmp/tazu-depth-XXXXXX";
        ASSERT_NE(::mkdtemp(made), nullptr);
        folder_ = made;
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

TEST_P(PrintTemplateDepthTest, PrintsWithinTheBoundAndRefusesDeeper) {
    const Depth& depth = GetParam();
    if (!hasPlugin("yieldsplug")) GTEST_SKIP() << "yieldsplug is not built";
    const std::string templ = (folder_ / "tief.xml").string();
    const std::string text = deepTemplate(depth.blocks);
    ASSERT_FALSE(text.empty());
    std::ofstream(templ, std::ios::binary) << text;
    const fs::path pdfFolder = folder_ / "out";
    fs::create_directory(pdfFolder);
    const std::string pdf = (pdfFolder / "out.pdf").string();

    const ProgramRun run = runTazu({"print", kPrintDocument, "--pdf", pdf, "--template", templ, kPrintPlugins});

    EXPECT_EQ(run.signal, 0);
    if (!depth.refused) {
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_EQ(contents(pdfFolder), std::set<std::string>{"out.pdf"});
        return;
    }
    EXPECT_EQ(run.status, 2) << run.out << run.err;
    EXPECT_NE(run.out.find(": result 610501001 "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("  log error: print engine: tazuprint Druckvorlage " + templ +
                           " ist tiefer als 256 Ebenen verschachtelt (Zeile "),
              std::string::npos)
        << run.out;
    EXPECT_TRUE(contents(pdfFolder).empty());
}

INSTANTIATE_TEST_SUITE_P(Depths, PrintTemplateDepthTest,
                         ::testing::Values(Depth{"withinTheBound", 250, false}, Depth{"thirtyThousand", 30000, true},
                                           Depth{"aMillion", 1000000, true}),
                         [](const ::testing::TestParamInfo<Depth>& info) { return std::string(info.param.name); });

}  // namespace
