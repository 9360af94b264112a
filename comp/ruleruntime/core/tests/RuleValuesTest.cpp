/*
 * Checks the values that rules calculate with: numbers, strings and dates that carry marks such as
 * undefined or empty beside their value, and the calendar arithmetic that links dates with
 * numbers. Many expectations look at value and marks separately, since an operation can get one
 * right and the other wrong. Small builders turn literals into operands, the parameterized suites
 * run one body over a table of cases, and the plain tests take the edges where a value is invalid,
 * missing or outside the calendar.
 */
#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>

#include "ruleruntime/core/DateArithmetic.h"
#include "ruleruntime/core/IXODate.h"
#include "ruleruntime/core/IXORationalNumber.h"
#include "ruleruntime/core/IXOString.h"

namespace morvelrules_48_0 {
namespace {

namespace pt = boost::posix_time;
namespace greg = boost::gregorian;

// Marks written as a four-letter code: U(ndefined) G(reater) L(ess) E(mpty).
std::string marks(const IXORationalNumber& n) {
    // Each mark has a fixed position and shows a dash when clear, so one string comparison checks
    // all four: "-GL-" also proves that U and E are not set.
    std::string s;
    s += n.isUndefined() ? 'U' : '-';
    s += n.mayBeGreater() ? 'G' : '-';
    s += n.mayBeLess() ? 'L' : '-';
    s += n.isEmptyMark() ? 'E' : '-';
    return s;
}

// Takes the same four positions that marks() writes, so m needs at least four characters, and a
// letter in the wrong position counts as clear.
IXORationalNumber num(const char* v, const char* m = "----") {
    return IXORationalNumber(RationalNumber(std::string(v)), m[0] == 'U', m[1] == 'G', m[2] == 'L', m[3] == 'E');
}

// Undefined text gives U and E, empty text gives G, L and E. Text that is no number becomes 0
// without marks, so the result looks like a real 0. A decimal comma is accepted: "12,5" equals
// 25/2.
TEST(IXORationalNumber, FieldTextsBecomeNumbersWithMarks) {
    const IXORationalNumber undefinedField(IXOString::undefinedString(), nullptr);
    EXPECT_EQ(marks(undefinedField), "U--E");
    const IXORationalNumber emptyField(IXOString::emptyString(), nullptr);
    EXPECT_EQ(marks(emptyField), "-GLE");
    const IXORationalNumber letters(IXOString("abc", false, false), nullptr);
    EXPECT_EQ(marks(letters), "----");
    EXPECT_TRUE(letters.getValue() == RationalNumber(0));
    EXPECT_TRUE(IXORationalNumber(IXOString("12,5", false, false), nullptr).getValue() == RationalNumber(25, 2));
}

// The result is calculated when the case is built, so the operation runs while gtest assembles the
// parameter list and not inside the test body.
struct MarkCase {
    const char* name;
    IXORationalNumber result;
    const char* expectedValue;
    const char* expectedMarks;
};

// gtest finds this overload through the namespace of its argument and prints the name; without it
// a failure would show the raw bytes of the struct.
void PrintTo(const MarkCase& c, std::ostream* out) { *out << c.name; }

class MarkPropagation : public ::testing::TestWithParam<MarkCase> {};

TEST_P(MarkPropagation, CombinesMarks) {
    const MarkCase& c = GetParam();
    EXPECT_EQ(marks(c.result), c.expectedMarks) << c.name;
    EXPECT_TRUE(c.result.getValue() == RationalNumber(std::string(c.expectedValue))) << c.name;
}

// A mark tells in which direction the true value may differ, so operations that reverse order swap
// G and L: 5 minus "1 or greater" is 4 or less, and 3 with G times -2 is -6 with L. Dividing by a
// marked number, or taking abs of -3 with G, leaves both directions open. On equal values max
// returns its second operand, seen by the L it brings. Rounding 2.5 to 3 drops E but keeps G;
// floor takes -5.445 away from zero to -5.45.
INSTANTIATE_TEST_SUITE_P(
    Operations, MarkPropagation,
    ::testing::Values(MarkCase{"open minus 5", IXORationalNumber::openEmpty().subtract(num("5")), "-5", "-GL-"},
                      MarkCase{"5 minus greater", num("5").subtract(num("1", "-G--")), "4", "--L-"},
                      MarkCase{"add keeps both", num("1", "-G--").add(num("2", "--L-")), "3", "-GL-"},
                      MarkCase{"add empty both", num("0", "-G-E").add(num("0", "-G-E")), "0", "-G-E"},
                      MarkCase{"greater times -2", num("3", "-G--").multiply(num("-2")), "-6", "--L-"},
                      MarkCase{"greater times 2", num("3", "-G--").multiply(num("2")), "6", "-G--"},
                      MarkCase{"undefined spreads", num("1", "U---").add(num("2")), "3", "U---"},
                      MarkCase{"divide by less", num("6").divide(num("2", "--L-")), "3", "-GL-"},
                      MarkCase{"abs of negative greater", num("-3", "-G--").abs(), "3", "-GL-"},
                      MarkCase{"max of equals takes second", num("2", "----").max(num("2", "--L-")), "2", "--L-"},
                      MarkCase{"min keeps less of both", num("1", "--L-").min(num("2", "-G--")), "1", "--L-"},
                      MarkCase{"round clears empty", num("2.5", "-G-E").round(0), "3", "-G--"},
                      MarkCase{"floor", num("-5.445").roundFloor(2), "-5.45", "----"},
                      MarkCase{"ceiling", num("5.441").roundCeiling(2), "5.45", "----"}));

// Division by zero does not throw; it gives an invalid number, which is distinct from an undefined
// one. Adding to it stays invalid and drops the G of the other operand. The exception comes when a
// plain long is demanded.
TEST(IXORationalNumber, InvalidOperandsGiveTheInvalidConstant) {
    const IXORationalNumber q = num("1").divide(num("0"));
    EXPECT_TRUE(q.isInvalid());
    EXPECT_FALSE(q.isUndefined());
    EXPECT_TRUE(q.add(num("1", "-G--")).isInvalid());
    EXPECT_EQ(marks(q.add(num("1", "-G--"))), "----");
    EXPECT_THROW((void)q.toLong(), DivisionByZero);
    // Rounding too gives the plain constant, whatever marks the operand had.
    const IXORationalNumber marked(RationalNumber::fromParts(1, 0), true, true, true, false);
    ASSERT_TRUE(marked.isInvalid());
    for (const IXORationalNumber& r : {marked.round(2), marked.roundCeiling(0), marked.roundFloor(1)}) {
        EXPECT_TRUE(r.isInvalid());
        EXPECT_EQ(marks(r), "----");
    }
}

// Appending undefined to empty text gives a result that is undefined and no longer empty. Equality
// compares the text and ignores the flags, so "A" with both flags set equals a plain "A".
TEST(IXOString, ConcatAndOrder) {
    const IXOString a("A", false, false);
    const IXOString b = IXOString::emptyString().concat(IXOString::undefinedString());
    EXPECT_TRUE(b.isUndefined());
    EXPECT_FALSE(b.isEmpty());
    EXPECT_EQ(a.concat("B").getText(), "AB");
    EXPECT_TRUE(IXOString("A", true, true) == a);
    EXPECT_TRUE(a < IXOString("B", false, false));
}

// greg::date throws on an impossible day, so this builds valid dates; the invalid ones below go
// through calendar::dateAt.
pt::ptime at(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0) {
    return pt::ptime(greg::date(y, m, d), pt::hours(hh) + pt::minutes(mm) + pt::seconds(ss));
}

IXODate date(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0) { return IXODate(at(y, m, d, hh, mm, ss), false, false); }

// The amount is text because num() parses it, which allows fractions such as "1.9".
struct AddCase {
    pt::ptime start;
    const char* amount;
    int unit;
    pt::ptime expected;
};

void PrintTo(const AddCase& c, std::ostream* out) {
    *out << pt::to_simple_string(c.start) << " + " << c.amount << " of unit " << c.unit;
}

class DateAddition : public ::testing::TestWithParam<AddCase> {};

TEST_P(DateAddition, AddsCalendarUnits) {
    const AddCase& c = GetParam();
    const IXODate r = addToDate(IXODate(c.start, false, false), num(c.amount), c.unit);
    EXPECT_EQ(r.getValue(), c.expected) << pt::to_simple_string(c.start) << " + " << c.amount << " unit " << c.unit;
}

// Years and months treat the end of February differently. A year added to 28 Feb 2023 gives 29 Feb
// 2024, last day to last day, while a month added to it gives 28 March. Both shorten a day that
// the target month lacks: 31 Jan plus one month is 28 Feb. The fraction of 1.9 months is dropped
// and the time of day stays. An unknown unit such as 99 counts as seconds.
INSTANTIATE_TEST_SUITE_P(
    Units, DateAddition,
    ::testing::Values(AddCase{at(2024, 2, 29), "1", UnitYears, at(2025, 2, 28)},
                      AddCase{at(2023, 2, 28), "1", UnitYears, at(2024, 2, 29)},
                      AddCase{at(2023, 1, 31), "1", UnitMonths, at(2023, 2, 28)},
                      AddCase{at(2023, 2, 28), "1", UnitMonths, at(2023, 3, 28)},
                      AddCase{at(2023, 4, 30), "1", UnitMonths, at(2023, 5, 30)},
                      AddCase{at(2023, 1, 15, 10, 30), "1.9", UnitMonths, at(2023, 2, 15, 10, 30)},
                      AddCase{at(2023, 3, 31), "-1", UnitMonths, at(2023, 2, 28)},
                      AddCase{at(2024, 12, 31, 23), "2", UnitHours, at(2025, 1, 1, 1)},
                      AddCase{at(2024, 1, 1), "-1", UnitDays, at(2023, 12, 31)},
                      AddCase{at(2024, 1, 1), "90", UnitSeconds, at(2024, 1, 1, 0, 1, 30)},
                      AddCase{at(2024, 1, 1), "5", 99, at(2024, 1, 1, 0, 0, 5)}));

TEST(DateArithmetic, CalendarOverflowGivesNoDateInsteadOfThrowing) {
    // Years past 9999 or before 1400 and absurd amounts: never an exception
    // out of the calendar, always not-a-date-time.
    EXPECT_TRUE(addToDate(date(9999, 12, 31), num("1"), UnitYears).getValue().is_not_a_date_time());
    EXPECT_TRUE(addToDate(date(9999, 12, 31), num("1"), UnitDays).getValue().is_not_a_date_time());
    EXPECT_TRUE(addToDate(date(1400, 1, 1), num("-1"), UnitMonths).getValue().is_not_a_date_time());
    // The largest 64-bit amount: the arithmetic has to notice that it leaves the range before it
    // wraps around to a plausible date.
    EXPECT_TRUE(addToDate(date(2024, 1, 1), num("9223372036854775807"), UnitSeconds).getValue().is_not_a_date_time());
    EXPECT_TRUE(addToDate(date(2024, 1, 1), num("-9223372036854775807"), UnitMonths).getValue().is_not_a_date_time());
    EXPECT_TRUE(addToDate(date(2024, 1, 1), num("99999999999"), UnitYears).getValue().is_not_a_date_time());
    EXPECT_TRUE(calendar::dateAt(2023, 2, 29).is_not_a_date_time());
    EXPECT_TRUE(calendar::dateAt(2023, 13, 1).is_not_a_date_time());
    EXPECT_TRUE(calendar::dateAt(1399, 12, 31).is_not_a_date_time());
    // Hour 24 is refused and does not roll over to midnight of the next day. Valid times are
    // placed on 1 Jan 1970.
    EXPECT_TRUE(calendar::timeAt(24, 0, 0).is_not_a_date_time());
    EXPECT_EQ(calendar::timeAt(23, 59, 59), at(1970, 1, 1, 23, 59, 59));
}

// Undefined on either side makes the sum undefined. An amount marked like an empty field makes the
// date empty, although adding its 0 would be possible. An invalid amount leaves no date.
TEST(DateArithmetic, AdditionMarks) {
    EXPECT_TRUE(addToDate(IXODate::undefinedDate(), num("1"), UnitDays).isUndefined());
    EXPECT_TRUE(addToDate(date(2024, 1, 1), num("1", "U---"), UnitDays).isUndefined());
    const IXODate open = addToDate(date(2024, 1, 1), num("0", "-GLE"), UnitMonths);
    EXPECT_TRUE(open.isEmpty());
    const IXODate none = addToDate(IXODate::emptyDate(), num("1"), UnitMonths);
    EXPECT_TRUE(none.getValue().is_not_a_date_time());
    EXPECT_TRUE(none.isEmpty());
    EXPECT_TRUE(addToDate(date(2024, 1, 1), IXORationalNumber::invalidNumber(), UnitDays).getValue().is_not_a_date_time());
}

struct DiffCase {
    pt::ptime first;
    pt::ptime second;
    int unit;
    int expected;
};

void PrintTo(const DiffCase& c, std::ostream* out) {
    *out << pt::to_simple_string(c.first) << " to " << pt::to_simple_string(c.second) << " in unit " << c.unit;
}

class DateDifferences : public ::testing::TestWithParam<DiffCase> {};

TEST_P(DateDifferences, CountsWholeUnits) {
    const DiffCase& c = GetParam();
    const IXORationalNumber r = dateDifference(IXODate(c.first, false, false), IXODate(c.second, false, false), c.unit);
    EXPECT_TRUE(r.getValue() == RationalNumber(c.expected))
        << pt::to_simple_string(c.first) << " .. " << pt::to_simple_string(c.second) << " unit " << c.unit << " got "
        << r.getValue().toFractionString();
    EXPECT_EQ(marks(r), "----");
}

// Differences mirror addition: 28 Feb 2023 plus a year is 29 Feb 2024, so 28 Feb 2024 is still 0
// years away. Partial units are cut toward zero in both directions: 10:30 back to 8:00 is -2
// hours, and 15 Jan 2020 to 14 March 2023 is 37 months, one day short of 38. Days are full 24
// hours, not midnights passed, so 23:00 to 1:00 gives 0.
INSTANTIATE_TEST_SUITE_P(Units, DateDifferences,
                         ::testing::Values(DiffCase{at(2020, 2, 29), at(2021, 2, 28), UnitYears, 1},
                                           DiffCase{at(2023, 2, 28), at(2024, 2, 28), UnitYears, 0},
                                           DiffCase{at(2024, 5, 1), at(2020, 5, 2), UnitYears, -3},
                                           DiffCase{at(2023, 1, 31), at(2023, 2, 28), UnitMonths, 1},
                                           DiffCase{at(2023, 3, 31), at(2023, 2, 28), UnitMonths, -1},
                                           DiffCase{at(2020, 1, 15), at(2023, 3, 14), UnitMonths, 37},
                                           DiffCase{at(2024, 1, 1, 23), at(2024, 1, 2, 1), UnitDays, 0},
                                           DiffCase{at(2024, 1, 2, 1), at(2024, 1, 1, 23), UnitDays, 0},
                                           DiffCase{at(2024, 1, 1), at(2024, 3, 1), UnitDays, 60},
                                           DiffCase{at(2024, 1, 1, 10, 30), at(2024, 1, 1, 8), UnitHours, -2},
                                           DiffCase{at(2024, 1, 1, 10, 30), at(2024, 1, 1, 10, 31, 59), UnitMinutes, 1},
                                           DiffCase{at(2024, 1, 1), at(2024, 1, 1, 0, 0, 7), 42, 7}));

// An empty date gives 0 that may be greater or less, but without E, unlike a number read from an
// empty field. Unknown units again mean seconds.
TEST(DateArithmetic, DifferenceAndComponentMarks) {
    const IXORationalNumber open = dateDifference(IXODate::emptyDate(), date(2024, 1, 1), UnitDays);
    EXPECT_EQ(marks(open), "-GL-");
    EXPECT_TRUE(open.getValue() == RationalNumber(0));
    EXPECT_TRUE(dateDifference(IXODate::undefinedDate(), date(2024, 1, 1), UnitDays).isUndefined());
    const IXODate t = date(2024, 8, 15, 23, 59, 59);
    EXPECT_TRUE(dateComponent(t, UnitHours).getValue() == RationalNumber(23));
    EXPECT_TRUE(dateComponent(t, UnitMinutes).getValue() == RationalNumber(59));
    EXPECT_TRUE(dateComponent(t, UnitSeconds).getValue() == RationalNumber(59));
    EXPECT_TRUE(dateComponent(t, 99).getValue() == RationalNumber(59));
    EXPECT_TRUE(dateComponent(t, UnitMonths).getValue() == RationalNumber(8));
    EXPECT_EQ(marks(dateComponent(IXODate::emptyDate(), UnitYears)), "-GL-");
    EXPECT_TRUE(dateComponent(IXODate::undefinedDate(), UnitYears).isUndefined());
}

// The later date here has a value and the empty flag, which shows that max hands on the flags of
// the date it picks. A missing date sorts after real ones, so min prefers the real date, and it is
// not less than itself, as a strict order requires.
TEST(IXODate, SelectionAndOrder) {
    const IXODate early = date(2020, 1, 1);
    const IXODate late(at(2021, 1, 1), true, false);
    EXPECT_EQ(early.max(late).getValue(), late.getValue());
    EXPECT_TRUE(early.max(late).isEmpty());
    EXPECT_EQ(early.min(IXODate::noDate()).getValue(), early.getValue());
    EXPECT_TRUE(early.max(IXODate::undefinedDate()).isUndefined());
    EXPECT_TRUE(early < late);
    EXPECT_TRUE(late < IXODate::noDate());
    EXPECT_FALSE(IXODate::noDate() < IXODate::noDate());
    EXPECT_TRUE(IXODate::noDate().equals(IXODate(pt::ptime(pt::not_a_date_time), false, false)));
}

}  // namespace
}  // namespace morvelrules_48_0
