// What the references of a template bring into its forms once inlined, and
// where that passes the bound: a conditional as its largest alternative,
// references the renderer refuses (too deep, to nothing) as nothing, a
// cycle as far as the renderer would follow it, and the place beyond the
// bound as the reference, counted in the text of its form or format
// template, that brings in the element beyond it.
#include "../TemplateExpansion.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tazu::print2::engine {
namespace {

std::string repeated(const std::string& part, std::size_t times) {
    std::string text;
    text.reserve(part.size() * times);
    for (std::size_t i = 0; i < times; ++i) text += part;
    return text;
}

std::string templateOf(const std::string& form, const std::string& formatTemplates,
                       const std::string& formAttributes = std::string()) {
    return "<tazuprint><laufdaten><vordruck name=\"v\"" + formAttributes + ">" + form +
           "</vordruck><hinweistext text=\"x\"/></laufdaten><formatvorlagen>" + formatTemplates +
           "</formatvorlagen></tazuprint>";
}

std::string refTo(const std::string& name) {
    return "<vorlage ref=\"" + name + "\"/>";
}

std::string lines(std::size_t count) {
    return repeated("<zeile>z</zeile>", count);
}

// f0 ... f(templates-1): each refers to the next twice, the last holds leaf.
std::string fanOut(std::size_t templates, const std::string& leaf = "<zeile>innen</zeile>",
                   const std::string& prefix = "f") {
    std::string text;
    for (std::size_t i = 0; i + 1 < templates; ++i) {
        const std::string next = prefix + std::to_string(i + 1);
        text += "<vorlage name=\"" + prefix + std::to_string(i) + "\">" + refTo(next) + refTo(next) + "</vorlage>";
    }
    return text + "<vorlage name=\"" + prefix + std::to_string(templates - 1) + "\">" + leaf + "</vorlage>";
}

constexpr std::uint64_t kBeyond = kMaxTemplateExpansion + 1;

struct Expansion {
    const char* name;
    std::string (*text)();
    std::uint64_t count;
    std::string beyond;  // empty within the bound
};

void PrintTo(const Expansion& row, std::ostream* out) {
    *out << row.name;
}

class TemplateExpansionTest : public ::testing::TestWithParam<Expansion> {};

TEST_P(TemplateExpansionTest, CountsWhatTheReferencesBringIn) {
    const Expansion& row = GetParam();
    std::string error;
    const std::unique_ptr<TemplateNode> root = parseTemplate(row.text(), error);
    ASSERT_TRUE(root) << error;
    TemplateExpansion::Templates templates;
    for (const auto& t : root->child("formatvorlagen")->children) templates[t->attribute("name")] = t.get();
    const TemplateNode& laufdaten = *root->child("laufdaten");

    EXPECT_EQ(TemplateExpansion(templates).ofForms(laufdaten), row.count);
    EXPECT_EQ(TemplateExpansion(templates).referenceBeyondBound(laufdaten), row.beyond);
}

INSTANTIATE_TEST_SUITE_P(
    Templates, TemplateExpansionTest,
    ::testing::Values(
        // The form's own elements are not brought in; a format template's
        // are, once for each reference, its references' with them.
        Expansion{"eachReferenceCopies",
                  [] {
                      return templateOf(lines(3) + refTo("a") + refTo("a"),
                                        "<vorlage name=\"a\">" + lines(2) + refTo("b") +
                                            "</vorlage><vorlage name=\"b\">" + lines(4) + "</vorlage>");
                  },
                  2 * (2 + 1 + 4), ""},
        Expansion{"theFormsHeadReference",
                  [] { return templateOf("", "<vorlage name=\"a\">" + lines(5) + "</vorlage>", " vorlageRef=\"a\""); },
                  5, ""},
        // The largest alternative, with its own element: one is printed.
        Expansion{"aConditionalAsItsLargestAlternative",
                  [] {
                      return templateOf(refTo("c") + "<bedingtevorlage><bedingung>" + lines(1) +
                                            "</bedingung><zeile/></bedingtevorlage>",
                                        "<bedingtevorlage name=\"c\"><bedingung auswerten=\"x\">" + lines(2) +
                                            "</bedingung><bedingung>" + lines(6) + "</bedingung>" + lines(50) +
                                            "</bedingtevorlage>");
                  },
                  (1 + 6) + 0, ""},
        // The renderer refuses these where it meets them.
        Expansion{"aReferenceToNothing", [] { return templateOf(refTo("nichts") + refTo(""), ""); }, 0, ""},
        Expansion{"referencesDeeperThanTheRendererFollows",
                  [] {
                      std::string chain;
                      for (int i = 0; i < 40; ++i)
                          chain += "<vorlage name=\"k" + std::to_string(i) + "\">" + lines(1) +
                                   refTo("k" + std::to_string(i + 1)) + "</vorlage>";
                      return templateOf(refTo("k0"), chain);
                  },
                  2 * kMaxTemplateReferenceDepth, ""},
        // A cycle as far as the renderer follows it: one copy a level, or
        // twice as many at each level where it fans out.
        Expansion{"aCycle",
                  [] { return templateOf(refTo("a"), "<vorlage name=\"a\">" + lines(9) + refTo("a") + "</vorlage>"); },
                  10 * kMaxTemplateReferenceDepth, ""},
        Expansion{
            "aCycleThatFansOut",
            [] { return templateOf(refTo("a"), "<vorlage name=\"a\">" + refTo("a") + refTo("a") + "</vorlage>"); },
            kBeyond, "2. Verweis auf 'a' in der Formatvorlage 'a'"},
        // Each format template refers to the next twice: 2^30 lines. Walked
        // as they print, the elements pass the bound in f28, brought in by
        // the second reference to it in f27.
        Expansion{"aChainThatFansOut", [] { return templateOf(refTo("f0"), fanOut(31)); }, kBeyond,
                  "2. Verweis auf 'f28' in der Formatvorlage 'f27'"},
        // The same below an alternative and a reference: two elements
        // more ahead of it move the place.
        Expansion{"aChainThatFansOutInAnAlternative",
                  [] {
                      return templateOf(lines(2),
                                        "<bedingtevorlage name=\"c\"><bedingung>" + lines(1) +
                                            "</bedingung><bedingung>" + refTo("f0") + "</bedingung></bedingtevorlage>" +
                                            fanOut(31),
                                        " vorlageRef=\"c\"");
                  },
                  kBeyond, "1. Verweis auf 'f29' in der Formatvorlage 'f28'"},
        // At the bound exactly, and one beyond: 98,302 elements from the
        // chain (2^16 - 2 references and 2^15 lines), then a flat format
        // template of the rest.
        Expansion{"atTheBound",
                  [] {
                      return templateOf(refTo("f0") + refTo("rest"),
                                        fanOut(16) + "<vorlage name=\"rest\">" + lines(1698) + "</vorlage>");
                  },
                  kMaxTemplateExpansion, ""},
        Expansion{"oneBeyondTheBound",
                  [] {
                      return templateOf(refTo("f0") + refTo("rest"),
                                        fanOut(16) + "<vorlage name=\"rest\">" + lines(1699) + "</vorlage>");
                  },
                  kBeyond, "1. Verweis auf 'rest' im Vordruck 'v'"},
        // The references counted in the text: the form's head reference
        // first, then those of its elements, those in alternatives and
        // blocks among them.
        Expansion{"theHowManiethReference",
                  [] {
                      return templateOf("<block>" + refTo("half") + "</block>" + refTo("other") + refTo("half"),
                                        "<vorlage name=\"half\">" + lines(40000) +
                                            "</vorlage><vorlage name=\"other\">" + lines(10) + "</vorlage>",
                                        " vorlageRef=\"half\"");
                  },
                  kBeyond, "3. Verweis auf 'half' im Vordruck 'v'"},
        Expansion{"aFormWithoutAName",
                  [] {
                      return "<tazuprint><laufdaten><vordruck>" + refTo("a") +
                             "</vordruck></laufdaten><formatvorlagen><vorlage name=\"a\">" +
                             lines(kMaxTemplateExpansion + 1) + "</vorlage></formatvorlagen></tazuprint>";
                  },
                  kBeyond, "1. Verweis auf 'a' in einem Vordruck ohne Namen"}),
    [](const ::testing::TestParamInfo<Expansion>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tazu::print2::engine
