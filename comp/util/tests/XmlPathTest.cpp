/*
 * Checks that path text parses into steps and prints back, and how a pattern compares with the
 * path of a current element. Cases stand in tables, and the trace names the row that failed. In
 * the matching test the patterns come from text while the paths are pushed step by step, so the
 * parser shapes only the pattern side.
 */
#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>

#include "util/xml/XmlPath.h"

using namespace tazu::util::xml;

namespace {
XmlPath current(std::initializer_list<std::pair<const char*, int>> steps) {
    XmlPath p;
    for (const auto& s : steps) p.push(s.first, s.second, XmlPathStep::kElement);
    return p;
}
} // namespace

TEST(XmlPath, ParseAndPrint) {
    struct Case {
        const char* text;
        std::vector<XmlPathStep> steps;
        const char* printed;
    };
    // A step without a position carries -1, and "//" becomes a gap step with an empty name.
    // Printing puts "/" before every step, so the empty gap name in "/a//c/" gives "/a///c". The
    // trailing slash adds no step, and text behind a closing bracket is dropped: "a[2]x/b" prints
    // as "/a[2]/b".
    const Case cases[] = {
        {"Empfaenger[1]/@id",
         {{"Empfaenger", 1, XmlPathStep::kElement}, {"id", -1, XmlPathStep::kAttribute}},
         "/Empfaenger[1]/@id"},
        {"/", {}, ""},
        {"", {}, ""},
        {"/a//c/", {{"a", -1, XmlPathStep::kElement}, {"", -1, XmlPathStep::kGap}, {"c", -1, XmlPathStep::kElement}},
         "/a///c"},
        {"a[2]x/b", {{"a", 2, XmlPathStep::kElement}, {"b", -1, XmlPathStep::kElement}}, "/a[2]/b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const XmlPath p(c.text);
        EXPECT_EQ(p.steps(), c.steps);
        EXPECT_EQ(p.toString(), c.printed);
    }
    EXPECT_THROW(XmlPath("a[x]"), boost::bad_lexical_cast);
    EXPECT_EQ((XmlPath("a") + XmlPath("b[3]")).toString(), "/a/b[3]");
}

TEST(XmlPath, Matching) {
    struct Case {
        const char* pattern;
        XmlPath path;
        int expected;
    };
    // kFull means the path ends where the pattern does, kInside that it goes on below that point.
    // A gap stands for zero or more steps, so "a//c" fits a/c as well as a/b/b/c. A pattern step
    // without a position takes any position, as "a" does a[7].
    const Case cases[] = {
        {"a//c", current({{"a", 1}, {"c", 1}}), XmlPath::kFull},
        {"a//c", current({{"a", 1}, {"b", 1}, {"c", 1}}), XmlPath::kFull},
        {"a//c", current({{"a", 1}, {"b", 1}, {"b", 2}, {"c", 1}}), XmlPath::kFull},
        {"a//c", current({{"a", 1}, {"c", 1}, {"d", 1}}), XmlPath::kInside},
        {"a//c", current({{"a", 1}, {"b", 1}}), XmlPath::kNoMatch},
        {"a[2]", current({{"a", 1}}), XmlPath::kNoMatch},
        {"a[1]", current({{"a", 1}}), XmlPath::kFull},
        {"a", current({{"a", 7}}), XmlPath::kFull},
        {"a/b", current({{"a", 1}}), XmlPath::kNoMatch},
        {"a", current({{"a", 1}, {"b", 1}}), XmlPath::kInside},
        {"A", current({{"a", 1}}), XmlPath::kNoMatch},
        {"", current({{"a", 1}}), XmlPath::kInside},
        {"", current({}), XmlPath::kFull},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " vs " + c.path.toString());
        EXPECT_EQ(XmlPath::matches(XmlPath(c.pattern), c.path), c.expected);
    }
    // Several gaps against a deep path.
    XmlPath deep;
    // Builds 164 steps: a, b, c and d, with x[1] to x[40] after each. The last step is x[40], so
    // only a pattern ending there can match in full; "a//c" is already complete far above the end.
    for (const char* name : {"a", "b", "c", "d"}) {
        deep.push(name, 1, XmlPathStep::kElement);
        for (int i = 0; i < 40; ++i) deep.push("x", i + 1, XmlPathStep::kElement);
    }
    EXPECT_EQ(XmlPath::matches(XmlPath("a//b//c//d//x[40]"), deep), XmlPath::kFull);
    EXPECT_EQ(XmlPath::matches(XmlPath("a//b//c//d//y"), deep), XmlPath::kNoMatch);
    EXPECT_EQ(XmlPath::matches(XmlPath("a//c"), deep), XmlPath::kInside);

    XmlPath attribute;
    attribute.push("a", 1, XmlPathStep::kElement);
    attribute.push("id", -1, XmlPathStep::kAttribute);
    EXPECT_TRUE(XmlPath::isFullMatch(XmlPath("a/@id"), attribute));
    EXPECT_FALSE(XmlPath::isFullMatch(XmlPath("a/id"), attribute)); // element step never matches an attribute
    // The steps come off one at a time, so two pops undo the two pushes.
    attribute.pop();
    attribute.pop();
    EXPECT_TRUE(attribute.empty());
}
