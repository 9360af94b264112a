#include <gtest/gtest.h>

#include <sstream>

#include "util/Utf8.h"

using namespace tazu::util::utf8str;
using tazu::util::padLeft;
using tazu::util::padRight;

namespace {
const std::string kAe = "\xC3\xA4";   // U+00E4
const std::string kEuro = "\xE2\x82\xAC"; // U+20AC
const std::string kNoCharUtf8 = "\xEF\xBF\xBF";
} // namespace

TEST(Utf8, Decode) {
    struct Case {
        std::string text;
        std::ptrdiff_t offset;
        std::uint16_t code;
        std::ptrdiff_t next;
    };
    const Case cases[] = {
        {"A", 0, 'A', 1},
        {kAe, 0, 0xE4, 2},
        {kEuro, 0, 0x20AC, 3},
        {"\xF0\x9F\x98\x80", 0, kNoChar, 1}, // outside the BMP: no character, never another one
        {"\xC3", 0, kNoChar, 1},             // cut off by the end
        {"\xC3(", 0, kNoChar, 1},            // bad continuation
        {"\x80", 0, kNoChar, 1},
        {"ab", 2, kNoChar, -1},
        {"ab", -3, kNoChar, -1},
        {"\xC0\x80", 0, 0, 2}, // overlong forms decode like any other
    };
    for (const auto& c : cases) {
        std::ptrdiff_t offset = c.offset;
        EXPECT_EQ(decodeUtf8At(offset, c.text), c.code) << testing::PrintToString(c.text);
        EXPECT_EQ(offset, c.next) << testing::PrintToString(c.text);
    }
    std::ostringstream out;
    writeUtf8(out, 'a');
    writeUtf8(out, 0xE4);
    writeUtf8(out, 0x20AC);
    EXPECT_EQ(out.str(), "a" + kAe + kEuro);
}

TEST(Utf8, LengthsOffsetsValidity) {
    EXPECT_EQ(lengthUtf8("\xC3\x84\xC3\x96\xC3\x9C"), 3u);
    EXPECT_EQ(lengthUtf8("ab\xF0" "c"), 4u); // byte length for undecodable text
    EXPECT_EQ(lengthUtf8(""), 0u);

    EXPECT_EQ(nextCharOffset(0, kAe + "x"), 2);
    EXPECT_EQ(nextCharOffset(2, kAe + "x"), 3);
    EXPECT_EQ(nextCharOffset(3, kAe + "x"), -1);
    EXPECT_EQ(nextCharOffset(0, "\xE2"), 1); // never beyond the text
    EXPECT_EQ(prevCharOffset(-1, "x" + kAe), 1);
    EXPECT_EQ(prevCharOffset(-1, "x" + kEuro), 1);
    EXPECT_EQ(prevCharOffset(1, "x" + kEuro), 0);
    EXPECT_EQ(prevCharOffset(0, "abc"), -1);
    EXPECT_EQ(prevCharOffset(-1, ""), -1);

    struct Case {
        std::string text;
        bool valid;
        std::ptrdiff_t position;
    };
    const Case cases[] = {
        {"", true, -1},         {"abc", true, 2},          {kAe + kEuro, true, 4},
        {"a\xF0\x9F\x98\x80", false, 1}, {"ab\xE2\x82", false, 3}, {"a\xC3(", false, 2},
        {"\xBF", false, 0},
    };
    for (const auto& c : cases) {
        std::ptrdiff_t position = 99;
        EXPECT_EQ(isValidUtf8(c.text, position), c.valid) << testing::PrintToString(c.text);
        EXPECT_EQ(position, c.position) << testing::PrintToString(c.text);
    }
}

TEST(Utf8, CuttingByCharacters) {
    const std::string t = kAe + "b" + kEuro; // three characters
    EXPECT_EQ(leftUtf8(t, 5), t);
    EXPECT_EQ(leftUtf8(t, 1), kAe);
    EXPECT_EQ(rightUtf8(t, 0), "");
    EXPECT_EQ(rightUtf8(t, 2), "b" + kEuro);
    EXPECT_EQ(rightUtf8(t, 3), t);
    EXPECT_EQ(dropLeftUtf8(t, 1), "b" + kEuro);
    EXPECT_EQ(dropLeftUtf8(t, 9), "");
    EXPECT_EQ(dropRightUtf8(t, 1), kAe + "b");
    EXPECT_EQ(dropRightUtf8(t, 3), "");
    // An undecodable byte comes out as the no-character mark.
    EXPECT_EQ(leftUtf8("a\xFF" "b", 3), "a" + kNoCharUtf8 + "b");

    std::string s = t;
    EXPECT_EQ(takeLeftUtf8(s, 1), kAe);
    EXPECT_EQ(s, "b" + kEuro);
    s = t;
    EXPECT_EQ(takeRightUtf8(s, 1), kEuro);
    EXPECT_EQ(s, kAe + "b");
    s = "abab";
    EXPECT_EQ(takeLeftUtf8(s, 2), "ab");
    EXPECT_EQ(s, ""); // the rest equals the part: emptied

    EXPECT_EQ(padLeft("\xC3\x84" "b", 4, '0'), "00\xC3\x84" "b");
    EXPECT_EQ(padLeft("abcd", 2, '0'), "abcd");
    EXPECT_EQ(padRight("a", 3, 0xE4), "a" + kAe + kAe);
}

TEST(Utf8, SetSearches) {
    struct Case {
        const char* name;
        std::ptrdiff_t (*f)(const std::string&, const std::string&, std::ptrdiff_t);
        std::string text, set;
        std::ptrdiff_t start, expected;
    };
    const Case cases[] = {
        {"firstOf", findFirstOfUtf8, "ab" + kAe + "c", kAe, 0, 2},
        {"firstOf from", findFirstOfUtf8, "a;b;c", ";", 2, 3},
        {"firstOf none", findFirstOfUtf8, "abc", ";", 0, -1},
        {"firstOf empty set", findFirstOfUtf8, "abc", "", 0, -1},
        {"firstOf bad set", findFirstOfUtf8, "a\xC3", "\xC3", 0, -1},
        {"firstOf skips bad byte", findFirstOfUtf8, "\xFF;", ";", 0, 1},
        {"firstNotOf", findFirstNotOfUtf8, "  x", " ", 0, 2},
        {"firstNotOf beyond", findFirstNotOfUtf8, "ab", " ", 2, -1},
        {"firstNotOf empty set", findFirstNotOfUtf8, "ab", "", 1, 0},
        {"lastOf", findLastOfUtf8, "a;b;c", ";", 0, 3},
        {"lastOf at 0", findLastOfUtf8, ";abc", ";", 0, -1},
        {"lastOf empty set", findLastOfUtf8, "abc", "", 0, 0},
        {"lastNotOf", findLastNotOfUtf8, "ab  ", " ", 0, 1},
        {"lastNotOf bad text", findLastNotOfUtf8, "ab\xFF ", " ", 0, -1},
        {"lastNotOf empty set", findLastNotOfUtf8, "a" + kEuro, "", 0, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(c.f(c.text, c.set, c.start), c.expected) << c.name;

    EXPECT_EQ(findInLeft("abcdef", "cd", 4), 2);
    EXPECT_EQ(findInLeft("abcdef", "cd", 3), -1);
    EXPECT_EQ(findInLeft("abc", "", 0), 0);
    EXPECT_EQ(findInLeft("", "a", 3), -1);
    EXPECT_EQ(findFirstOutsideStrictSet("ab\tc", false), 3);
    EXPECT_EQ(findFirstOutsideStrictSet("ab\tc", true), -1);
    EXPECT_EQ(findFirstOutsideStrictSet("a\xC5\x81", false), 3); // U+0141 is not in ISO-8859-15
}

TEST(Utf8, CaseMapping) {
    struct Case {
        std::string in;
        std::string upper;
        std::string lower;
    };
    const Case cases[] = {
        {"abcXYZ", "ABCXYZ", "abcxyz"},
        {kAe + "\xC3\x9F", "\xC3\x84\xC3\x9F", kAe + "\xC3\x9F"},         // sharp s has no capital here
        {"\xE1\xBA\x9E", "\xE1\xBA\x9E", "\xC3\x9F"},                     // U+1E9E lowers to U+00DF
        {"\xC5\xB8", "\xC5\xB8", "\xC3\xBF"},                             // U+0178 <-> U+00FF
        {"\xC5\x92\xC5\x93", "\xC5\x92\xC5\x92", "\xC5\x93\xC5\x93"},     // U+0152 / U+0153
        {"\xC7\xB0", "J\xCC\x8C", "\xC7\xB0"},                            // U+01F0 raised as J + caron
        {"J\xCC\x8C", "J\xCC\x8C", "\xC7\xB0"},
        {"a\xCC\x8C", "A\xCC\x8C", "a\xCC\x8C"},                          // caron after another letter
        {"\xC4\xB1\xC4\xB0", "\xC4\xB1\xC4\xB0", "\xC4\xB1\xC4\xB0"},     // dotless i, dotted I: no partner
        {"\xD0\x96", "\xD0\x96", "\xD0\x96"},                             // not in the table
        {"a\xFF" "b", "A\xFF" "B", "a\xFF" "b"},                          // bad byte carried over
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toUpperUtf8(c.in), c.upper) << testing::PrintToString(c.in);
        EXPECT_EQ(toLowerUtf8(c.in), c.lower) << testing::PrintToString(c.in);
    }
}

TEST(Utf8, CharacterTable) {
    std::size_t inTable = 0, strict = 0, partners = 0, upper = 0, lower = 0;
    for (std::uint32_t cp = 0; cp < 0xFFFF; ++cp) {
        const CharInfo& info = lookupChar(static_cast<std::uint16_t>(cp));
        if (!isInTable(info)) {
            EXPECT_EQ(info.generalClass, 20);
            continue;
        }
        EXPECT_EQ(info.code, cp);
        ++inTable;
        if (info.strict) ++strict;
        if (info.otherCase != 0) {
            ++partners;
            const CharInfo& other = lookupChar(info.otherCase);
            EXPECT_TRUE(isInTable(other)) << cp;
            if (cp != 0x1E9E) {
                EXPECT_EQ(other.otherCase, cp) << cp;
            }
        }
        if (info.detailedClass == 6) ++upper;
        if (info.detailedClass == 7) ++lower;
    }
    EXPECT_EQ(inTable, 481u);
    EXPECT_EQ(strict, 186u);
    EXPECT_EQ(partners, 395u);
    EXPECT_EQ(upper, 200u);
    EXPECT_EQ(lower, 205u);
    EXPECT_EQ(lookupChar(0x20AC).latin9, 0xA4);
    EXPECT_EQ(lookupChar(0x0152).latin9, 0xBC);
    EXPECT_EQ(lookupChar(0x0178).latin9, 0xBE);
    EXPECT_EQ(lookupChar(0x00A9).latin9, 0xA9);
    EXPECT_FALSE(lookupChar(0x00A9).strict);
    EXPECT_EQ(lookupChar(0x00DF).otherCase, 0);
    EXPECT_EQ(lookupChar(0x1E9E).otherCase, 0xDF);
    EXPECT_EQ(lookupChar('5').generalClass, 2);
    EXPECT_EQ(lookupChar('5').detailedClass, 3);
    EXPECT_EQ(lookupChar('_').detailedClass, 19);
    EXPECT_EQ(lookupChar(' ').generalClass, 14);
    EXPECT_FALSE(isInTable(lookupChar(kNoChar)));
}

TEST(Utf8, PermittedCharacterSet) {
    struct Case {
        std::string text;
        bool loose;
        bool strictOk;
        std::ptrdiff_t strictPosition;
    };
    const Case cases[] = {
        {"", true, true, -1},
        {"J\xCC\x8C", true, false, 1},
        {"\xCC\x82" "D", false, false, 0},
        {"D\xCC\x82\xCC\x82", true, false, 1},   // the base letter counts again
        {"a\xCC\x82", false, false, 1},
        {"Preis 5" + kEuro, true, true, -1},
        {"a\tb", true, false, 1},
        {"\xC5\x81", true, false, 0},            // U+0141: table, not strict
        {"\xD0\x96", false, false, 0},           // not in the table
        {"ok\xF0\x9F\x98\x80", false, false, 2}, // outside the BMP: never permitted
        {"\xEF\xBF\xBF", false, false, 0},
    };
    for (const auto& c : cases) {
        std::ptrdiff_t position = 99;
        EXPECT_EQ(isInZeichensatz(c.text, false), c.loose) << testing::PrintToString(c.text);
        EXPECT_EQ(isInZeichensatz(c.text, true, position), c.strictOk) << testing::PrintToString(c.text);
        EXPECT_EQ(position, c.strictPosition) << testing::PrintToString(c.text);
    }
}
