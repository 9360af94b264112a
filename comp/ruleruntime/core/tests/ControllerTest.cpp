/*
 * Drives the rule runtime's controller against a small set of stored form values and pins down
 * what its reads, presence tests, aggregates, list tests and date functions answer for given,
 * absent and flagged fields. The shared fixture stores the values and closes the run before a test
 * body starts; a test then builds a reference and an iteration state, hands both to the controller
 * and compares the verdict or the marks on the number. Expected values follow from the stored
 * data, so a change there shifts counts, sums and kinds in several tests at once. Tests that need
 * a run with nothing flagged, a partial validation or a rejecting meta model set up their own
 * context or alter the shared one first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "ContextFixture.h"
#include "ruleruntime/core/FilterPredicate.h"
#include "ruleruntime/core/RepetitionNotUniqueErrorCache.h"
#include "ruleruntime/core/RuleFrame.h"

namespace morvelrules_48_0 {
namespace {

using testing_support::ContextFixture;

// Packs the three open-value marks of a number into a fixed order, undefined, may be greater, may
// be less, so one string comparison covers them together. "---" is an exact number, "-GL" one open
// in both directions, "U--" an undefined one. The invalid and empty marks are not part of it and
// have to be compared separately.
std::string marks(const IXORationalNumber& n) {
    std::string s;
    s += n.isUndefined() ? 'U' : '-';
    s += n.mayBeGreater() ? 'G' : '-';
    s += n.mayBeLess() ? 'L' : '-';
    return s;
}

// Accepts whatever state it is given, so a test using it shows the effect of a filter being
// present, not of rows being dropped: with it the verdict on a fully given column still changes
// from ResultTrue to ResultUnknown.
class AcceptAll : public FilterPredicate {
public:
    bool evaluate(const IterationState&) const override { return true; }
};

// Investor 1: rows 1, 2 with Betrag 10, 5 and Art A, B; Name N1.
// Investor 2: row 1 Art A with a Betrag that failed the formal check,
//             row 2 Betrag 7.
// Investor 3: Name only. Investor 4: row 1 Art C, row 2 Betrag 4.
// Investor 5: rows 1..3 with Art A, B, A.
class ControllerTest : public ::testing::Test, protected ContextFixture {
protected:
    // Values are stored and flagged first and finish() comes last, the order the other fixture
    // runs here follow too. The index list reads investor, row, then a last index of 1; Name has
    // no row and so takes two indexes.
    void SetUp() override {
        store("Betrag", {1, 1, 1}, "10");
        store("Betrag", {1, 2, 1}, "5");
        store("Art", {1, 1, 1}, "A");
        store("Art", {1, 2, 1}, "B");
        store("Name", {1, 1}, "N1");
        store("Art", {2, 1, 1}, "A");
        // Flagged instead of stored: this position must read as undefined (state 2), which is
        // neither given nor absent. Aggregates and list tests on investor 2 rely on it.
        flag("Betrag", {2, 1, 1});
        store("Betrag", {2, 2, 1}, "7");
        store("Name", {3, 1}, "Hallo");
        store("Art", {4, 1, 1}, "C");
        store("Betrag", {4, 2, 1}, "4");
        store("Art", {5, 1, 1}, "A");
        store("Art", {5, 2, 1}, "B");
        store("Art", {5, 3, 1}, "A");
        // Digits with a letter in between, so that a substring can be numeric (first two
        // characters) or not (all four).
        store("Name", {5, 1}, "12a4");
        finish();
    }

    // Builds the state a rule would stand at. Entry 0 is -2, entry 1 the investor and entry 2 the
    // row, so a relative index of -1 in a reference picks up the value at its own layer: {-1, -1,
    // 1} at at(1, 2) names investor 1, row 2.
    IterationState at(int investor, int row = 1) const { return IterationState({-2, investor, row}, ""); }
    MainValidatorController& c() { return controller; }
    // References take its address, so it is a member and outlives the references a test body
    // builds.
    AcceptAll accept;
};

TEST_F(ControllerTest, ContextLookupsNeverFail) {
    // The counts are the highest indexes stored per layer: investor 5 on layer 0, and row 3 of
    // that investor on layer 1. Layer 7 holds nothing and still counts as one repetition.
    EXPECT_EQ(context.getRepetitionCount(0), 5);
    EXPECT_EQ(context.getRepetitionCount(1), 3);
    EXPECT_EQ(context.getRepetitionCount(7), 1);
    EXPECT_EQ(context.getMaxFieldRepetition(), 1);
    EXPECT_EQ(context.getValueText(RtInternalIdentifier("Betrag", {9, 9, 1}, -2)), "");
    EXPECT_EQ(context.getLayerCount(0), 0);
    EXPECT_EQ(context.getUsbCount(), 0);
    // The first value stored under an identifier stays.
    context.putValue(RtInternalIdentifier("Betrag", {1, 1, 1}, -2), "99", "99");
    EXPECT_EQ(context.getValueText(RtInternalIdentifier("Betrag", {1, 1, 1}, -2)), "10");
    // No top-level index was stored under "x"; the lookup answers with the marker -5 instead of
    // throwing.
    EXPECT_EQ(context.lookupTopLevelIndex("FB", "x"), -5);
}

TEST_F(ControllerTest, FieldStatesAndGetters) {
    const RtInternalIdentifier given("Betrag", {1, 1, 1}, -2);
    const RtInternalIdentifier absent("Art", {3, 1, 1}, -2);
    const RtInternalIdentifier flagged("Betrag", {2, 1, 1}, -2);
    // The states are 0 for given, 1 for absent and 2 for undefined. The second argument asks for
    // the strict state, which matters for groups above a flagged field.
    EXPECT_EQ(c().getFieldState(given, false), 0);
    EXPECT_EQ(c().getFieldState(absent, false), 1);
    EXPECT_EQ(c().getFieldState(flagged, false), 2);
    EXPECT_TRUE(c().getStringAt(flagged).isUndefined());
    EXPECT_EQ(marks(c().getNumberAt(flagged)), "U--");
    EXPECT_TRUE(c().getStringAt(absent).isEmpty());
    // An absent number reads as open in both directions, while the flagged one above is undefined
    // and carries neither direction mark.
    EXPECT_EQ(marks(c().getNumberAt(absent)), "-GL");
    // Groups count as given exactly when a value was stored below them.
    EXPECT_EQ(c().getFieldState(RtInternalIdentifier("/FB/Zeile", {3, 1}, -2), false), 1);
    EXPECT_EQ(c().getFieldState(RtInternalIdentifier("/FB/Zeile", {4, 1}, -2), false), 0);
    EXPECT_EQ(c().getFieldState(RtInternalIdentifier("/FB", {3}, -2), false), 0);
    // A group above a flagged field is undefined only for the strict state.
    EXPECT_EQ(c().getFieldState(RtInternalIdentifier("/FB/Zeile", {2, 1}, -2), true), 2);

    const RtInternalIdentifier hallo("Name", {3, 1}, -2);
    // The start counts from zero and the end is exclusive: 1 to 3 of "Hallo" is "al". An end of 6
    // lies past the five characters and gives an empty text, not the shortened rest.
    EXPECT_EQ(c().getSubstring(hallo, 1, 3).getText(), "al");
    EXPECT_EQ(c().getSubstring(hallo, 1, 6).getText(), "");
    const RtInternalIdentifier digits("Name", {5, 1}, -2);
    // From "12a4" the range 0 to 2 is "12" and reads as 12. The range 0 to 4 includes the letter
    // and the range 0 to 9 passes the end of the text; both read as 0 without an exception.
    EXPECT_TRUE(c().getNumberFromSubstring(digits, 0, 2).getValue() == RationalNumber(12));
    EXPECT_TRUE(c().getNumberFromSubstring(digits, 0, 4).getValue() == RationalNumber(0));
    EXPECT_TRUE(c().getNumberFromSubstring(digits, 0, 9).getValue() == RationalNumber(0));
    // Investor and row are both 2 here while the last index is 1, so an answer of 1 cannot have
    // come from the investor or the row.
    EXPECT_TRUE(c().getPositionNumber(at(2, 2), relativeRef("Betrag", {-1, -1, 1})).getValue() == RationalNumber(1));
    // The test sets no date itself, so the expected day, at midnight, depends on the fixture's
    // setup.
    EXPECT_EQ(c().getValidationDate().getValue(),
              boost::posix_time::ptime(boost::gregorian::date(2024, 5, 17)));
}

TEST_F(ControllerTest, TextAndNumberReadTogetherAreTheTwoReadsApart) {
    // A number, a flagged field, an absent one, texts that are no number,
    // a field no value was stored under.
    const struct {
        const char* feld;
        IterationState stelle;
    } faelle[] = {{"Betrag", at(1, 2)}, {"Betrag", at(2, 1)}, {"Betrag", at(3, 1)},
                  {"Art", at(1, 2)},    {"Art", at(3, 1)},    {"Unbekannt", at(1, 1)}};
    for (const auto& fall : faelle) {
        // Entry 0 of the state is the leading -2; the investor is entry 1.
        SCOPED_TRACE(std::string(fall.feld) + " of investor " + std::to_string(fall.stelle.getIndexes()[1]));
        const FieldReference ref = relativeRef(fall.feld, {kCur, kCur, 1});
        // One read yields the text, and numberOf derives the number from that same result. The
        // separate getString and getNumber calls below are the yardstick for both.
        const RuntimeController::FieldText wert = c().getFieldText(fall.stelle, ref);
        const IXOString& text = wert.text;
        const IXORationalNumber zahl = c().numberOf(wert);
        const IXOString textAllein = c().getString(fall.stelle, ref);
        const IXORationalNumber zahlAllein = c().getNumber(fall.stelle, ref);
        EXPECT_EQ(text.getText(), textAllein.getText());
        EXPECT_EQ(text.isEmpty(), textAllein.isEmpty());
        EXPECT_EQ(text.isUndefined(), textAllein.isUndefined());
        EXPECT_TRUE(zahl == zahlAllein);
        EXPECT_EQ(marks(zahl), marks(zahlAllein));
        // marks() leaves out the invalid and the empty mark, so these two are compared on their
        // own.
        EXPECT_EQ(zahl.isInvalid(), zahlAllein.isInvalid());
        EXPECT_EQ(zahl.isEmptyMark(), zahlAllein.isEmptyMark());
        // The given text: allGiven's verdict and getString's text.
        const std::optional<IXOString> gegeben = c().getGivenString(fall.stelle, ref);
        // A value may come back exactly when allGiven says ResultTrue for the same single
        // reference. The flagged and the absent case must therefore yield no value, not an empty
        // text.
        ASSERT_EQ(gegeben.has_value(), c().allGiven(fall.stelle, ReferenceList{ref}) == ResultTrue);
        if (gegeben) {
            EXPECT_EQ(gegeben->getText(), textAllein.getText());
            EXPECT_EQ(gegeben->isEmpty(), textAllein.isEmpty());
            EXPECT_FALSE(gegeben->isUndefined());
        }
    }
}

TEST_F(ControllerTest, ElementExistence) {
    // Index 0 is answered with ResultTrue for FB although investors start at 1. Investor 6 lies
    // one past the last one stored, and nothing was stored for InvSt1, so index 0 is ResultFalse
    // there.
    EXPECT_EQ(c().elementExists("FB", 0, 0), ResultTrue);
    EXPECT_EQ(c().elementExists("FB", 3, 0), ResultTrue);
    EXPECT_EQ(c().elementExists("FB", 6, 0), ResultFalse);
    EXPECT_EQ(c().elementExists("InvSt1", 0, 0), ResultFalse);
}

// One row of the presence table: the controller test to call, the references it gets and the
// verdict. The name appears in the failure message, because the loop over the cases would
// otherwise not tell which row failed.
struct PresenceCase {
    const char* name;
    std::function<ValidationResultType(MainValidatorController&, const ReferenceList&)> test;
    std::vector<FieldReference> refs;
    ValidationResultType expected;
};

// Lives at namespace scope because the lambdas made by TEST_OF capture nothing and so could not
// use the fixture's at().
const IterationState kInvestor1({-2, 1, 1}, "");

// A macro because the member name itself is the parameter. Wrapping the call in a lambda gives the
// differently named tests one common signature that fits PresenceCase::test.
#define TEST_OF(op) [](MainValidatorController& m, const ReferenceList& l) { return m.op(kInvestor1, l); }

TEST_F(ControllerTest, PresenceTests) {
    // The references below name positions with fixed positive indexes, so investor 1 in the state
    // does not decide which values are read. {1, 1, 1} is investor 1, row 1, also for absent ones
    // such as investor 3.
    const FieldReference given = relativeRef("Betrag", {1, 1, 1});
    const FieldReference given2 = relativeRef("Art", {1, 1, 1});
    const FieldReference absent = relativeRef("Art", {3, 1, 1});
    const FieldReference absent2 = relativeRef("Betrag", {3, 1, 1});
    const FieldReference undefinedRef = relativeRef("Betrag", {2, 1, 1});
    const FieldReference column = relativeRef("Betrag", {1, {1, 2}, 1});
    // Investor 4 has no Betrag in row 1 and 4 in row 2, so the range over both rows contains a
    // gap.
    const FieldReference gappy = relativeRef("Betrag", {4, {1, 2}, 1});
    const FieldReference filtered = relativeRef("Betrag", {1, {1, 2}, 1}, &accept);
    // Verdicts that rest on something being absent come out as ResultUnknown, not ResultTrue: two
    // absent fields give ResultUnknown for allAbsent. An undefined field counts neither as given
    // nor as absent, so given plus undefined is ResultFalse for allGiven and partlyGiven but
    // ResultTrue for anyGiven. Without references the verdict differs by test, for example
    // ResultTrue for allGiven and ResultFalse for anyGiven.
    const PresenceCase cases[] = {
        {"allGiven empty", TEST_OF(allGiven), {}, ResultTrue},
        {"allAbsent empty", TEST_OF(allAbsent), {}, ResultUnknown},
        {"anyGiven empty", TEST_OF(anyGiven), {}, ResultFalse},
        {"anyAbsent empty", TEST_OF(anyAbsent), {}, ResultFalse},
        {"partlyGiven empty", TEST_OF(partlyGiven), {}, ResultFalse},
        {"notExactlyOneGiven empty", TEST_OF(notExactlyOneGiven), {}, ResultUnknown},
        {"allGiven given+undefined", TEST_OF(allGiven), {given, undefinedRef}, ResultFalse},
        {"anyGiven given+undefined", TEST_OF(anyGiven), {given, undefinedRef}, ResultTrue},
        {"allGiven column", TEST_OF(allGiven), {column}, ResultTrue},
        {"allGiven column with gap", TEST_OF(allGiven), {gappy}, ResultFalse},
        {"allGiven filtered", TEST_OF(allGiven), {filtered}, ResultUnknown},
        {"anyGiven filtered", TEST_OF(anyGiven), {filtered}, ResultUnknown},
        {"allAbsent absent only", TEST_OF(allAbsent), {absent, absent2}, ResultUnknown},
        {"allAbsent with undefined", TEST_OF(allAbsent), {absent, undefinedRef}, ResultFalse},
        {"anyAbsent", TEST_OF(anyAbsent), {given, absent}, ResultUnknown},
        {"partlyGiven given undefined absent", TEST_OF(partlyGiven), {given, undefinedRef, absent}, ResultUnknown},
        {"partlyGiven given undefined", TEST_OF(partlyGiven), {given, undefinedRef}, ResultFalse},
        {"notExactlyOneGiven two given", TEST_OF(notExactlyOneGiven), {given, given2}, ResultTrue},
        {"notExactlyOneGiven one given", TEST_OF(notExactlyOneGiven), {given, absent}, ResultFalse},
        {"notExactlyOneGiven two absent", TEST_OF(notExactlyOneGiven), {absent, absent2}, ResultUnknown},
    };
    for (const PresenceCase& pc : cases) EXPECT_EQ(pc.test(c(), pc.refs), pc.expected) << pc.name;
}

TEST_F(ControllerTest, RowsNotAscending) {
    const ReferenceList row{relativeRef("Betrag", {-1, -1, 1})};
    // Investor 4 has row 2 filled while row 1 is absent, which is the gap being looked for; as it
    // rests on an absent field, the verdict is ResultUnknown. Investor 1 has both rows filled, and
    // row 1 of investor 4 has no row before it, so those two are ResultFalse.
    EXPECT_EQ(c().rowsNotAscending(at(4, 2), row), ResultUnknown);
    EXPECT_EQ(c().rowsNotAscending(at(1, 2), row), ResultFalse);
    EXPECT_EQ(c().rowsNotAscending(at(4, 1), row), ResultFalse);
}

TEST_F(ControllerTest, AggregatesCarryMayBeMarks) {
    const ReferenceList column{relativeRef("Betrag", {-1, {1, 99}, 1})};
    // Rows 1 and 2 hold 10 and 5, so the sum is 15. The remaining rows up to 99 hold nothing, and
    // the marks record that the sum could still change.
    const IXORationalNumber sum = c().summe(at(1), column);
    EXPECT_TRUE(sum.getValue() == RationalNumber(15));
    EXPECT_EQ(marks(sum), "-GL");  // rows were cut; no number format forbids a minus
    // One fixed, given position leaves nothing open, so the same function returns an exact number.
    const IXORationalNumber single = c().summe(at(1), {relativeRef("Betrag", {-1, 1, 1})});
    EXPECT_TRUE(single.getValue() == RationalNumber(10));
    EXPECT_EQ(marks(single), "---");
    EXPECT_EQ(marks(c().summe(at(2), column)), "U--");  // one undefined instance
    const IXORationalNumber none = c().summe(at(3), column);
    EXPECT_TRUE(none.getValue() == RationalNumber(0));
    EXPECT_EQ(marks(none), "-GL");
    // Both rows are given and the filter accepts both, yet the sum is open in both directions
    // because a filter is present.
    EXPECT_EQ(marks(c().summe(at(1), {relativeRef("Betrag", {-1, {1, 2}, 1}, &accept)})), "-GL");
    // Rows without a value could only raise a maximum or lower a minimum, so each result carries
    // just the one matching mark.
    EXPECT_EQ(marks(c().maxWertOf(at(1), column)), "-G-");
    EXPECT_EQ(marks(c().minWertOf(at(1), column)), "--L");
    // Row 1 of investor 4 has no Betrag, so the first number found is the 4 in row 2. Passing over
    // the absent row leaves the may-be-less mark on it.
    const IXORationalNumber first = c().firstNumber(at(4), {relativeRef("Betrag", {-1, {1, 2}, 1})});
    EXPECT_TRUE(first.getValue() == RationalNumber(4));
    EXPECT_EQ(marks(first), "--L");
    // Two of ten rows are given. Filling further rows could only add to the count, hence the
    // single may-be-greater mark.
    const IXORationalNumber count = c().countGiven(at(1), {relativeRef("Betrag", {-1, {1, 10}, 1})});
    EXPECT_TRUE(count.getValue() == RationalNumber(2));
    EXPECT_EQ(marks(count), "-G-");
    // The flagged row 1 makes the whole count undefined, although row 2 holds 7.
    EXPECT_EQ(marks(c().countGiven(at(2), {relativeRef("Betrag", {-1, {1, 2}, 1})})), "U--");
    const IXORationalNumber kinds = c().numberOfDifferentStrings(at(1), {relativeRef("Art", {{1, 5}, {1, 3}, 1})});
    EXPECT_TRUE(kinds.getValue() == RationalNumber(3));
    EXPECT_EQ(marks(kinds), "-G-");  // absent positions: there may be more kinds
    // "A" is stored in row 1 of investors 1, 2 and 5 and in row 3 of investor 5, which makes four
    // hits; the absent positions in the box add none.
    EXPECT_TRUE(c().countEqualString("A", at(1), {relativeRef("Art", {{1, 5}, {1, 3}, 1})}).getValue() == RationalNumber(4));
    const IXOString text = c().firstString(at(4), {relativeRef("Art", {-1, {1, 2}, 1})});
    EXPECT_EQ(text.getText(), "C");
    EXPECT_EQ(c().firstString(at(3), {relativeRef("Art", {-1, {1, 2}, 1})}).getText(), "");
}

TEST_F(ControllerTest, AggregatesOverRangesUpToIntMaxCountWhatIsGiven) {
    // A rule's text can write ranges up to 2^31-1: the size of a box of
    // three of them, (2^31-1)^3, and the sum of three boxes of two do not
    // fit in 64 bits. The walk is cut to what the run recorded and counts
    // what a range of 99 counts.
    constexpr int kMax = std::numeric_limits<int>::max();
    const FieldReference rows = relativeRef("Art", {-1, {1, kMax}, {1, kMax}});
    const FieldReference all = relativeRef("Art", {{1, kMax}, {1, kMax}, {1, kMax}});
    const FieldReference someRows = relativeRef("Art", {-1, {1, 99}, {1, 99}});
    const FieldReference some = relativeRef("Art", {{1, 99}, {1, 99}, {1, 99}});
    // Investor 1 has two Art values, and the same reference listed three times is counted three
    // times: 2 + 2 + 2 = 6.
    const IXORationalNumber thrice = c().countGiven(at(1), {rows, rows, rows});
    EXPECT_TRUE(thrice.getValue() == RationalNumber(6));
    EXPECT_EQ(marks(thrice), "-G-");
    // The box over all investors holds 2 + 1 + 0 + 1 + 3 = 7 Art values for investors 1 to 5. The
    // second reference adds the two of investor 1 again, giving 9.
    const IXORationalNumber both = c().countGiven(at(1), {all, rows});
    EXPECT_TRUE(both.getValue() == RationalNumber(9));
    EXPECT_EQ(marks(both), "-G-");
    EXPECT_TRUE(c().countGiven(at(1), {some, someRows}).getValue() == both.getValue());
    // A, B and C remain as kinds however wide the ranges are, and the marks must match those of
    // the box limited to 99.
    const IXORationalNumber kinds = c().numberOfDifferentStrings(at(1), {all});
    EXPECT_TRUE(kinds.getValue() == RationalNumber(3));
    EXPECT_EQ(marks(kinds), marks(c().numberOfDifferentStrings(at(1), {some})));
}

TEST_F(ControllerTest, AggregatesReadAFieldAtItsOnePosition) {
    // A reference without ranges is read at the one position its
    // expansion would walk: a number, a flagged field, an absent one, and
    // states with a key layer's marker or too short to name the position.
    const FieldReference betrag = relativeRef("Betrag", {-1, -1, 1});
    const struct {
        const char* fall;
        IterationState stelle;
        const char* wert;
        const char* zeichen;
    } faelle[] = {{"given", at(1, 2), "5", "---"},
                  {"flagged", at(2, 1), "0", "U--"},
                  {"absent", at(3, 1), "0", "-GL"},
                  {"key layer", IterationState({-2, 1, -6}, "1"), "0", "-GL"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Adds row 1 of the same investor as a second reference. Just the marks are compared with
        // the single read, since the values differ: for the first case the sum is 5 + 10 = 15
        // while the single read gives 5.
        const IXORationalNumber sum = c().summe(f.stelle, {betrag, relativeRef("Betrag", {-1, 1, 1})});
        const IXORationalNumber alone = c().summe(f.stelle, {betrag});
        EXPECT_TRUE(alone.getValue() == RationalNumber(f.wert));
        EXPECT_EQ(marks(alone), f.zeichen);
        EXPECT_EQ(marks(sum), marks(alone));
    }
    EXPECT_EQ(c().firstString(at(4, 1), {relativeRef("Art", {-1, -1, 1})}).getText(), "C");
    // The state ends at the investor, so the row that -1 refers to does not exist. That is an
    // error and must not pass as an absent field.
    EXPECT_THROW(c().summe(IterationState({-2, 1}, ""), {betrag}), std::runtime_error);
}

TEST_F(ControllerTest, AggregatesOverValues) {
    // The 5 is built with the may-be-greater mark while 3 and 0 are exact. The maximum is that 5
    // and keeps its mark; the minimum is 0 and stays exact, as an open 5 does not reach it.
    const NumberValueSet values{IXORationalNumber("3"), IXORationalNumber(RationalNumber(5), false, true, false, false),
                                IXORationalNumber("0")};
    const IXORationalNumber max = c().maxWert(values);
    EXPECT_TRUE(max.getValue() == RationalNumber(5));
    EXPECT_EQ(marks(max), "-G-");
    const IXORationalNumber min = c().minWert(values);
    EXPECT_TRUE(min.getValue() == RationalNumber(0));
    EXPECT_EQ(marks(min), "---");  // the chosen value's own marks
}

// The list tests find the field's text without copying it where they can;
// whatever the reference, they must see the text the string read gives.
TEST_F(ControllerTest, ListTestsSeeTheTextTheStringReadGives) {
    // Goes through the builder because these cases need a display variant or an index template.
    // Both are set only when asked for: an empty variant or a null key leaves that part of the
    // reference untouched. Row and last index are fixed at 1.
    const auto build = [](const std::string& name, int investor, const std::string& variant, const char* key) {
        FieldReferenceBuilder b;
        b.setPath(name).setRelative(1).setFirstLayerIndex(-2).addLayerIndex(investor).addLayerIndex(1).addLayerIndex(1);
        if (!variant.empty()) b.setDisplayVariant(variant);
        if (key != nullptr) b.setIndexTemplate(std::string(key));
        return b.build();
    };
    const FieldReference refs[] = {
        build("Art", 1, "", nullptr),        build("Art", 3, "", nullptr),     // given, absent
        build("Betrag", 2, "", nullptr),     build("Betrag", 1, "", nullptr),  // flagged, given
        build("Art", 4, "Anzeige", nullptr), build("Art", 1, "", "k"),         // display variant, semantic index
    };
    // The sets cover a hit for "A", hits for "10" and "C", a miss next to an empty element, a miss
    // next to an undefined element, and a set without elements. The second argument of IXOString
    // marks the value empty, the third undefined.
    const StringValueSet sets[] = {
        {IXOString("A", false, false), IXOString("B", false, false)},
        {IXOString("10", false, false), IXOString("C", false, false)},
        {IXOString("Z", false, false), IXOString("", true, false)},
        {IXOString("Z", false, false), IXOString("", false, true)},
        {},
    };
    for (const FieldReference& ref : refs) {
        // The plain string read serves as the reference; the expected verdicts below are worked
        // out from this text alone.
        const std::string text = c().getString(at(1), ref).getText();
        for (const StringValueSet& set : sets) {
            SCOPED_TRACE(ref.getPath() + " '" + text + "' in a set of " + std::to_string(set.size()));
            bool listed = false;
            // Restates the list rules independently of the controller. An empty text, from an
            // absent or flagged field, gives ResultFalse for both tests. Otherwise the verdict
            // starts at ResultTrue, and the first undefined element turns it to ResultFalse or the
            // first empty one to ResultUnknown; once changed, later elements leave it alone.
            ValidationResultType notListed = text.empty() ? ResultFalse : ResultTrue;
            for (const IXOString& e : set) {
                listed = listed || (!text.empty() && e.getText() == text);
                if (notListed == ResultTrue && e.isUndefined()) notListed = ResultFalse;
                if (notListed == ResultTrue && e.isEmpty()) notListed = ResultUnknown;
            }
            // A hit outranks what the other elements said, so it is applied after the loop and
            // also replaces a ResultUnknown.
            if (listed) notListed = ResultFalse;
            EXPECT_EQ(c().isInList(at(1), ref, set), listed ? ResultTrue : ResultFalse);
            EXPECT_EQ(c().isNotInList(at(1), ref, set), notListed);
        }
    }
}

TEST_F(ControllerTest, ValueLists) {
    const StringValueSet ab{IXOString("A", false, false), IXOString("B", false, false)};
    const StringValueSet withEmpty{IXOString("Z", false, false), IXOString("", true, false)};
    EXPECT_EQ(c().isInList(at(1), relativeRef("Art", {1, 1, 1}), ab), ResultTrue);
    EXPECT_EQ(c().isInList(at(1), relativeRef("Art", {3, 1, 1}), ab), ResultFalse);
    // An absent field is neither in the list nor outside it: both tests answer ResultFalse, so one
    // is not the negation of the other.
    EXPECT_EQ(c().isNotInList(at(1), relativeRef("Art", {3, 1, 1}), ab), ResultFalse);
    EXPECT_EQ(c().isNotInList(at(1), relativeRef("Art", {4, 1, 1}), ab), ResultTrue);
    // "C" does not match "Z", but the empty element could still turn out to be "C", so the verdict
    // stays open.
    EXPECT_EQ(c().isNotInList(at(1), relativeRef("Art", {4, 1, 1}), withEmpty), ResultUnknown);
    // The listed 5 may be greater than 5. Whether the field's exact 5 is missing from the list
    // therefore cannot be decided.
    const NumberValueSet open{IXORationalNumber(RationalNumber(5), false, true, false, false)};
    EXPECT_EQ(c().isNumberNotInList(at(1), relativeRef("Betrag", {1, 2, 1}), open), ResultUnknown);
    // The comparison goes by number and not by text: the stored "5" matches "5,0", written with a
    // decimal comma.
    EXPECT_EQ(c().isNumberInList(at(1), relativeRef("Betrag", {1, 2, 1}), NumberValueSet{IXORationalNumber("5,0")}),
              ResultTrue);
    // Without references there is nothing that could be in the list, so the verdict is ResultTrue.
    // An absent field makes it ResultUnknown, a flagged one ResultFalse, and a single hit among
    // several rows, "B" in row 2, is enough for ResultFalse.
    EXPECT_EQ(c().noneInList(at(1), ReferenceList{}, TextSet{"A"}), ResultTrue);
    EXPECT_EQ(c().noneInList(at(1), {relativeRef("Art", {3, 1, 1})}, TextSet{"A"}), ResultUnknown);
    EXPECT_EQ(c().noneInList(at(1), {relativeRef("Betrag", {2, 1, 1})}, TextSet{"A"}), ResultFalse);
    EXPECT_EQ(c().noneInList(at(1), {relativeRef("Art", {1, {1, 2}, 1})}, TextSet{"B"}), ResultFalse);
    EXPECT_EQ(c().anyInList(at(1), {relativeRef("Art", {1, 1, 1})}, TextSet{}), ResultFalse);
    EXPECT_EQ(c().anyInList(at(1), {relativeRef("Art", {{1, 5}, {1, 3}, 1})}, TextSet{"C"}), ResultTrue);
    // Investor 5 repeats "A" in rows 1 and 3; investor 1 has "A" and "B", which differ.
    EXPECT_EQ(c().hasDuplicateValues(at(1), {relativeRef("Art", {5, {1, 3}, 1})}), ResultTrue);
    EXPECT_EQ(c().hasDuplicateValues(at(1), {relativeRef("Art", {1, {1, 2}, 1})}), ResultFalse);
}

TEST_F(ControllerTest, RepetitionUniqueness) {
    const ReferenceList key{relativeRef("Art", {-1, -1, 1})};
    RepetitionNotUniqueErrorCache cache;
    // Entry 2 of the state is the row, so the rows of one investor are compared with each other.
    const std::vector<long> layers{2};
    // Positions of investor 5: rows 1 and 3 share "A".
    EXPECT_EQ(c().isRepetitionNotUnique(IterationState({-2, 5, 1, 1}, ""), key, layers, cache, -1), ResultTrue);
    // The first question fills the cache, and the next two rows of investor 5 are asked with it
    // still filled.
    EXPECT_TRUE(cache.isFilled());
    EXPECT_EQ(c().isRepetitionNotUnique(IterationState({-2, 5, 2, 1}, ""), key, layers, cache, -1), ResultFalse);
    EXPECT_EQ(c().isRepetitionNotUnique(IterationState({-2, 5, 3, 1}, ""), key, layers, cache, -1), ResultTrue);
    // Emptied before the switch to investor 1, so that the answer for its distinct rows "A" and
    // "B" comes from a fresh fill.
    cache.clear();
    EXPECT_EQ(c().isRepetitionNotUnique(IterationState({-2, 1, 1, 1}, ""), key, layers, cache, -1), ResultFalse);
}

TEST_F(ControllerTest, Comparisons) {
    // Empty and undefined operands make a comparison ResultFalse whichever operator is used here:
    // two empty strings are not equal, and an undefined string is not unequal to "x" either.
    EXPECT_EQ(c().compareStrings(Equal, IXOString::emptyString(), IXOString::emptyString()), ResultFalse);
    EXPECT_EQ(c().compareStringLiteral(NotEqual, IXOString::undefinedString(), "x"), ResultFalse);
    // Strings have no order, so Greater on a given text throws. An empty operand is decided before
    // that point and answers ResultFalse.
    EXPECT_EQ(c().compareStringLiteral(Greater, IXOString::emptyString(), "x"), ResultFalse);
    EXPECT_THROW((void)c().compareStringLiteral(Greater, IXOString("a", false, false), "x"), std::runtime_error);
    EXPECT_EQ(c().matchesPattern(NotMatching, IXOString("abc", false, false), "[a-c]+"), ResultFalse);
    EXPECT_EQ(c().matchesPattern(Equal, IXOString("abc", false, false), "[a-c]+"), ResultTrue);
    // The pattern has to cover the whole text; "abcd" begins with a match but the "d" is left
    // over.
    EXPECT_EQ(c().matchesPattern(Equal, IXOString("abcd", false, false), "[a-c]+"), ResultFalse);
}

TEST_F(ControllerTest, DatesFromParts) {
    // 2023 is no leap year, so 29 February yields not-a-date-time. The result is still not empty:
    // the parts were given, they just name no day. An empty part, as in the openEmpty case below,
    // gives an empty date instead.
    const IXODate leapless = c().makeDate(IXORationalNumber("29"), IXORationalNumber("2"), IXORationalNumber("2023"));
    EXPECT_TRUE(leapless.getValue().is_not_a_date_time());
    EXPECT_FALSE(leapless.isEmpty());
    EXPECT_TRUE(c().makeDate(IXORationalNumber("0"), IXORationalNumber("1"), IXORationalNumber("2024"))
                    .getValue()
                    .is_not_a_date_time());
    EXPECT_TRUE(c().makeDate(IXORationalNumber::openEmpty(), IXORationalNumber("1"), IXORationalNumber("2024")).isEmpty());
    // Month and year far out of range also come back as not-a-date-time, so no range exception
    // escapes to the caller.
    EXPECT_TRUE(c().makeDate(IXORationalNumber("1"), IXORationalNumber("99"), IXORationalNumber("99999"))
                    .getValue()
                    .is_not_a_date_time());
    // An invalid number is not treated like a wrong day; it raises DivisionByZero instead of
    // giving a date without a value.
    EXPECT_THROW((void)c().makeDate(IXORationalNumber::invalidNumber(), IXORationalNumber("1"), IXORationalNumber("2024")),
                 DivisionByZero);
    // Hours end at 23; 24 is not taken as midnight of the next day.
    EXPECT_TRUE(c().makeTime(IXORationalNumber("24"), IXORationalNumber("0"), IXORationalNumber("0"))
                    .getValue()
                    .is_not_a_date_time());
    const IXODate aug = c().dateFromString("15.08.2024", "dd.MM.yyyy");
    EXPECT_TRUE(c().quarterOf(aug).getValue() == RationalNumber(3));
    // The quarter of an empty date reads like an absent number: value 0, open in both directions.
    EXPECT_TRUE(c().quarterOf(IXODate::emptyDate()).getValue() == RationalNumber(0));
    EXPECT_EQ(marks(c().quarterOf(IXODate::emptyDate())), "-GL");
    EXPECT_TRUE(c().dateFromString("31.02.2024", "dd.MM.yyyy").getValue().is_not_a_date_time());
    EXPECT_TRUE(c().dateFromString("", "dd.MM.yyyy").getValue().is_not_a_date_time());
    // As with fields, absence is reported as ResultUnknown and presence as ResultTrue.
    EXPECT_EQ(c().valueIsAbsent(IXODate::emptyDate()), ResultUnknown);
    EXPECT_EQ(c().valueIsGiven(aug), ResultTrue);
}

}  // namespace
}  // namespace morvelrules_48_0

#include "ruleruntime/core/ValueLists.h"

namespace morvelrules_48_0 {
namespace {

TEST_F(ControllerTest, LiteralValueLists) {
    // The literals form a set, so the repeated "A" counts once and two elements remain.
    EXPECT_EQ(makeValueSet("A", "B", "A").size(), 2U);
    // A long argument list of 18 distinct literals must arrive complete.
    EXPECT_EQ(makeValueSet("1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17",
                           "18")
                  .size(),
              18U);
    // Row 1 is fixed and the investor comes from the state: at(4) reads "C" and at(3) an absent
    // field, for which isNotInList is ResultFalse as well.
    const FieldReference art = relativeRef("Art", {-1, 1, 1});
    EXPECT_EQ(isInList(c(), at(4), art, "A", "C"), ResultTrue);
    EXPECT_EQ(isInList(c(), at(4), art, std::string("A")), ResultFalse);
    EXPECT_EQ(isNotInList(c(), at(4), art, "A", "B"), ResultTrue);
    EXPECT_EQ(isNotInList(c(), at(3), art, "A"), ResultFalse);
}

}  // namespace
}  // namespace morvelrules_48_0

namespace morvelrules_48_0 {
namespace {

TEST_F(ControllerTest, PartialValidationSelectsTheLayersOfTheGivenFields) {
    // The per-layer maxima must be known before the preparation runs; without them
    // preparePartialValidation throws, as the next test shows.
    meta.maxIndices["Betrag"] = {150, 99, 1};
    // The fields to validate are registered before the preparation, which derives the layer mask
    // from them and switches the context to partial validation.
    context.getPartialIdentifiers().insert(RtInternalIdentifier("Betrag", {1, 2, 1}, -2));
    c().preparePartialValidation();
    EXPECT_TRUE(context.isPartialValidation());
    const LayerMask& mask = c().getLayerMask();
    // Stops the test on a wrong size, because the bit reads below go up to position 3.
    ASSERT_EQ(mask.size(), 4);
    EXPECT_TRUE(mask.getBit(0));
    EXPECT_FALSE(mask.getBit(1));
    EXPECT_FALSE(mask.getBit(2));
    EXPECT_TRUE(mask.getBit(3));
    // Counts and aggregates over data the partial validation does not
    // cover answer the undefined number.
    EXPECT_TRUE(c().countInstances("FB", -2).isUndefined());
    EXPECT_TRUE(c().summe(at(1), {relativeRef("Betrag", {-1, {1, 99}, 1})}).isUndefined());
    // Outside the partial instances a field is undefined, not absent.
    EXPECT_EQ(c().getFieldState(RtInternalIdentifier("Betrag", {1, 1, 1}, -2), false), 2);
    // Row 0 in the partial instance covers row 1 as well: the field that was undefined just before
    // now reads as given.
    context.addPartialInstance(RtInternalIdentifier("Betrag", {1, 0, 1}, -2));
    EXPECT_EQ(c().getFieldState(RtInternalIdentifier("Betrag", {1, 1, 1}, -2), false), 0);
}

TEST_F(ControllerTest, PartialValidationWithoutLayerMaximaLeavesTheMaskAlone) {
    // No per-layer maxima known for the field: reading them would be out of
    // range; the preparation fails as a runtime error and changes nothing.
    context.getPartialIdentifiers().insert(RtInternalIdentifier("Betrag", {1, 2, 1}, -2));
    EXPECT_THROW(c().preparePartialValidation(), std::runtime_error);
    EXPECT_TRUE(c().getLayerMask().isEmpty());
    EXPECT_FALSE(context.isPartialValidation());
}

// A meta model that knows no path name for the field "Kaputt".
class MetaWithUnknownField : public testing_support::FakeMeta {
public:
    std::string getPfadName(const std::string& name) const override {
        // The presence test at the end of the file compares this message word for word, so both
        // texts have to change together.
        if (name == "Kaputt") throw std::invalid_argument("Feld <Kaputt> in Regelmenge nicht definiert");
        return testing_support::FakeMeta::getPfadName(name);
    }
};

// In a run that has flagged no field every plain field is defined; a field
// flagged later (a report during the rules) is undefined from then on, with
// its groups for the strict state, and a partial validation defines only
// the fields it was given.
TEST(FieldStatesOfAnUnflaggedRun, FollowFieldsFlaggedLaterAndPartialValidation) {
    // A separate fixture, because the shared setup flags a field and would not show the behaviour
    // of a run without flags.
    ContextFixture run;
    run.store("Betrag", {1, 1, 1}, "10");
    run.finish();
    const RtInternalIdentifier given("Betrag", {1, 1, 1}, -2);
    const RtInternalIdentifier absent("Art", {1, 1, 1}, -2);
    const RtInternalIdentifier row("/FB/Zeile", {1, 1}, -2);
    MainValidatorController& c = run.controller;
    // These reads come before the field is flagged on purpose: an answer kept from them would show
    // up as a wrong state afterwards.
    EXPECT_EQ(c.getFieldState(given, false), 0);
    EXPECT_EQ(c.getFieldState(absent, true), 1);
    EXPECT_EQ(c.getFieldState(row, true), 0);
    EXPECT_TRUE(c.getNumberAt(given).getValue() == RationalNumber(10));

    // The value 10 stays stored; reporting the field is enough to make it undefined. Its row then
    // reads 0 for the plain state and 2 for the strict one, and the absent Art beside it keeps
    // state 1.
    run.context.registerReportedField(given);
    EXPECT_EQ(c.getFieldState(given, false), 2);
    EXPECT_EQ(marks(c.getNumberAt(given)), "U--");
    EXPECT_EQ(c.getFieldState(row, false), 0);
    EXPECT_EQ(c.getFieldState(row, true), 2);
    EXPECT_EQ(c.getFieldState(absent, false), 1);

    ContextFixture partial;
    partial.store("Betrag", {1, 1, 1}, "10");
    partial.finish();
    // No partial instance is added, so both the absent and the stored field lie outside what is
    // validated and read as undefined.
    partial.context.setPartialValidation();
    EXPECT_EQ(partial.controller.getFieldState(absent, false), 2);
    EXPECT_TRUE(partial.controller.getStringAt(given).isUndefined());
}

// anyGiven bounds a reference's Usb range by the greatest Usb number of
// its first path segment: the bound follows values stored after the first
// call, and a path the meta model rejects fails every call alike.
TEST(PresenceUsbBound, FollowsTheDataAndRepeatsTheMetaModelsError) {
    // Wired by hand so that the controller uses this meta model. The context and the controller
    // get pointers to objects declared above them; with this order they are destroyed before what
    // they point to.
    MetaWithUnknownField meta;
    meta.addField("Betrag", "/FB/Zeile/Betrag");
    meta.addField("Name", "/FB/Name");
    meta.containers = {"/FB", "/FB/Zeile"};
    ValidierungsModus modus = ContextFixture::makeModus();
    ValidationContext context{&meta, &modus, nullptr};
    ValidationLogger logger{nullptr};
    testing_support::RecordingErgebnis ergebnis;
    MainValidatorController controller{&ergebnis, &context, &logger, &modus, &meta, nullptr};
    // This puts the greatest Usb number under /FB at 1 for the first call.
    context.putValue(RtInternalIdentifier("Name", {1, 1}, 1), "N", "N");
    context.loadValues();

    const IterationState at({-2, 1, 1}, "");
    // The reference spans Usb numbers 1 to 3 at a single position of Betrag, so the upper end lies
    // above the number stored so far.
    const ReferenceList betrag{FieldReference("Betrag", LayerSpec{1, 3}, {LayerSpec{1, 1}, LayerSpec{1, 1}, LayerSpec{1, 1}},
                                              nullptr, 1, std::string(), nullptr, false)};
    EXPECT_EQ(controller.anyGiven(at, betrag), ResultFalse);
    // Stored under Usb number 3 after the first call. If the bound stayed at 1, the walk would
    // stop before this value and the second call would still say ResultFalse.
    context.putValue(RtInternalIdentifier("Betrag", {1, 1, 1}, 3), "5", "5");
    EXPECT_EQ(controller.anyGiven(at, betrag), ResultTrue);

    const ReferenceList kaputt{FieldReference("Kaputt", LayerSpec{-2, -2}, {LayerSpec{1, 2}}, nullptr, 1,
                                              std::string(), nullptr, false)};
    // Two calls, because a failure in the first must not leave a remembered bound that lets the
    // second one pass without an error.
    for (int call = 0; call < 2; ++call) {
        try {
            controller.anyGiven(at, kaputt);
            // Reached only when no exception came. An exception of another type is not caught here
            // and fails the test as well.
            ADD_FAILURE() << "call " << call << " did not fail";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Feld <Kaputt> in Regelmenge nicht definiert") << call;
        }
    }
}

}  // namespace
}  // namespace morvelrules_48_0
