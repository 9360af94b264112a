// A word wider than 2^31 Pango units, through the built program: the
// yields sample with its fund's name replaced by 232,997 capitals A (or
// 200,000 W) prints every letter of it, broken into lines over the sheets,
// as a name of one letter prints that one.
#include "OutputPathSupport.h"

#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <algorithm>
#include <fstream>
#include <memory>

using namespace outputpath;

namespace {

struct WideWord {
    const char* name;
    char letter;
    std::size_t length;
};

void PrintTo(const WideWord& word, std::ostream* out) {
    *out << word.name;
}

const WideWord kWords[] = {
    {"232,997 A", 'A', 232997},
    {"200,000 W", 'W', 200000},
};

std::string pdfText(const std::string& pdf) {
    const std::string command = "pdftotext -q '" + pdf + "' - 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::string text;
    char buffer[65536];
    while (pipe) {
        const std::size_t n = ::fread(buffer, 1, sizeof buffer, pipe.get());
        if (n == 0) break;
        text.append(buffer, n);
    }
    return text;
}

class PrintWideWordTest : public ::testing::TestWithParam<WideWord> {
protected:
    void SetUp() override {
        char made[] = "/tmp/tazu-wide-word-XXXXXX";
        ASSERT_NE(::mkdtemp(made), nullptr);
        folder_ = made;
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The letters of the sample's print with the fund named `name`.
    std::size_t lettersPrinted(const std::string& name, char letter) {
        const std::string sample = readFile(kPrintDocument);
        const std::string element = "<Name>Muster Rentenfonds Spezial</Name>";
        const std::size_t at = sample.find(element);
        EXPECT_NE(at, std::string::npos);
        if (at == std::string::npos) return 0;
        const std::string document = (folder_ / "doc.xml").string();
        std::ofstream(document) << sample.substr(0, at) << "<Name>" << name << "</Name>"
                                << sample.substr(at + element.size());
        const std::string pdf = (folder_ / "out.pdf").string();
        fs::remove(pdf);
        const ProgramRun run = runTazu({"print", "--no-schema", document, "--pdf", pdf, kPrintPlugins});
        EXPECT_EQ(run.signal, 0);
        EXPECT_EQ(run.out.find("610501004"), std::string::npos) << run.out.substr(0, 2000);
        EXPECT_EQ(kindAt(pdf), Kind::File) << run.out.substr(0, 2000);
        const std::string text = pdfText(pdf);
        return static_cast<std::size_t>(std::count(text.begin(), text.end(), letter));
    }

    fs::path folder_;
};

TEST_P(PrintWideWordTest, PrintsEveryLetterOfTheWord) {
    if (!hasPlugin("yieldsplug")) GTEST_SKIP() << "yieldsplug is not built";
    const WideWord& word = GetParam();
    const std::size_t besides = lettersPrinted("B", word.letter);
    EXPECT_EQ(lettersPrinted(std::string(word.length, word.letter), word.letter), besides + word.length);
}

INSTANTIATE_TEST_SUITE_P(Words, PrintWideWordTest, ::testing::ValuesIn(kWords));

}  // namespace
