// A print template of one's own (--template FILE) that nests too deep or
// whose references fan out, through the built program. Blocks nested one in
// another inside the yields template's form: within the bound it prints;
// 30,000 or a million levels are refused as the engine refuses an
// unreadable template (exit 2), the engine's line naming the file and the
// bound. Format templates that each refer to the next twice, 30 links
// deep, would print 2^30 lines: in the yields template or in a bare one,
// they are refused the same way, the line naming the reference where the
// elements they bring in pass the bound; a fan-out that brings in as many
// elements as the bound allows still prints, one more is refused. Every
// run within a bound of memory (where the program is not sanitized) and
// of processor time: no signal, and no PDF where it is refused.
#include "OutputPathSupport.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <fstream>

using namespace outputpath;

namespace {

struct Template {
    const char* name;
    std::string (*text)();
    // What the engine's line says after "Druckvorlage FILE"; empty where the
    // template prints.
    const char* refusal;
};

void PrintTo(const Template& row, std::ostream* out) {
    *out << row.name;
}

std::string yieldsTemplate() {
    return readFile(std::string(TAZU_SOURCE_DIR) + "/resources/yieldsplug/2024_kapestinvstg_jahresvers.xml");
}

// text with form at the start of its form and formatTemplates at the end of
// its format templates.
std::string withParts(std::string text, const std::string& form, const std::string& formatTemplates = std::string()) {
    const std::size_t end = text.find("</formatvorlagen>");
    const std::size_t start = text.find('>', text.find("<vordruck "));
    if (end == std::string::npos || start == std::string::npos) return std::string();
    text.insert(end, formatTemplates);
    return text.insert(start + 1, form);
}

// The yields template with `blocks` empty blocks, one in another, at the
// start of its form, at the template's fourth level.
std::string deepTemplate(std::size_t blocks) {
    std::string nested;
    nested.reserve(blocks * 26);
    for (std::size_t i = 0; i < blocks; ++i) nested += "<block kontext=\"\">";
    for (std::size_t i = 0; i < blocks; ++i) nested += "</block>";
    return withParts(yieldsTemplate(), nested);
}

std::string refTo(const std::string& name) {
    return "<vorlage ref=\"" + name + "\"/>";
}

// Format templates f0 ... f(count-1), each referring to the next twice; the
// last holds leaf.
std::string fanOut(std::size_t count, const std::string& leaf) {
    std::string text;
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const std::string next = "f" + std::to_string(i + 1);
        text += "<vorlage name=\"f" + std::to_string(i) + "\">" + refTo(next) + refTo(next) + "</vorlage>";
    }
    return text + "<vorlage name=\"f" + std::to_string(count - 1) + "\">" + leaf + "</vorlage>";
}

// A line that prints nothing, an element for the count all the same.
std::string blankLines(std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += "<zeile nurMitText=\"ja\"/>";
    return text;
}

// The yields template's form brings in its head (11 elements), then a
// fan-out of 16 format templates (2^16 - 2 references and 2^15 lines), then
// a format template of one line and blank ones: `rest` elements in all.
std::string fanOutToTheBound(std::size_t rest) {
    return withParts(yieldsTemplate(), refTo("f0") + refTo("rest"),
                     fanOut(16, blankLines(1)) + "<vorlage name=\"rest\"><zeile>innen</zeile>" + blankLines(rest - 1) +
                         "</vorlage>");
}

const char kTooDeep[] = " ist tiefer als 256 Ebenen verschachtelt (Zeile ";

class PrintTemplateDepthTest : public ::testing::TestWithParam<Template> {
protected:
    void SetUp() override {
        char made[] = "/tmp/tazu-depth-XXXXXX";
        ASSERT_NE(::mkdtemp(made), nullptr);
        folder_ = made;
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

TEST_P(PrintTemplateDepthTest, PrintsWithinTheBoundsAndRefusesBeyond) {
    const Template& row = GetParam();
    if (!hasPlugin("yieldsplug")) GTEST_SKIP() << "yieldsplug is not built";
    const std::string templ = (folder_ / "vorlage.xml").string();
    const std::string text = row.text();
    ASSERT_FALSE(text.empty());
    std::ofstream(templ, std::ios::binary) << text;
    const fs::path pdfFolder = folder_ / "out";
    fs::create_directory(pdfFolder);
    const std::string pdf = (pdfFolder / "out.pdf").string();
    // A normal print takes less than 256 MB of address space; a fan-out
    // left to run takes gigabytes within seconds.
    Launch launch;
    launch.addressSpaceLimit = kSanitizedProgram ? 0 : 1UL << 30;
    launch.cpuSecondsLimit = 600;

    const ProgramRun run = runTazu({"print", kPrintDocument, "--pdf", pdf, "--template", templ, kPrintPlugins}, launch);

    EXPECT_EQ(run.signal, 0);
    if (std::string(row.refusal).empty()) {
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_EQ(contents(pdfFolder), std::set<std::string>{"out.pdf"});
        return;
    }
    EXPECT_EQ(run.status, 2) << run.out << run.err;
    EXPECT_NE(run.out.find(": result 610501001 "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("  log error: print engine: tazuprint Druckvorlage " + templ + row.refusal),
              std::string::npos)
        << run.out;
    EXPECT_TRUE(contents(pdfFolder).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Templates, PrintTemplateDepthTest,
    ::testing::Values(
        Template{"withinTheBound", [] { return deepTemplate(250); }, ""},
        Template{"thirtyThousand", [] { return deepTemplate(30000); }, kTooDeep},
        Template{"aMillion", [] { return deepTemplate(1000000); }, kTooDeep},
        // Walked as it prints, the count passes the bound in f28, brought in
        // by the first reference to it in f27 here and by the second in the
        // bare template, whose form has no head ahead of it.
        Template{"aFanOutThirtyDeep",
                 [] { return withParts(yieldsTemplate(), refTo("f0"), fanOut(31, "<zeile>innen</zeile>")); },
                 " bringt mit ihren Vorlagenverweisen mehr als 100000 Elemente ein (1. Verweis auf 'f28' in der "
                 "Formatvorlage 'f27')"},
        Template{"aBareFanOutThirtyDeep",
                 [] {
                     return "<tazuprint><laufdaten><vordruck name=\"v\">" + refTo("f0") +
                            "</vordruck></laufdaten><formatvorlagen>" + fanOut(31, "<zeile>innen</zeile>") +
                            "</formatvorlagen></tazuprint>";
                 },
                 " bringt mit ihren Vorlagenverweisen mehr als 100000 Elemente ein (2. Verweis auf 'f28' in der "
                 "Formatvorlage 'f27')"},
        Template{"aFanOutToTheBound", [] { return fanOutToTheBound(100000 - 11 - 98302); }, ""},
        Template{"aFanOutOneBeyondTheBound", [] { return fanOutToTheBound(100000 - 11 - 98302 + 1); },
                 " bringt mit ihren Vorlagenverweisen mehr als 100000 Elemente ein (1. Verweis auf 'rest' im "
                 "Vordruck 'KapESt')"}),
    [](const ::testing::TestParamInfo<Template>& info) { return std::string(info.param.name); });

}  // namespace
