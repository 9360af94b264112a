// Xerces cuts a message that quotes a long name after a fixed number of
// units, which may fall inside a surrogate pair, through the built
// program: a document or a template whose name is made of a character
// outside the basic plane (U+10348), at every length around that cut, and
// a leaf whose name is longer than Xerces reads in one piece. Each is
// refused as the program refuses a document that is not well-formed
// (610301006) or a template it cannot read (610501001), with Xerces'
// message: the name as far as the message goes, a half pair at its end
// as U+FFFD. No signal, no PDF.
#include "OutputPathSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

using namespace outputpath;

namespace {

const std::string kHwair = "\xF0\x90\x8D\x88";  // U+10348
const std::string kReplacement = "\xEF\xBF\xBD";

// `<TTT`, n characters U+10348, then an end tag of another name: Xerces'
// message quotes the open name and is cut within it.
std::string cutMessageDocument(std::size_t n) {
    std::string text = "<TTT";
    for (std::size_t i = 0; i < n; ++i) text += kHwair;
    return text + "></X>";
}

// A well-formed leaf named "T" and 8,192 characters U+10348 (66 KB): the
// name runs past what Xerces reads at once, and it refuses the end tag.
std::string longLeaf() {
    std::string name = "T";
    for (int i = 0; i < 8192; ++i) name += kHwair;
    return "<" + name + ">1</" + name + ">";
}

// The line of out that contains what.
std::string lineWith(const std::string& out, const std::string& what) {
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.find(what) != std::string::npos) return line;
    return std::string();
}

// How Xerces' message ends after "expected end of tag '" and the name's
// first letters.
enum class Ending { Bad, Whole, CutBetweenCharacters, CutInsideAPair };

// The rest of the line after stem: characters U+10348, then the closing
// quote where the message was not cut, or U+FFFD where it was cut inside
// a pair.
Ending endingAfter(const std::string& line, const std::string& stem) {
    std::size_t at = line.find(stem);
    if (at == std::string::npos) return Ending::Bad;
    at += stem.size();
    std::size_t characters = 0;
    while (line.compare(at, kHwair.size(), kHwair) == 0) {
        at += kHwair.size();
        ++characters;
    }
    const std::string rest = line.substr(at);
    if (characters == 0) return Ending::Bad;
    if (rest.empty()) return Ending::CutBetweenCharacters;
    if (rest == kReplacement) return Ending::CutInsideAPair;
    if (rest == "'") return Ending::Whole;
    return Ending::Bad;
}

class CutMessageTest : public ::testing::Test {
protected:
    // Writes text to a file of the test's folder and gives its path.
    std::string file(const std::string& name, const std::string& text) {
        const std::string path = (folder_.path() / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // The run of a command on a document that Xerces refuses: 610301006
    // with Xerces' message as the reason; how that message ends.
    Ending refusedDocument(const std::vector<std::string>& command, const std::string& document,
                           const std::string& stem) {
        std::vector<std::string> args = command;
        args.push_back(document);
        if (args.front() == "print") {
            args.push_back("--pdf");
            args.push_back(pdf());
        }
        args.push_back(kSchemaPlugins);
        const ProgramRun run = runTazu(args);
        EXPECT_EQ(run.signal, 0);
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_NE(run.out.find(": result 610301006 "), std::string::npos) << run.out.substr(0, 300);
        return endingAfter(lineWith(run.out, "  reason: not a readable transfer document: line 1, column "), stem);
    }

    // The print of the yields sample with the text as its template: 610501001
    // with the engine's line and Xerces' message; how that message ends.
    Ending refusedTemplate(const std::string& templ, const std::string& stem) {
        const ProgramRun run = runTazu({"print", kPrintDocument, "--pdf", pdf(), "--template", templ, kPrintPlugins});
        EXPECT_EQ(run.signal, 0);
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_NE(run.out.find(": result 610501001 "), std::string::npos) << run.out.substr(0, 300);
        return endingAfter(
            lineWith(run.out,
                     "  log error: print engine: tazuprint Druckvorlage ist kein lesbares XML (Zeile 1, Spalte "),
            stem);
    }

    std::string pdf() const { return (folder_.path() / "out.pdf").string(); }

    void expectNoPdf() const { EXPECT_FALSE(fs::exists(pdf())); }

    const TestFolder folder_;
};

const std::vector<std::vector<std::string>> kDocumentCommands = {{"check"}, {"check", "--no-schema"}, {"print"}};

TEST_F(CutMessageTest, ADocumentIsRefusedAsNotWellFormedWhereverTheMessageIsCut) {
    bool cutInsideAPair = false;
    for (std::size_t n = 1000; n <= 1024; ++n) {
        const std::string document = file("cut.xml", cutMessageDocument(n));
        for (const auto& command : kDocumentCommands) {
            SCOPED_TRACE(command.back() + " with " + std::to_string(n) + " characters");
            const Ending ending = refusedDocument(command, document, "expected end of tag 'TTT");
            EXPECT_NE(ending, Ending::Bad);
            cutInsideAPair = cutInsideAPair || ending == Ending::CutInsideAPair;
        }
        expectNoPdf();
    }
    // The lengths reach the cut inside a pair that the fault needs.
    EXPECT_TRUE(cutInsideAPair);
}

TEST_F(CutMessageTest, ATemplateIsRefusedAsUnreadableWhereverTheMessageIsCut) {
    if (!hasPlugin("yieldsplug")) GTEST_SKIP() << "yieldsplug is not built";
    bool cutInsideAPair = false;
    for (std::size_t n = 1000; n <= 1024; ++n) {
        SCOPED_TRACE(std::to_string(n) + " characters");
        const Ending ending = refusedTemplate(file("cut.xml", cutMessageDocument(n)), "expected end of tag 'TTT");
        EXPECT_NE(ending, Ending::Bad);
        cutInsideAPair = cutInsideAPair || ending == Ending::CutInsideAPair;
        expectNoPdf();
    }
    EXPECT_TRUE(cutInsideAPair);
}

TEST_F(CutMessageTest, ALeafWithANameLongerThanXercesReadsAtOnceIsRefused) {
    const std::string leaf = file("leaf.xml", longLeaf());
    ASSERT_EQ(fs::file_size(leaf), 65544u);
    for (const auto& command : kDocumentCommands) {
        SCOPED_TRACE(command.back());
        EXPECT_NE(refusedDocument(command, leaf, "expected end of tag 'T"), Ending::Bad);
    }
    if (hasPlugin("yieldsplug")) {
        EXPECT_NE(refusedTemplate(leaf, "expected end of tag 'T"), Ending::Bad);
    }
    expectNoPdf();
}

}  // namespace
