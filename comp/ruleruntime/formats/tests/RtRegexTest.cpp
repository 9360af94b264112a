/*
 * Pins down the regex wrapper: matching against the whole text, group access, copy and move, the
 * error for a bad pattern, and the cache that hands out shared compiled objects. The first tests
 * build RtRegex directly and run it through matches() or an RtRegexMatcher. The cache tests
 * compare addresses, because identity is what shows that a pattern was not compiled into a second
 * object.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ruleruntime/formats/RtRegex.h"
#include "ruleruntime/formats/RtRegexCache.h"
#include "ruleruntime/formats/RtRegexMatcher.h"

using namespace morvelrules_48_0;

TEST(RtRegex, MatchesOnlyTheWholeText) {
    struct Fall {
        const char* pattern;
        const char* text;
        bool treffer;
    } faelle[] = {
        {"[0-9]{4}", "1234", true},
        {"[0-9]{4}", "12345", false},   // prefix only
        {"[0-9]{4}", "a1234", false},   // would match in the middle
        {"[0-9]{4}|[a-z]", "1234", true},
        {"[0-9]{4}|[a-z]", "x1234", false},  // alternatives stay anchored
        {"Gr\xC3\xB6\xC3\x9F" "e", "Gr\xC3\xB6\xC3\x9F" "e", true},
        {"Gr.+e", "Gr\xC3\xB6\xC3\x9F" "e", true},
        {"..", "\xC3\xB6\xC3\x9F", true},     // two characters, four bytes
        {".*", "\xC3\x28", false},           // invalid UTF-8 subject: no match, no throw
        {"", "", true},
    };
    for (const Fall& f : faelle) {
        const RtRegex r(f.pattern);
        EXPECT_EQ(f.treffer, r.matches(f.text)) << f.pattern << " / " << f.text;
        // A named string keeps the subject alive for as long as the matcher that is built on it.
        const std::string text = f.text;
        RtRegexMatcher m(r, text);
        EXPECT_EQ(f.treffer, m.matchesWhole()) << f.pattern << " / " << f.text;
    }
}

TEST(RtRegex, GroupsAndUnsetGroups) {
    const RtRegex r("([a-z]+)(-([0-9]+))?");
    const std::string text = "abc";
    RtRegexMatcher m(r, text);
    ASSERT_TRUE(m.matchesWhole());
    // Three pairs of parentheses plus the whole match as group 0 make four.
    EXPECT_EQ(4u, m.groupCount());
    EXPECT_EQ("abc", m.group(1));
    EXPECT_EQ("", m.group(3));     // did not take part
    EXPECT_EQ("", m.group(17));    // beyond the groups
    EXPECT_EQ(std::make_pair(std::size_t{0}, std::size_t{0}), m.groupRange(17));
}

TEST(RtRegex, CopiesOwnTheirCode) {
    RtRegex copy("x");
    {
        // The inner scope destroys the source before the copy is used, so a copy that merely
        // shared the source's compiled code would fail below.
        const RtRegex original("[0-9]+");
        copy = original;
    }
    EXPECT_TRUE(copy.matches("42"));
    const RtRegex moved(std::move(copy));
    EXPECT_TRUE(moved.matches("7"));
}

TEST(RtRegex, InvalidPatternNamesThePattern) {
    try {
        RtRegex r("([0-9]");
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("Pattern ([0-9] nicht valide", e.what());
    }
}

TEST(RtRegexCache, SamePatternSameObjectInvalidAlwaysThrows) {
    const RtRegex& a = getCachedRegex("[A-Z]{2}");
    const RtRegex& b = getCachedRegex(std::string("[A-Z]{2}"));
    // Equal addresses show that a literal and a std::string with the same text reach one entry.
    EXPECT_EQ(&a, &b);
    EXPECT_TRUE(a.matches("DE"));
    // The second round matters: a failed compile must not leave an entry behind that a later
    // lookup would return without throwing.
    for (int i = 0; i < 2; ++i) {
        EXPECT_THROW(getCachedRegex("(unclosed"), std::runtime_error);
    }
}

TEST(RtRegexCache, SharedAcrossThreads) {
    // Every thread asks for the same pattern texts; each text must end up
    // compiled once, so all threads see the same objects.
    const int kThreads = 8;
    const int kPatterns = 64;
    // Sized in full beforehand, so each thread writes only to its own row and the vectors need no
    // lock.
    std::vector<std::vector<const RtRegex*>> gesehen(kThreads, std::vector<const RtRegex*>(kPatterns));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The loop variable t is captured by value because it changes while threads start; gesehen
        // may be a reference since the joins below end before it goes out of scope.
        threads.emplace_back([t, &gesehen] {
            for (int i = 0; i < kPatterns; ++i) {
                const RtRegex& r = getCachedRegex("[0-9]{" + std::to_string(i + 1) + "}x");
                gesehen[t][i] = &r;
                EXPECT_TRUE(r.matches(std::string(static_cast<std::size_t>(i + 1), '7') + "x"));
            }
        });
    }
    for (std::thread& th : threads) th.join();
    // Compares pointers, not patterns; reading the rows is fine only after the joins.
    for (int t = 1; t < kThreads; ++t) EXPECT_EQ(gesehen[0], gesehen[t]);
}
