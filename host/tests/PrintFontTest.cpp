// A print whose fonts cannot be had, through the built program, for the
// fund and the yields sample: with a font configuration that names no
// font folder, as on a machine without fonts, and with so few descriptors
// that the font library cannot open its files. The print fails with the
// plug-in's result for a PDF that cannot be made (exit 2), the engine's
// line names the font, and nothing is left at the PDF's name.
#include "OutputPathSupport.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <fstream>
#include <optional>
#include <tuple>

using namespace outputpath;

namespace {

struct Sample {
    const char* name;
    const char* plugin;
    const char* document;
};

const Sample kSamples[] = {
    {"fund", "fundsplug", "/examples/fundsplug/gueltig-drei-anleger.xml"},
    {"yields", "yieldsplug", "/examples/yieldsplug/anmeldung-gueltig.xml"},
};

void PrintTo(const Sample& sample, std::ostream* out) {
    *out << sample.name;
}

enum class FontLoss { EmptyConfiguration, FewDescriptors };

void PrintTo(FontLoss loss, std::ostream* out) {
    *out << (loss == FontLoss::EmptyConfiguration ? "an empty font configuration" : "few descriptors");
}

// The fewest descriptors with which the program still starts, loads its
// plug-ins and reads the document; Fontconfig then finds its configuration
// file no longer to be opened.
constexpr unsigned long kFewestDescriptors = 6;

// An environment variable set for the test's lifetime, and put back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* old = ::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

class PrintFontTest : public ::testing::TestWithParam<std::tuple<Sample, FontLoss>> {
protected:
    void SetUp() override {
        char made[] = "/tmp/tazu-fonts-XXXXXX";
        ASSERT_NE(::mkdtemp(made), nullptr);
        folder_ = made;
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

TEST_P(PrintFontTest, FailsNamingTheFontAndLeavesNoPdf) {
    const auto& [sample, loss] = GetParam();
    if (!hasPlugin(sample.plugin)) GTEST_SKIP() << sample.plugin << " is not built";
    const fs::path configuration = folder_ / "fonts.conf";
    std::ofstream(configuration) << "<fontconfig></fontconfig>\n";
    const fs::path pdfFolder = folder_ / "out";
    fs::create_directory(pdfFolder);
    const std::string pdf = (pdfFolder / "out.pdf").string();

    std::optional<ScopedVariable> fontconfig;
    Launch launch;
    if (loss == FontLoss::EmptyConfiguration)
        fontconfig.emplace("FONTCONFIG_FILE", configuration.string());
    else
        launch.descriptorLimit = kFewestDescriptors;
    const ProgramRun run =
        runTazu({"print", std::string(TAZU_SOURCE_DIR) + sample.document, "--pdf", pdf, kPrintPlugins}, launch);

    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.status, 2) << run.out << run.err;
    EXPECT_NE(run.out.find(": result 610501004 (the PDF file cannot be created or written) [" +
                           std::string(sample.plugin) + "]\n"),
              std::string::npos)
        << run.out;
    // No face at all, or faces that hold no glyph: either names the font.
    const std::string line = "  log error: print engine: tazuprint PDF-Datei kann nicht angelegt werden: " + pdf + ": ";
    const std::size_t at = run.out.find(line);
    ASSERT_NE(at, std::string::npos) << run.out;
    const std::string reason = run.out.substr(at + line.size(), run.out.find('\n', at) - at - line.size());
    EXPECT_TRUE(reason == "no font face found for 'DejaVu Sans'" ||
                reason == "the font face of 'DejaVu Sans' has no glyphs for plain text")
        << reason;
    EXPECT_TRUE(contents(pdfFolder).empty());
}

INSTANTIATE_TEST_SUITE_P(Samples, PrintFontTest,
                         ::testing::Combine(::testing::ValuesIn(kSamples),
                                            ::testing::Values(FontLoss::EmptyConfiguration, FontLoss::FewDescriptors)));

}  // namespace
