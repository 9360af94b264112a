// How deep a template may nest: up to the bound it is read and printed;
// deeper, in its own tree or through references to format templates, it
// is refused with the template unreadable code and a message that names
// the template and the bound, and no PDF is written. Never a signal, at a
// million levels neither. References that fan out are refused the same
// way for what they bring in.
#include "FakePrintDaten.h"
#include "PdfText.h"

#include "tazu/print2/PdfPrintEngine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace tazu::print2 {
namespace {

using testing::FakePrintDaten;
using testing::FakeRequest;
using ::testing::HasSubstr;

// Around the blocks: the root, laufdaten and the form above, the line
// inside.
constexpr std::size_t kLevelsAround = 4;

std::string repeated(const std::string& part, std::size_t times) {
    std::string text;
    text.reserve(part.size() * times);
    for (std::size_t i = 0; i < times; ++i) text += part;
    return text;
}

// levels blocks, one in another, around inner; each at the indent of the
// one around it, so that what is inner stays on the sheet.
std::string nestedBlocks(std::size_t levels, const std::string& inner) {
    return repeated("<block kontext=\"\" einruecken=\"nein\">", levels) + inner + repeated("</block>", levels);
}

std::string templateOf(const std::string& form, const std::string& formatTemplates = std::string()) {
    return "<?xml version=\"1.0\"?><tazuprint><laufdaten><vordruck name=\"v\">" + form + "</vordruck></laufdaten>" +
           (formatTemplates.empty() ? "" : "<formatvorlagen>" + formatTemplates + "</formatvorlagen>") + "</tazuprint>";
}

// A chain of format templates, each nesting levels blocks around the
// reference to the next one; the last holds the line.
std::string referenceChain(std::size_t templates, std::size_t levels) {
    std::string text;
    for (std::size_t i = 0; i < templates; ++i) {
        const std::string inner = i + 1 < templates ? "<vorlage ref=\"v" + std::to_string(i + 1) + "\"/>"
                                                    : std::string("<zeile>innen</zeile>");
        text += "<vorlage name=\"v" + std::to_string(i) + "\">" + nestedBlocks(levels, inner) + "</vorlage>";
    }
    return templateOf("<vorlage ref=\"v0\"/>", text);
}

// The template is made when its row runs, not when the rows are listed:
// a million levels are some 40 MB of text.
struct Nesting {
    const char* name;
    std::string (*text)();
    int code;
    std::string message;  // in the engine's log; empty where it prints
};

void PrintTo(const Nesting& row, std::ostream* out) {
    *out << row.name;
}

const std::string kTooDeep =
    "Druckvorlage /vorlagen/tief.xml ist tiefer als 256 Ebenen verschachtelt (Zeile 1, Spalte ";
const std::string kTooDeepThroughReferences =
    "Druckvorlage /vorlagen/tief.xml ist mit ihren Vorlagenverweisen tiefer als 256 Ebenen verschachtelt";

class TemplateNestingTest : public ::testing::TestWithParam<Nesting> {};

TEST_P(TemplateNestingTest, ReadsUpToTheBoundAndRefusesDeeper) {
    const Nesting& row = GetParam();
    const std::string file = testing::tempPdfName(std::string("nesting-") + row.name);
    FakePrintDaten daten(file);
    FakeRequest request;
    ObjectFactory factory;
    PdfPrintEngineOptions options;
    options.templateName = "/vorlagen/tief.xml";
    std::ostringstream logged;
    options.log = [&](int level, const std::string& text) { logged << level << " " << text << "\n"; };
    const int code = createPdfPrintEngine(options)->createPdf(request, daten, factory, {}, row.text(), false, 0, 0);
    EXPECT_EQ(code, row.code) << logged.str();
    if (row.message.empty()) {
        EXPECT_THAT(testing::pdfText(file), HasSubstr("innen"));
    } else {
        EXPECT_THAT(logged.str(), HasSubstr("4 tazuprint " + row.message));
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Depths, TemplateNestingTest,
    ::testing::Values(
        Nesting{"atTheBound", [] { return templateOf(nestedBlocks(256 - kLevelsAround, "<zeile>innen</zeile>")); }, 0,
                ""},
        Nesting{"oneLevelBeyond", [] { return templateOf(nestedBlocks(257 - kLevelsAround, "<zeile>innen</zeile>")); },
                PRINT_ENGINE_TEMPLATE_UNREADABLE, kTooDeep},
        Nesting{"thirtyThousand", [] { return templateOf(nestedBlocks(30000, "<zeile>innen</zeile>")); },
                PRINT_ENGINE_TEMPLATE_UNREADABLE, kTooDeep},
        Nesting{"aMillion", [] { return templateOf(nestedBlocks(1000000, "")); }, PRINT_ENGINE_TEMPLATE_UNREADABLE,
                kTooDeep},
        // Elements that are never closed are refused for their depth all
        // the same, before the reader finds the end missing.
        Nesting{"unclosed",
                [] { return std::string("<?xml version=\"1.0\"?><tazuprint>") + repeated("<block>", 20000); },
                PRINT_ENGINE_TEMPLATE_UNREADABLE, kTooDeep},
        Nesting{"referencesWithinTheBound", [] { return referenceChain(1, 200); }, 0, ""},
        Nesting{"referencesBeyondTheBound", [] { return referenceChain(2, 200); }, PRINT_ENGINE_TEMPLATE_UNREADABLE,
                kTooDeepThroughReferences},
        Nesting{"everyReferenceTheEngineFollows", [] { return referenceChain(32, 20); },
                PRINT_ENGINE_TEMPLATE_UNREADABLE, kTooDeepThroughReferences},
        // A format template that refers to itself brings in a copy a level
        // as far as the engine follows it: refused for its depth.
        Nesting{"aCycle",
                [] {
                    return templateOf("<vorlage ref=\"v0\"/>",
                                      "<vorlage name=\"v0\">" + nestedBlocks(20, "<vorlage ref=\"v0\"/>") +
                                          "</vorlage>");
                },
                PRINT_ENGINE_TEMPLATE_UNREADABLE, kTooDeepThroughReferences},
        // One that refers to itself twice doubles what it brings in at each
        // level: refused for that before anything is rendered.
        Nesting{"aCycleThatFansOut",
                [] {
                    return templateOf("<vorlage ref=\"v0\"/>",
                                      "<vorlage name=\"v0\"><zeile>innen</zeile><vorlage ref=\"v0\"/>"
                                      "<vorlage ref=\"v0\"/></vorlage>");
                },
                PRINT_ENGINE_TEMPLATE_UNREADABLE,
                "Druckvorlage /vorlagen/tief.xml bringt mit ihren Vorlagenverweisen mehr als 100000 Elemente ein "
                "(2. Verweis auf 'v0' in der Formatvorlage 'v0')"}),
    [](const ::testing::TestParamInfo<Nesting>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tazu::print2
