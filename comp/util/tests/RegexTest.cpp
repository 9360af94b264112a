#include <gtest/gtest.h>

#include <stdexcept>

#include "util/Regex.h"
#include "util/RegexMatcher.h"

using tazu::util::Regex;
using tazu::util::RegexMatcher;

namespace {
// The placeholder pattern the block-text attendant uses.
const char* const kPlaceholder = "\\$#([A-Za-z0-9_.]+)\\$";
} // namespace

TEST(Regex, CompileErrorsCarryThePattern) {
    EXPECT_NO_THROW(Regex(kPlaceholder, true));
    try {
        Regex bad("(abc", true);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Pattern (abc nicht valide");
    }
    EXPECT_FALSE(tazu::util::getUnicodeVersion().empty());
}

TEST(Regex, WalkGroupsPrefixSuffix) {
    const Regex regex(kPlaceholder, true);
    const std::string subject = "a $#X$ b";
    RegexMatcher m(regex, subject);
    ASSERT_TRUE(m.findFirst());
    EXPECT_EQ(m.group(0), "$#X$");
    EXPECT_EQ(m.group(1), "X");
    EXPECT_EQ(m.group(5), "");
    EXPECT_EQ(m.prefix(), "a ");
    EXPECT_EQ(m.suffix(), " b");
    EXPECT_FALSE(m.findNext());
    EXPECT_EQ(m.group(1), "X"); // a failed search changes nothing
}

TEST(Regex, SubjectChangedBetweenSearches) {
    const Regex regex(kPlaceholder, true);
    std::string subject = "$#a$-$#b$";
    RegexMatcher m(regex, subject);
    std::string seen;
    // Replace each placeholder and start over, as the attendant does.
    while (m.findFirst()) {
        seen += m.group(1);
        subject = m.prefix() + "[" + m.group(1) + "]" + m.suffix();
    }
    EXPECT_EQ(seen, "ab");
    EXPECT_EQ(subject, "[a]-[b]");
    subject = "x";
    EXPECT_FALSE(m.findNext()); // shorter subject than the last offset
}

TEST(Regex, MatchesEntirelyAndEmptyMatches) {
    const Regex digits("[0-9]+", false);
    const std::string all = "123", part = "a123", trailing = "123a";
    EXPECT_TRUE(RegexMatcher(digits, all).matchesEntirely());
    EXPECT_FALSE(RegexMatcher(digits, part).matchesEntirely());
    EXPECT_FALSE(RegexMatcher(digits, trailing).matchesEntirely());
    const Regex optional("x*", false);
    const std::string text = "ab";
    RegexMatcher m(optional, text);
    int count = 0;
    while (m.findNext() && count < 10) ++count;
    EXPECT_LT(count, 10); // a walk over empty matches ends
    const Regex group("(a)|(b)", false);
    const std::string b = "b";
    RegexMatcher gm(group, b);
    ASSERT_TRUE(gm.findNext());
    EXPECT_EQ(gm.group(1), ""); // did not take part
    EXPECT_EQ(gm.group(2), "b");
}
