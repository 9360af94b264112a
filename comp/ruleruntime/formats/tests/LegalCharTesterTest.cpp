/*
 * Checks a UTF-8 legality test and a logging wrapper around a data iterator. The legality tests
 * fill a set of UTF-16 code units, hand its address to the tester and expect verdicts that agree
 * with that set. The wrapper tests plug in iterators that yield two elements and a logger that
 * records lines, walk them with current and next, and judge the walk by what was recorded. The log
 * is declared before the wrapper that writes to it, so it is destroyed after it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <stdexcept>

#include "ruleruntime/core/RtExternalIdentifier.h"
#include "ruleruntime/formats/FeldWerteIteratorWrapper.h"
#include "ruleruntime/formats/LegalCharTester.h"
#include "ruleruntime/formats/Utf8Text.h"
#include "ruleruntime/meta/ILogger.h"

#include <string>
#include <vector>

using namespace morvelrules_48_0;

TEST(LegalCharTester, Utf8AgainstTheSet) {
    LegalCharSet zeichen{u'\n', u'\r', u'\x20AC'};
    for (char16_t c = 32; c <= 126; ++c) zeichen.insert(c);
    const LegalCharTester t(&zeichen);
    EXPECT_TRUE(t.isLegal(""));
    EXPECT_TRUE(t.isLegal("100 \xE2\x82\xAC\n"));      // euro sign, three bytes
    EXPECT_FALSE(t.isLegal("\xC3\xA4"));                // not in the set
    // Four-byte sequences encode code points above 0xFFFF, which no single char16_t in the set can
    // stand for.
    EXPECT_FALSE(t.isLegal("\xF0\x9F\x98\x80"));        // four bytes: never legal
    EXPECT_FALSE(t.isLegal("a\x80"));                   // continuation byte as lead
    EXPECT_FALSE(t.isLegal("a\xE2\x82"));               // runs past the end
    EXPECT_FALSE(t.isLegal("\t"));
    // Without a set even a plain letter is refused; a null pointer does not mean that everything
    // is allowed.
    EXPECT_FALSE(LegalCharTester(nullptr).isLegal("a"));
}

TEST(LegalCharTester, EveryCodeUnitIsLegalExactlyWhenTheSetHoldsIt) {
    // The fixed seed gives the same set on every run, so a failing code unit can be reproduced.
    std::mt19937 random(1234);
    LegalCharSet zeichen;
    // Both ends of every 64-unit block and a random third of the rest.
    for (std::uint32_t c = 1; c <= 0xFFFF; ++c) {
        if (c % 64 == 0 || c % 64 == 63 || random() % 3 == 0) zeichen.insert(static_cast<char16_t>(c));
    }
    const LegalCharTester t(&zeichen);
    for (std::uint32_t c = 1; c <= 0xFFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;  // no UTF-8 of their own
        std::string text;
        appendUtf8Char(text, static_cast<std::uint16_t>(c));
        ASSERT_EQ(t.isLegal(text), zeichen.count(static_cast<char16_t>(c)) != 0) << c;
        // Behind a one-byte character the sequence starts at offset 1, and one illegal character
        // must spoil the whole text. The 'a' (97, no block end) is itself in the set only by
        // chance, hence the lookup for both.
        ASSERT_EQ(t.isLegal("a" + text), zeichen.count(u'a') != 0 && zeichen.count(static_cast<char16_t>(c)) != 0)
            << c;
    }
}

TEST(FeldWerteIteratorWrapper, ExhaustedIteratorThrowsWithoutLogger) {
    FeldWerteIteratorWrapper leer(nullptr, nullptr);
    EXPECT_FALSE(leer.isValid());
    EXPECT_THROW(leer.current(), std::runtime_error);
    leer.next();  // harmless
}

namespace {

// Yields two elements without an identifier and reports its own destruction through the caller's
// flag, which must therefore outlive it.
class ZweiWerte : public IDatenIterator {
public:
    explicit ZweiWerte(bool& geloescht) : geloescht(geloescht) {}
    ~ZweiWerte() override { geloescht = true; }
    bool hasNext() const override { return pos < 2; }
    void next() override { ++pos; }
    const IIdentifier* getIdentifier() const override { return nullptr; }
    std::string getWert() const override { return std::string(); }

private:
    bool& geloescht;
    int pos = 0;
};

// Keeps trace and error lines in one list, in call order, with errors marked by a leading "E ".
// The other levels are dropped, so they never count towards the expected number of lines.
class Mitschrift : public ILogger {
public:
    void debug(const std::string&) const override {}
    void info(const std::string&) const override {}
    void trace(const std::string& t) const override { zeilen.push_back(t); }
    void warn(const std::string&) const override {}
    void error(const std::string& t) const override { zeilen.push_back("E " + t); }
    void fatal(const std::string&) const override {}
    bool isDebugEnabled() const override { return true; }
    bool isInfoEnabled() const override { return true; }
    bool isTraceEnabled() const override { return true; }
    bool isWarnEnabled() const override { return true; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }
    // Mutable because the logger's methods are const and still have to append.
    mutable std::vector<std::string> zeilen;
};

}  // namespace

TEST(FeldWerteIteratorWrapper, TracesEveryStepAndOwnsTheIterator) {
    bool geloescht = false;
    Mitschrift log;
    {
        FeldWerteIteratorWrapper it(&log, new ZweiWerte(geloescht));
        int schritte = 0;
        while (it.isValid()) {
            it.current();
            it.next();
            ++schritte;
        }
        EXPECT_EQ(2, schritte);
        EXPECT_THROW(it.current(), std::runtime_error);
    }
    EXPECT_TRUE(geloescht);
    // One line from the constructor, two for each of the two rounds (current, then next) and one
    // error from the read past the end: 1 + 2 * 2 + 1 = 6. isValid and the destructor add none.
    ASSERT_EQ(6u, log.zeilen.size());
    EXPECT_EQ(0u, log.zeilen[0].find("Neuer FeldWerteIteratorWrapper fuer iterator @"));
    EXPECT_EQ(0u, log.zeilen[1].find("Aktuelles Element des FeldWerteIterators @"));
    EXPECT_NE(std::string::npos, log.zeilen[2].find(" wird weitergeschaltet."));
    EXPECT_EQ(0u, log.zeilen[5].find("E Es wird versucht das aktuelle Element fuer den FeldWerteIterator @"));
}

namespace {

// An element with an identifier, then one without.
class ErstMitKennung : public IDatenIterator {
public:
    bool hasNext() const override { return pos < 2; }
    void next() override { ++pos; }
    const IIdentifier* getIdentifier() const override { return pos == 0 ? &kennung : nullptr; }
    std::string getWert() const override { return std::string(); }

private:
    RtExternalIdentifier kennung{"/A/f", {1}, -2};
    int pos = 0;
};

}  // namespace

TEST(FeldWerteIteratorWrapper, AReadStandingForTwoTracesAPresentElementTwiceAndAMissingOneOnce) {
    Mitschrift log;
    FeldWerteIteratorWrapper it(&log, new ErstMitKennung);
    // Drops the constructor's line so that the counts below cover the reads alone.
    log.zeilen.clear();
    const IIdentifier* erstes = it.currentReadTwice();
    ASSERT_NE(nullptr, erstes);
    it.current();
    // Two lines from currentReadTwice and one from current, all with the same text.
    ASSERT_EQ(3u, log.zeilen.size());
    EXPECT_EQ(log.zeilen[0], log.zeilen[1]);
    EXPECT_EQ(log.zeilen[0], log.zeilen[2]);
    it.next();
    log.zeilen.clear();
    EXPECT_EQ(nullptr, it.currentReadTwice());
    it.current();
    // With no identifier to return, currentReadTwice traces once; the second line comes from
    // current.
    ASSERT_EQ(2u, log.zeilen.size());
    EXPECT_EQ(log.zeilen[0], log.zeilen[1]);
    EXPECT_NE(std::string::npos, log.zeilen[0].find("liefert <0>."));
    it.next();
    EXPECT_THROW(it.currentReadTwice(), std::runtime_error);
}
