/*
 * Checks the MD5 digest against known values and the random text generator against its promises.
 * MD5 keeps a running context: digest and update add bytes to it, while final and compare only
 * look at it. The generator is seeded where a test needs repeatable results, and its output is
 * tested for length, alphabet and absence of the forbidden texts.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "util/Conversions.h"
#include "util/MD5.h"
#include "util/RandomStringGenerator.h"

using tazu::digest::MD5;
using tazu::util::RandomStringGenerator;

namespace {
std::string hex(const MD5::Digest& d) {
    std::string out;
    for (const auto b : d) out += tazu::util::toHexString(b, false);
    return out;
}
} // namespace

TEST(MD5, TestSuiteOfTheRfc) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) {
        // A fresh object per case, because digest goes on from the bytes an earlier call has
        // added.
        MD5 md5;
        EXPECT_EQ(hex(md5.digest(c.first.data(), 0, c.first.size())), c.second) << c.first;
    }
}

TEST(MD5, IncrementalDigestsAndComparison) {
    const std::string text = "12345678901234567890123456789012345678901234567890123456789012345678901234567890";
    MD5 md5;
    md5.digest(text.data(), 0, 37);
    // The second call adds 43 bytes to the first 37 and must give the digest of all 80. The split
    // also makes the 64-byte block boundary fall inside the second piece.
    EXPECT_EQ(hex(md5.digest(text.data(), 37, text.size() - 37)), "57edf4a22be3c955ac49da2e2107b67a");
    EXPECT_EQ(hex(md5.final()), "57edf4a22be3c955ac49da2e2107b67a"); // final leaves the context as it was
    MD5 a, b;
    a.update("a", 1);
    b.update("a", 1);
    EXPECT_EQ(a.compare(b), 0);
    b.update("b", 1);
    const int order = a.compare(b);
    EXPECT_NE(order, 0);
    // Which of the two sorts first is left open; only the change of sign on swapping them is
    // fixed.
    EXPECT_EQ(b.compare(a), -order);
}

TEST(RandomStringGenerator, AlphabetLengthsForbiddenTexts) {
    RandomStringGenerator g(12345u);
    EXPECT_EQ(g.generate(0), "");
    for (int i = 0; i < 2000; ++i) {
        // A forbidden text may be longer than one character: "ABC" rules out just that sequence,
        // "1" rules out the digit anywhere.
        const std::string s = g.generate(3, {"ABC", "1"});
        ASSERT_EQ(s.size(), 3u);
        EXPECT_EQ(s.find("ABC"), std::string::npos);
        EXPECT_EQ(s.find('1'), std::string::npos);
        for (const char c : s) EXPECT_NE(RandomStringGenerator::kAlphabet.find(c), std::string::npos);
    }
    EXPECT_EQ(RandomStringGenerator::kAlphabet.size(), 34u);
    EXPECT_EQ(RandomStringGenerator::kAlphabet.find('0'), std::string::npos);
    EXPECT_EQ(RandomStringGenerator::kAlphabet.find('O'), std::string::npos);
}

TEST(RandomStringGenerator, ForbiddingEverythingEndsWithAnError) {
    // With each character of the alphabet forbidden on its own, no text of length 2 can exist. The
    // generator has to give up with an error instead of trying forever.
    std::set<std::string> all;
    for (const char c : RandomStringGenerator::kAlphabet) all.insert(std::string(1, c));
    RandomStringGenerator g(1u);
    EXPECT_THROW(g.generate(2, all), std::runtime_error);
}

TEST(RandomStringGenerator, Integers) {
    RandomStringGenerator g;
    try {
        g.randomInt(5, 5);
        FAIL();
    } catch (const std::range_error& e) {
        EXPECT_STREQ(e.what(), "Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max");
    }
    // The upper bound is exclusive, so 5 is the one possible result here, and (5, 5) above is an
    // empty interval.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(g.randomInt(5, 6), 5);
    // 2147483647 is 2^31 - 1, so the value also fits a signed 32-bit integer.
    for (int i = 0; i < 100; ++i) EXPECT_LE(g.nextPositive(), 2147483647u);
    RandomStringGenerator same1(7u), same2(7u);
    EXPECT_EQ(same1.generate(8), same2.generate(8));
}
