/*
 * Fixes the edge cases of the string helpers with literal inputs: empty text, separators at the
 * ends, characters outside ASCII and arguments longer than the text. The helpers are called as
 * static functions, and the cases do not depend on one another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ruleruntime/formats/RtStrings.h"

using namespace morvelrules_48_0;
using Teile = std::vector<std::string>;

// n separators give n + 1 pieces: the three dots in "a..b." yield four, and an empty text still
// yields one empty piece.
TEST(RtStrings, SplitByCharKeepsEmptyPieces) {
    EXPECT_EQ(Teile({""}), RtStrings::splitByChar("", '.'));
    EXPECT_EQ(Teile({"", ""}), RtStrings::splitByChar(".", '.'));
    EXPECT_EQ(Teile({"a", "", "b", ""}), RtStrings::splitByChar("a..b.", '.'));
    EXPECT_EQ(Teile({"01", "02", "2020"}), RtStrings::splitByChar("01.02.2020", '.'));
}

// On a text made up wholly of trimmed characters the right trim differs from the other two, so a
// caller can't rely on getting "" from it.
TEST(RtStrings, TrimmingBySet) {
    EXPECT_EQ("000", RtStrings::trimRightChars("000", "0"));  // all in the set: unchanged
    EXPECT_EQ("", RtStrings::trimChars("000", "0"));
    EXPECT_EQ("", RtStrings::trimLeftChars("000", "0"));
    EXPECT_EQ("12", RtStrings::trimChars("0120", "0"));
    EXPECT_EQ("a b", RtStrings::trimWhitespace("\t a b\r\n"));
}

TEST(RtStrings, PrefixSuffixAndBlanks) {
    EXPECT_FALSE(RtStrings::endsWith("ab", "abc"));
    EXPECT_TRUE(RtStrings::endsWith("ab", ""));
    EXPECT_TRUE(RtStrings::startsWith("ab", ""));
    EXPECT_TRUE(RtStrings::compareAt("abcdef", "cd", 2, 2));
    EXPECT_FALSE(RtStrings::compareAt("ab", "abc", 0));
    EXPECT_TRUE(RtStrings::startsWithBlank("\tx"));
    EXPECT_FALSE(RtStrings::startsWithBlank("\nx"));  // line breaks are no blanks
    EXPECT_FALSE(RtStrings::endsWithBlank(""));
    EXPECT_TRUE(RtStrings::endsWithBlank("x "));
}

TEST(RtStrings, SmallHelpers) {
    EXPECT_TRUE(RtStrings::isNullOrEmpty(""));
    EXPECT_TRUE(RtStrings::isNullOrEmpty("null"));
    EXPECT_FALSE(RtStrings::isNullOrEmpty("NULL"));
    // The literal is split because b and c are hex digits and would otherwise be read as part of
    // the \x84 escape.
    EXPECT_EQ("\xC3\x84" "bc", RtStrings::toLower("\xC3\x84" "BC"));  // multi-byte bytes unchanged
    EXPECT_EQ("a-b-c", RtStrings::joinChars({"a", "b", "c"}, '-'));
    EXPECT_EQ("a, b", RtStrings::joinStrings({"a", "b"}, ", "));
    EXPECT_EQ("", RtStrings::stripFirstAndLast("x"));
    EXPECT_EQ("b", RtStrings::stripFirstAndLast("abc"));
    EXPECT_EQ(2u, RtStrings::countChar("a.b.", '.'));
    // Each character found is replaced on its own, so two neighbours give two underscores.
    EXPECT_EQ("1__2", RtStrings::replaceChars("1/.2", {'/', '.'}, "_"));
    EXPECT_EQ("1,5", RtStrings::replaceChar("1.5", '.', ','));
}
