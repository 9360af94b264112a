#include <gtest/gtest.h>

#include <stdexcept>

#include "ruleruntime/formats/FeldWerteIteratorWrapper.h"
#include "ruleruntime/formats/LegalCharTester.h"

using namespace morvelrules_48_0;

TEST(LegalCharTester, Utf8AgainstTheSet) {
    LegalCharSet zeichen{u'\n', u'\r', u'\x20AC'};
    for (char16_t c = 32; c <= 126; ++c) zeichen.insert(c);
    const LegalCharTester t(&zeichen);
    EXPECT_TRUE(t.isLegal(""));
    EXPECT_TRUE(t.isLegal("100 \xE2\x82\xAC\n"));      // euro sign, three bytes
    EXPECT_FALSE(t.isLegal("\xC3\xA4"));                // not in the set
    EXPECT_FALSE(t.isLegal("\xF0\x9F\x98\x80"));        // four bytes: never legal
    EXPECT_FALSE(t.isLegal("a\x80"));                   // continuation byte as lead
    EXPECT_FALSE(t.isLegal("a\xE2\x82"));               // runs past the end
    EXPECT_FALSE(t.isLegal("\t"));
    EXPECT_FALSE(LegalCharTester(nullptr).isLegal("a"));
}

TEST(FeldWerteIteratorWrapper, ExhaustedIteratorThrowsWithoutLogger) {
    FeldWerteIteratorWrapper leer(nullptr, nullptr);
    EXPECT_FALSE(leer.isValid());
    EXPECT_THROW(leer.current(), std::runtime_error);
    leer.next();  // harmless
}
