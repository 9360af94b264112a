#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "ContextFixture.h"
#include "ruleruntime/core/FilterPredicate.h"
#include "ruleruntime/core/FormatBridge.h"
#include "ruleruntime/core/RuleFrame.h"
#include "ruleruntime/formats/FormatDefinitionDatum.h"
#include "ruleruntime/formats/FormatDefinitionDatumBereich.h"
#include "ruleruntime/formats/FormatDefinitionZahl.h"
#include "ruleruntime/formats/FormatParameter.h"

namespace morvelrules_48_0 {
namespace {

using testing_support::ContextFixture;

class AcceptAll : public FilterPredicate {
public:
    bool evaluate(const IterationState&) const override { return true; }
};

ZahlParameter zahl(bool minus) {
    return ZahlParameter{minus, true, false, 15, 2, 2, -1, 1, -1, 15, false, "", ""};
}

// The field formats decide how absent numbers and date texts read.
class FormatsInRulesTest : public ::testing::Test, protected ContextFixture {
protected:
    FormatsInRulesTest() {
        meta.addField("Minus", "/FB/Zeile/Minus");
        meta.formats["Betrag"] = &positive;
        meta.formats["Minus"] = &signedFormat;
        meta.formats["Datum"] = &date;
        meta.addField("Zeitraum", "/FB/Zeile/Zeitraum");
        meta.formats["Zeitraum"] = &range;
    }
    void SetUp() override {
        store("Betrag", {1, 1, 1}, "10");
        store("Betrag", {1, 2, 1}, "5");
        store("Datum", {1, 1, 1}, "29.02.2024");
        store("Datum", {1, 2, 1}, "00.00.0000");
        store("Datum", {2, 1, 1}, "31.02.2024");
        store("Zeitraum", {1, 1, 1}, "01.2024-03.2024");
        store("Zeitraum", {1, 2, 1}, "02.2024-06.2024");
        store("Zeitraum", {1, 3, 1}, "07.2024-08.2024");
        store("Zeitraum", {3, 1, 1}, "13.2024-14.2024");  // given, but no range
        finish();
    }
    IterationState at(int investor) const { return IterationState({-2, investor, 1}, ""); }

    const FormatDefinitionZahl positive{zahl(false)};
    const FormatDefinitionZahl signedFormat{zahl(true)};
    const FormatDefinitionDatum date{DatumParameter{"dd.MM.yyyy", false, 0}};
    const FormatDefinitionDatumBereich range{DatumBereichParameter{"MM.yyyy", false, "-", 0}};
};

TEST_F(FormatsInRulesTest, AbsentNumberMayBeLessOnlyWhenTheFormatAdmitsAMinus) {
    const IXORationalNumber absentPositive = controller.getNumberAt(RtInternalIdentifier("Betrag", {2, 1, 1}, -2));
    EXPECT_TRUE(absentPositive.mayBeGreater());
    EXPECT_FALSE(absentPositive.mayBeLess());
    const IXORationalNumber absentSigned = controller.getNumberAt(RtInternalIdentifier("Minus", {2, 1, 1}, -2));
    EXPECT_TRUE(absentSigned.mayBeGreater());
    EXPECT_TRUE(absentSigned.mayBeLess());
    // A column cut by clamping: may be greater, never less.
    const IXORationalNumber sum = controller.summe(at(1), {relativeRef("Betrag", {-1, {1, 99}, 1})});
    EXPECT_TRUE(sum.getValue() == RationalNumber(15));
    EXPECT_TRUE(sum.mayBeGreater());
    EXPECT_FALSE(sum.mayBeLess());
    EXPECT_TRUE(controller.isNumberField("Betrag"));
}

TEST_F(FormatsInRulesTest, DateFieldsReadWithTheirPattern) {
    const IXODate leap = controller.getDate(at(1), relativeRef("Datum", {-1, 1, 1}));
    EXPECT_EQ(leap.getValue(), boost::posix_time::ptime(boost::gregorian::date(2024, 2, 29)));
    // All-zero year: the date is unknown, not merely absent.
    EXPECT_TRUE(controller.getDate(at(1), relativeRef("Datum", {-1, 2, 1})).isUndefined());
    // A day the calendar does not have is no date, and no exception.
    const IXODate impossible = controller.getDate(at(2), relativeRef("Datum", {-1, 1, 1}));
    EXPECT_TRUE(impossible.getValue().is_not_a_date_time());
    EXPECT_FALSE(impossible.isUndefined());
    const IXODate absent = controller.getDate(at(3), relativeRef("Datum", {-1, 1, 1}));
    EXPECT_TRUE(absent.isEmpty());
    // A date field without a date format reads as no date at all.
    EXPECT_TRUE(controller.getDate(at(1), relativeRef("Betrag", {-1, 1, 1})).getValue().is_not_a_date_time());
    const IXODate absentOfOtherFormat = controller.getDate(at(3), relativeRef("Betrag", {-1, 1, 1}));
    EXPECT_TRUE(absentOfOtherFormat.getValue().is_not_a_date_time());
    EXPECT_FALSE(absentOfOtherFormat.isEmpty());
    EXPECT_FALSE(absentOfOtherFormat.isUndefined());
    const IXODate latest = controller.maxDatum(at(1), {relativeRef("Datum", {{1, 2}, 1, 1})});
    EXPECT_EQ(latest.getValue(), leap.getValue());
    EXPECT_EQ(controller.compareDates(Equal, controller.dateFromString("29.02.2024", "dd.MM.yyyy"), leap), ResultTrue);
    EXPECT_TRUE(controller.dateFromString("30.02.2024", "dd.MM.yyyy").getValue().is_not_a_date_time());
}

TEST_F(FormatsInRulesTest, AStoredDateReadsAlikeAtEveryReadAndFollowsItsFormat) {
    // Each read after the first answers from the parse kept beside the
    // value; every way of reading gives what parsing the text gives.
    const FormatDefinitionDatum isoOrder{DatumParameter{"yyyy-MM-dd", false, 0}};
    const struct {
        std::vector<int> indexes;
        const char* text;
    } cases[] = {{{-2, 1, 1}, "29.02.2024"}, {{-2, 1, 2}, "00.00.0000"}, {{-2, 2, 1}, "31.02.2024"}};
    const std::vector<const IFormatDefinition*> formats{&date, &isoOrder, &date};
    for (const IFormatDefinition* format : formats) {
        meta.formats["Datum"] = format;
        // A controller keeps the format it was told for a field; the model
        // changed, a new one reads the same store.
        const MainValidatorController reader{&ergebnis, &context, &logger, &modus, &meta, nullptr};
        for (const auto& c : cases) {
            const ParsedDate expected = parseFieldDate(format, c.text, meta.getVZJahr());
            const RtInternalIdentifier id("Datum", {c.indexes[1], c.indexes[2], 1}, -2);
            const IterationState state(c.indexes, "");
            for (int read = 0; read < 2; ++read) {
                for (const IXODate& d : {reader.getDateAt(id), reader.getDate(state, relativeRef("Datum", {-1, -1, 1}))}) {
                    EXPECT_EQ(d.isUndefined(), expected.yearUnknown) << c.text;
                    if (!expected.yearUnknown) {
                        EXPECT_EQ(d.getValue(), expected.value) << c.text;
                    }
                }
            }
        }
    }
    // Under another pattern the text reads otherwise: the kept parse is not reused.
    meta.formats["Datum"] = &isoOrder;
    const MainValidatorController isoReader{&ergebnis, &context, &logger, &modus, &meta, nullptr};
    const IXODate other = isoReader.getDateAt(RtInternalIdentifier("Datum", {1, 1, 1}, -2));
    EXPECT_NE(other.getValue(), boost::posix_time::ptime(boost::gregorian::date(2024, 2, 29)));
    EXPECT_EQ(other.getValue(), parseFieldDate(&isoOrder, "29.02.2024", meta.getVZJahr()).value);
}

TEST_F(FormatsInRulesTest, DateRangesAndTheirOverlap) {
    const RtInternalIdentifier first("Zeitraum", {1, 1, 1}, -2);
    EXPECT_EQ(controller.getDateRangeStart(first).getValue(), boost::posix_time::ptime(boost::gregorian::date(2024, 1, 1)));
    EXPECT_EQ(controller.getDateRangeEnd(first).getValue(), boost::posix_time::ptime(boost::gregorian::date(2024, 3, 31)));
    const ReferenceList ranges{relativeRef("Zeitraum", {-1, {1, 3}, 1})};
    EXPECT_EQ(controller.rangesOverlap(at(1), ranges), ResultTrue);
    // Through a row filter the overlap only may hold.
    const AcceptAll accept;
    EXPECT_EQ(controller.rangesOverlap(at(1), {relativeRef("Zeitraum", {-1, {1, 3}, 1}, &accept)}), ResultUnknown);
    EXPECT_EQ(controller.rangeOverlapsAny(at(1), relativeRef("Zeitraum", {-1, 3, 1}),
                                          {relativeRef("Zeitraum", {-1, {1, 2}, 1})}),
              ResultFalse);
    const IXODate absent = controller.getDateRangeEnd(RtInternalIdentifier("Zeitraum", {2, 1, 1}, -2));
    EXPECT_TRUE(absent.isEmpty());
    // A given value that is no range ends the rule with the range's error,
    // which the rule reports, instead of quietly overlapping nothing.
    for (const auto& call : std::vector<std::function<void()>>{
             [&] { controller.rangesOverlap(at(3), {relativeRef("Zeitraum", {-1, 1, 1})}); },
             [&] {
                 controller.rangeOverlapsAny(at(1), relativeRef("Zeitraum", {-1, 1, 1}),
                                             {relativeRef("Zeitraum", {3, 1, 1})});
             }}) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
        }
    }
}

}  // namespace
}  // namespace morvelrules_48_0
