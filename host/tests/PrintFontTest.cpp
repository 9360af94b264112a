// A print whose fonts cannot be had, through the built program, for the
// fund and the yields sample: with a font configuration that names no
// font folder, as on a machine without fonts, and with so few descriptors
// that the font library cannot open its files. The print fails with the
// plug-in's result for a PDF that cannot be made (exit 2), the engine's
// line names the font, and nothing is left at the PDF's name; an old file
// written in place there, as another user writes root's file in root's
// folder, stays as it was.
//
// And a print on a machine whose only fonts are one folder's: a face that
// sets plain ASCII alone, which has no glyph for "§" or "ü" and which no
// other font stands in for, fails in the same way, naming the character
// and where it stands; DejaVu Sans whole, or DejaVu Serif standing in for
// it, prints.
#include "OutputPathSupport.h"

#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <fstream>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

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

// A folder of the test's own for the font configuration and the PDF.
template <typename Param>
class FontFolderTest : public ::testing::TestWithParam<Param> {
protected:
    void SetUp() override {
        char made[] = "/tmp/tazu-fonts-XXXXXX";
        ASSERT_NE(::mkdtemp(made), nullptr);
        folder_ = made;
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

class PrintFontTest : public FontFolderTest<std::tuple<Sample, FontLoss>> {};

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

// Root's folder that only root may write, and root's PDF in it that
// anyone may write: the print, run as another user, would be written in
// place, and the font is found missing only once it has begun.
class PrintFontInPlaceTest : public FontFolderTest<Sample> {};

TEST_P(PrintFontInPlaceTest, LeavesTheOldFileAsItWas) {
    const Sample& sample = GetParam();
    if (!hasPlugin(sample.plugin)) GTEST_SKIP() << sample.plugin << " is not built";
    if (std::string why = runnableBy(kOtherUser, folder_); !why.empty()) GTEST_SKIP() << why;
    const fs::path configuration = folder_ / "fonts.conf";
    std::ofstream(configuration) << "<fontconfig></fontconfig>\n";
    const fs::path closed = folder_ / "closed";
    fs::create_directory(closed);
    ASSERT_EQ(::chmod(closed.c_str(), 0755), 0);
    const std::string pdf = (closed / "out.pdf").string();
    std::ofstream(pdf) << "%PDF-1.5 the old print\n";
    ASSERT_EQ(::chmod(pdf.c_str(), 0666), 0);
    const Snapshot old(pdf);

    const ScopedVariable fontconfig("FONTCONFIG_FILE", configuration.string());
    Launch launch;
    launch.uid = kOtherUser;
    const ProgramRun run =
        runTazu({"print", std::string(TAZU_SOURCE_DIR) + sample.document, "--pdf", pdf, kPrintPlugins}, launch);

    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.status, 2) << run.out << run.err;
    EXPECT_NE(run.out.find("  log error: print engine: tazuprint PDF-Datei kann nicht angelegt werden: " + pdf + ": "),
              std::string::npos)
        << run.out;
    old.expectUnchanged();
    EXPECT_EQ(contents(closed), std::set<std::string>{"out.pdf"});
}

INSTANTIATE_TEST_SUITE_P(Samples, PrintFontTest,
                         ::testing::Combine(::testing::ValuesIn(kSamples),
                                            ::testing::Values(FontLoss::EmptyConfiguration, FontLoss::FewDescriptors)));

// The faces a font folder holds.
enum class Faces { AsciiOnly, DejaVuSans, DejaVuSerif };

void PrintTo(Faces faces, std::ostream* out) {
    *out << (faces == Faces::AsciiOnly ? "an ASCII face" : faces == Faces::DejaVuSans ? "DejaVu Sans" : "DejaVu Serif");
}

const std::string kSystemFonts = "/usr/share/fonts/truetype/dejavu/";

// What a sample prints where a font sets every character, and where the
// ASCII face leaves the first character unset: the engine's reason.
struct Expected {
    const char* plugin;
    std::vector<std::string> printed;
    std::string unset;
};

const Expected& expectedFor(const Sample& sample) {
    static const Expected fund{
        "fundsplug",
        {"Erklärung zur gesonderten"},
        "no font sets U+00E4 (sheet 1, line 1: \"Erklärung zur gesonderten und einheitlichen\")"};
    static const Expected yields{
        "yieldsplug",
        {"§ 50", "Schlussausschüttung"},
        "no font sets U+00A7 (sheet 1, line 8: \"Kapitalertragsteuer-Anmeldung nach § 50 und §\")"};
    return std::string(sample.plugin) == fund.plugin ? fund : yields;
}

std::string pdfText(const std::string& pdf) {
    const std::string command = "pdftotext -q '" + pdf + "' - 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::string text;
    char buffer[4096];
    while (pipe && !::feof(pipe.get())) {
        const std::size_t n = ::fread(buffer, 1, sizeof buffer, pipe.get());
        if (n == 0) break;
        text.append(buffer, n);
    }
    return text;
}

class PrintFontFolderTest : public FontFolderTest<std::tuple<Sample, Faces>> {
protected:
    // A font configuration naming the one folder of faces, and a cache of
    // the test's own.
    std::string configuration(const fs::path& faces) const {
        const fs::path file = folder_ / "fonts.conf";
        std::ofstream(file) << "<fontconfig><dir>" << faces.string() << "</dir><cachedir>"
                            << (folder_ / "cache").string() << "</cachedir></fontconfig>\n";
        return file.string();
    }
};

TEST_P(PrintFontFolderTest, PrintsWhereAFontSetsEveryCharacterAndFailsNamingTheFirstUnsetOne) {
    const auto& [sample, faces] = GetParam();
    if (!hasPlugin(sample.plugin)) GTEST_SKIP() << sample.plugin << " is not built";
    fs::path faceFolder = std::string(TAZU_SOURCE_DIR) + "/host/tests/data/fonts-ascii";
    if (faces != Faces::AsciiOnly) {
        const char* family = faces == Faces::DejaVuSans ? "DejaVuSans" : "DejaVuSerif";
        faceFolder = folder_ / "faces";
        fs::create_directory(faceFolder);
        for (const char* cut : {".ttf", "-Bold.ttf"}) {
            const fs::path face = kSystemFonts + family + cut;
            if (!fs::exists(face)) GTEST_SKIP() << face << " is not installed";
            fs::create_symlink(face, faceFolder / face.filename());
        }
    }
    const ScopedVariable fontconfig("FONTCONFIG_FILE", configuration(faceFolder));
    const Expected& expected = expectedFor(sample);
    const std::string document = std::string(TAZU_SOURCE_DIR) + sample.document;
    const fs::path pdfFolder = folder_ / "out";
    fs::create_directory(pdfFolder);

    // At a new name, and over a file that stands there.
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "over an existing file" : "at a new name");
        const std::string pdf = (pdfFolder / (existing ? "old.pdf" : "new.pdf")).string();
        if (existing) std::ofstream(pdf) << "the PDF printed before\n";
        const Snapshot before(pdf);
        const ProgramRun run = runTazu({"print", document, "--pdf", pdf, kPrintPlugins});
        EXPECT_EQ(run.signal, 0);
        if (faces != Faces::AsciiOnly) {
            EXPECT_EQ(run.status, 0) << run.out << run.err;
            EXPECT_NE(run.out.find(": result 0 (ok) [" + std::string(sample.plugin) + "]\n"), std::string::npos)
                << run.out;
            const std::string text = pdfText(pdf);
            for (const std::string& part : expected.printed) EXPECT_NE(text.find(part), std::string::npos) << part;
            continue;
        }
        EXPECT_EQ(run.status, 2) << run.out << run.err;
        EXPECT_NE(run.out.find(": result 610501004 (the PDF file cannot be created or written) [" +
                               std::string(sample.plugin) + "]\n"),
                  std::string::npos)
            << run.out;
        EXPECT_NE(run.out.find("  log error: print engine: tazuprint PDF-Datei kann nicht angelegt werden: " + pdf +
                               ": " + expected.unset + "\n"),
                  std::string::npos)
            << run.out;
        if (existing)
            before.expectUnchanged();
        else
            EXPECT_EQ(kindAt(pdf), Kind::None);
    }
    // Nothing besides: no temporary file left behind.
    if (faces == Faces::AsciiOnly)
        EXPECT_EQ(contents(pdfFolder), std::set<std::string>{"old.pdf"});
    else
        EXPECT_EQ(contents(pdfFolder), (std::set<std::string>{"new.pdf", "old.pdf"}));
}

INSTANTIATE_TEST_SUITE_P(Samples, PrintFontFolderTest,
                         ::testing::Combine(::testing::ValuesIn(kSamples),
                                            ::testing::Values(Faces::AsciiOnly, Faces::DejaVuSans,
                                                              Faces::DejaVuSerif)));

INSTANTIATE_TEST_SUITE_P(Samples, PrintFontInPlaceTest, ::testing::ValuesIn(kSamples),
                         [](const ::testing::TestParamInfo<Sample>& info) { return std::string(info.param.name); });

}  // namespace
