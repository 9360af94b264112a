#include <gtest/gtest.h>

#include <stdexcept>

#include "util/StringUtils.h"

using namespace tazu::util;

TEST(StringUtils, Trimming) {
    struct Case {
        const char* in;
        const char* both;
        const char* left;
        const char* right;
    };
    const Case cases[] = {
        {" \t a b \r\n", "a b", "a b \r\n", " \t a b"},
        {" \t\t ", "", "", ""},
        {"", "", "", ""},
        {"x", "x", "x", "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(trimCopy(c.in), c.both);
        EXPECT_EQ(trimLeftCopy(c.in), c.left);
        EXPECT_EQ(trimRightCopy(c.in), c.right);
    }
    // trimRight works on characters: a multi-byte character is never cut.
    EXPECT_EQ(trimRightCopy("a\xC3\xA4\xC3\xB6", "\xC3\xB6"), "a\xC3\xA4");
    EXPECT_EQ(trimRightCopy("a\xC3\xA4", "\xB6\xA4"), "a\xC3\xA4");
}

TEST(StringUtils, Cutting) {
    EXPECT_EQ(split("a,,b,", ","), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(split("", ","), (std::vector<std::string>{""}));
    EXPECT_EQ(split("a,b", ""), (std::vector<std::string>{"a,b"}));
    EXPECT_EQ(split("a;b,c", ",;"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(split("a\xC3\xA4" "b", "\xC3\xA4"), (std::vector<std::string>{"a", "b"}));

    struct TokenCase {
        const char* text;
        const char* token;
        const char* rest;
    };
    const TokenCase tokens[] = {{"a/b/c", "a", "b/c"}, {"/x", "", "x"}, {"abc", "abc", ""}};
    for (const auto& c : tokens) {
        std::string t = c.text;
        EXPECT_EQ(takeToken(t, "/"), c.token) << c.text;
        EXPECT_EQ(t, c.rest) << c.text;
    }
    const TokenCase lastTokens[] = {{"12:34:56", "56", "12:34"}, {":5", ":5", ""}, {"abc", "abc", ""}};
    for (const auto& c : lastTokens) {
        std::string t = c.text;
        EXPECT_EQ(takeLastToken(t, ":"), c.token) << c.text;
        EXPECT_EQ(t, c.rest) << c.text;
    }

    std::string before, after;
    splitAtFirst("=", "k=v=w", before, after);
    EXPECT_EQ(before, "k");
    EXPECT_EQ(after, "v=w");
    splitAtFirst("=", "kv", before, after);
    EXPECT_EQ(before, "kv");
    EXPECT_EQ(after, "");
    splitAtFirst("", "kv", before, after);
    EXPECT_EQ(before, "");
    EXPECT_EQ(after, "kv");

    EXPECT_EQ(textBefore("a.b.c", "."), "a");
    EXPECT_EQ(textFrom("a.b.c", "."), ".b.c");
    EXPECT_EQ(textBeforeLast("a.b.c", "."), "a.b");
    EXPECT_EQ(textAfterLast("a.b.c", "."), "c");
    EXPECT_EQ(textAfterLast("a.b.", "."), "");
    EXPECT_EQ(textAfterLast("abc", "."), "abc");
    EXPECT_EQ(textAfterLast("abc", ""), "abc");
}

TEST(StringUtils, TestsAndSearches) {
    EXPECT_TRUE(startsWith("abc", ""));
    EXPECT_TRUE(endsWith("abc", "bc"));
    EXPECT_FALSE(endsWith("c", "bc"));
    EXPECT_EQ(ensurePrefix("bc", "a"), "abc");
    EXPECT_EQ(ensurePrefix("abc", "a"), "abc");
    EXPECT_EQ(ensureSuffix("ab", "c"), "abc");
    EXPECT_TRUE(contains("abc", "b"));
    EXPECT_EQ(findLast("abab", "ab"), 2);
    EXPECT_EQ(findLast("abab", "x"), -1);
    EXPECT_EQ(countChar("a.b.c", '.'), 2u);
    EXPECT_TRUE(endsWithOccurrence("abab", "ab"));
    EXPECT_FALSE(endsWithOccurrence("aaa", "aa")); // non-overlapping: the last ends at 2
    EXPECT_FALSE(endsWithOccurrence("ab", "ab"));
    EXPECT_TRUE(hasByteOrderMark("\xEF\xBB\xBFx"));
    EXPECT_TRUE(hasByteOrderMark("\x2B\x2F\x76\x38"));
    EXPECT_FALSE(hasByteOrderMark("<?xml"));
    EXPECT_FALSE(hasByteOrderMark(nullptr));
    EXPECT_LT(compareIgnoreCase("\xC3\x84pfel", "\xC3\xA4pfelz"), 0);
    EXPECT_EQ(compareIgnoreCase("\xC3\x84PFEL", "\xC3\xA4pfel"), 0);
}

TEST(StringUtils, JoiningReplacingRemoving) {
    EXPECT_EQ(joinAlternatives({}), "{ leer! }");
    EXPECT_EQ(joinAlternatives({"A"}), "A");
    EXPECT_EQ(joinAlternatives({"A", "B"}), "A oder B");
    EXPECT_EQ(joinAlternatives({"A", "B", "C"}), "A, B oder C");
    EXPECT_EQ(joinSet({"b", "a"}, ";"), "a;b;");
    EXPECT_EQ(joinSet({}, ";"), "");

    EXPECT_EQ(replaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(eraseAll("aabb", "ab"), "");
    EXPECT_EQ(eraseAll("abc", ""), "abc");
    EXPECT_EQ(eraseCodePoint("a\xE2\x82\xAC" "b", 0x20AC), "ab");
    EXPECT_EQ(removeChars("a-b_c\xC3\xA4", "-_\xC3\xA4"), "abc");
    EXPECT_EQ(keepDigits("a1\xC3\xA4" "2"), "12");
    EXPECT_EQ(keepLettersAndDigits("M\xC3\xBCller-1"), "Mller1");
    EXPECT_EQ(keepLettersDigitsAndUmlauts("M\xC3\xBCller-\xC3\x9F\xC3\xA9"), "M\xC3\xBCller\xC3\x9F");
}

TEST(StringUtils, Encodings) {
    EXPECT_EQ(urlEncode("a b\xC3\xA4&/%"), "a%20b%C3%A4%26%2F%25");
    EXPECT_EQ(urlEncode("x\n"), "x%0A");
    EXPECT_EQ(urlDecode("a%20b%C3%A4"), "a b\xC3\xA4");
    EXPECT_EQ(urlDecode(urlEncode("$&+,/:;=?@ #%")), "$&+,/:;=?@ #%");
    EXPECT_THROW(urlDecode("%zz"), std::invalid_argument);
    try {
        urlDecode("%");
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "invalid stoi argument");
    }
    EXPECT_THROW(urlDecode("abc%"), std::invalid_argument);

    for (const std::string& text : std::vector<std::string>{"", "a", "Geheim", std::string("\0\xFF\x80", 3)}) {
        const std::string s = scrambleText(text);
        EXPECT_EQ(s.size(), 2 * text.size());
        EXPECT_EQ(unscrambleText(s), text);
        if (!text.empty()) {
            EXPECT_NE(s.substr(0, text.size()), text);
        }
    }
}

TEST(StringUtils, FormatStringStaysWithinItsLength) {
    EXPECT_EQ(formatString(10, "%d-%s", 42, "x"), "42-x");
    EXPECT_EQ(formatString(3, "%s", "abcdef"), "abc");
    EXPECT_EQ(formatString(0, "%s", "abc"), "");
    EXPECT_EQ(formatString(10, nullptr), "");
    EXPECT_EQ(formatString(5, "100%%"), "100%");
}
