/*
 * Drives ValidationLogger against a recording sink and checks the level and wording of the lines
 * it writes. The other half of the contract is what must not happen: with tracing off or no sink
 * at all, the rule and timing calls write nothing and the data is not asked for an XPath. Each
 * test builds its own logger, so the tests share nothing but one constant identifier.
 */
#include "ruleruntime/meta/ValidationLogger.h"

#include <regex>

#include <gtest/gtest.h>

#include "ruleruntime/core/RtExternalIdentifier.h"
#include "ruleruntime/meta/IDaten.h"
#include "RecordingLogger.h"

namespace morvelrules_48_0 {
namespace {

using test::RecordingLogger;

// Counts XPath requests, so a test can see that a silent trace costs nothing.
class XPathCountingDaten : public IDaten {
public:
    std::string getWert(const IIdentifier*) const override { return ""; }
    std::string getXPath(const IIdentifier*) const override {
        ++xpathCalls;
        return "/[]/A[1]";
    }
    IDatenIterator* createIterator() const override { return nullptr; }
    void addWert(const IIdentifier*, const std::string&) override {}
    // Mutable because getXPath is const and still has to count its calls.
    mutable int xpathCalls = 0;
};

// The static local keeps the returned reference valid after the call, and every caller gets the
// same object.
const IIdentifier& someIdentifier() {
    static const RtExternalIdentifier id("/A", std::vector<int>{1}, -2);
    return id;
}

TEST(ValidationLogger, RuleTraceTextsWhenTracing) {
    RecordingLogger sink;
    ValidationLogger logger(&sink);
    XPathCountingDaten daten;
    logger.logRuleNotEvaluated("/InvSt1/Allgemeines/Regel_10", "x");
    logger.logRuleChecked("R1");
    logger.logRuleFired("R2", someIdentifier(), daten);
    // ASSERT ends the test here on a wrong count, as the lines below index the vector and would
    // read past its end.
    ASSERT_EQ(sink.lines.size(), 3u);
    // Each recorded line is a pair of level and text. Not evaluated and fired go out as info,
    // while checked goes out as trace.
    EXPECT_EQ(sink.lines[0], std::make_pair(std::string("info"),
                                            std::string("Regel </InvSt1/Allgemeines/Regel_10> "
                                                        "wird nicht ausgewertet. x")));
    EXPECT_EQ(sink.lines[1], std::make_pair(std::string("trace"),
                                            std::string("Regel 'R1' wird geprueft.")));
    // The quoted path is what the stub's getXPath returned, not the "/A" the identifier was built
    // with.
    EXPECT_EQ(sink.lines[2], std::make_pair(std::string("info"),
                                            std::string("Regel 'R2' feuert fuer '/[]/A[1]'")));
}

TEST(ValidationLogger, SilentAndCheapWithoutTracing) {
    RecordingLogger sink(false);
    ValidationLogger logger(&sink);
    XPathCountingDaten daten;
    logger.logRuleFired("R2", someIdentifier(), daten);
    logger.logRuleChecked("R1");
    logger.logRuleNotEvaluated("R3", "x");
    // Without tracing the timer start is the default-constructed time point, and the two timing
    // calls below have to accept it.
    EXPECT_EQ(logger.startTimer(), ValidationLogger::TimePoint());
    logger.logDuration("Dauer", logger.startTimer());
    logger.logRuleTiming("mvk_Regel_15", 1, logger.startTimer());
    EXPECT_EQ(daten.xpathCalls, 0);
    EXPECT_TRUE(sink.lines.empty());
    // The forwarding operations do not ask.
    logger.info("i");
    logger.warn("w");
    // Exactly the two forwarded lines, since the sink was still empty before them.
    EXPECT_EQ(sink.lines.size(), 2u);
}

TEST(ValidationLogger, TimingLines) {
    RecordingLogger sink;
    ValidationLogger logger(&sink);
    const auto start = logger.startTimer();
    EXPECT_NE(start, ValidationLogger::TimePoint());
    // A count of 1 is left out of the text, while 3 gives "mvk_Regel_15(3): ...".
    logger.logRuleTiming("mvk_Regel_15", 1, start);
    logger.logRuleTiming("mvk_Regel_15", 3, start);
    logger.logDuration("Die Validierung der neuen Schnittstelle benoetigt ", start);
    ASSERT_EQ(sink.lines.size(), 3u);
    // The duration varies from run to run, so only its shape is checked; regex_match has to cover
    // the whole line, so extra text fails too.
    EXPECT_TRUE(std::regex_match(sink.lines[0].second, std::regex("mvk_Regel_15: [0-9]+ microsec")));
    EXPECT_TRUE(
        std::regex_match(sink.lines[1].second, std::regex("mvk_Regel_15\\(3\\): [0-9]+ microsec")));
    EXPECT_TRUE(std::regex_match(
        sink.lines[2].second,
        std::regex("Die Validierung der neuen Schnittstelle benoetigt : [0-9]+ microsec")));
}

TEST(ValidationLogger, NullLoggerWritesNothing) {
    ValidationLogger logger(nullptr);
    XPathCountingDaten daten;
    EXPECT_FALSE(logger.isTraceEnabled());
    EXPECT_FALSE(logger.isErrorEnabled());
    // Passes if it merely returns: with no sink there is nothing to inspect.
    logger.error("x");
    logger.logRuleFired("R", someIdentifier(), daten);
    logger.logDuration("x", logger.startTimer());
    EXPECT_EQ(daten.xpathCalls, 0);
}

}  // namespace
}  // namespace morvelrules_48_0
