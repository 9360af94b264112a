/*
 * Pins down the verdicts of number, date and string comparisons and the tables that combine
 * verdicts. Numbers run through one parameterised test fed by a table of cases; dates, strings and
 * the and/or tables have tests of their own. Verdicts are true, false or unknown, except that
 * string comparisons give a plain bool. Unknown operator codes must raise a runtime error once
 * both operands hold a value.
 */
#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>

#include "ruleruntime/core/Comparisons.h"

namespace morvelrules_48_0 {
namespace {

namespace pt = boost::posix_time;

// The two marks say that the true value may be greater or less than v, so num("5", false, true) is
// a 5 that may be less.
IXORationalNumber num(const char* v, bool greater = false, bool less = false) {
    return IXORationalNumber(RationalNumber(std::string(v)), false, greater, less, false);
}

struct NumberCase {
    int op;
    IXORationalNumber a;
    IXORationalNumber b;
    ValidationResultType expected;
};

// Names the case by its operands; without this the test names would show the
// case's raw bytes, padding and pointers included.
void PrintTo(const NumberCase& c, std::ostream* out) {
    *out << "op " << c.op << " " << c.a.getValue().toFractionString() << " vs " << c.b.getValue().toFractionString();
}

class NumberComparison : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberComparison, GivesTheThreeValuedVerdict) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(compareNumberValues(c.op, c.a, c.b), c.expected)
        << "op " << c.op << " " << c.a.getValue().toFractionString() << " vs " << c.b.getValue().toFractionString();
}

// An open number reads as 0 but is not settled: 5 > open is expected unknown although 5 > 0 holds,
// and so is 0 == open.
const IXORationalNumber open = IXORationalNumber::openEmpty();

// A mark can make a verdict unknown: 5 that may be less is not surely above 3. A failed equality
// stays false even so, as 0 that may be greater against 1 shows. The DiffersBy codes ask for an
// absolute difference strictly above their number: 12 and 1 differ by 11, more than 10, while 11
// and 1 differ by exactly 10 and give false; -3 and 3 differ by 6, above 5.
INSTANTIATE_TEST_SUITE_P(
    EveryCode, NumberComparison,
    ::testing::Values(
        NumberCase{Greater, num("5"), num("3"), ResultTrue}, NumberCase{Greater, num("5"), open, ResultUnknown},
        NumberCase{Greater, num("3"), num("5"), ResultFalse}, NumberCase{Greater, num("5", false, true), num("3"), ResultUnknown},
        NumberCase{GreaterEqual, num("3"), num("3"), ResultTrue}, NumberCase{GreaterEqual, num("2"), num("3"), ResultFalse},
        NumberCase{Less, num("2"), num("3"), ResultTrue}, NumberCase{Less, num("2", true), num("3"), ResultUnknown},
        NumberCase{Less, num("3"), num("3"), ResultFalse}, NumberCase{LessEqual, num("3"), num("3", false, true), ResultUnknown},
        NumberCase{LessEqual, num("4"), num("3"), ResultFalse}, NumberCase{Equal, num("0"), open, ResultUnknown},
        NumberCase{Equal, num("1,0"), num("1"), ResultTrue}, NumberCase{Equal, num("0", true), num("1"), ResultFalse},
        NumberCase{NotEqual, num("3", true), num("4"), ResultUnknown}, NumberCase{NotEqual, num("3"), num("4"), ResultTrue},
        NumberCase{NotEqual, num("4"), num("4"), ResultFalse}, NumberCase{NotEqual, num("5"), num("4", true), ResultUnknown},
        NumberCase{DiffersBy10, num("12"), num("1"), ResultTrue}, NumberCase{DiffersBy10, num("11"), num("1"), ResultFalse},
        NumberCase{DiffersBy5, num("-3"), num("3"), ResultTrue}, NumberCase{DiffersBy2, num("1"), num("3"), ResultFalse},
        NumberCase{DiffersBy1, num("1"), num("2.01"), ResultTrue}, NumberCase{DiffersBy1, num("1", true), num("3"), ResultUnknown},
        // Undefined or invalid operands decide before the operator, even an unknown one.
        NumberCase{Equal, IXORationalNumber::undefinedNumber(), num("0"), ResultFalse},
        NumberCase{7, IXORationalNumber::undefinedNumber(), num("0"), ResultFalse},
        NumberCase{Equal, IXORationalNumber::invalidNumber(), IXORationalNumber::invalidNumber(), ResultFalse}));

TEST(Comparisons, UnknownNumberOperatorIsAGeneratorFault) {
    for (const int op : {6, 7, 12, 99}) {
        try {
            (void)compareNumberValues(op, num("1"), num("2"));
            // Reached only when no error was raised. The try block is there because the message is
            // compared word for word, while EXPECT_THROW checks the type alone.
            ADD_FAILURE() << op;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <" + std::to_string(op) + ">");
        }
    }
}

TEST(Comparisons, Dates) {
    const pt::ptime d1(boost::gregorian::date(2024, 1, 1));
    const pt::ptime d2(boost::gregorian::date(2024, 6, 1));
    const IXODate a(d1, false, false);
    // Has the same day as a but is marked empty, so even equal days leave the verdict unknown.
    const IXODate aEmpty(d1, true, false);
    const IXODate b(d2, false, false);
    EXPECT_EQ(dateVerdict(Equal, a, aEmpty), ResultUnknown);
    EXPECT_EQ(dateVerdict(Less, a, b), ResultTrue);
    EXPECT_EQ(dateVerdict(Greater, a, b), ResultFalse);
    EXPECT_EQ(dateVerdict(GreaterEqual, b, a), ResultTrue);
    EXPECT_EQ(dateVerdict(LessEqual, a, a), ResultTrue);
    EXPECT_EQ(dateVerdict(NotEqual, a, b), ResultTrue);
    EXPECT_EQ(dateVerdict(Equal, a, IXODate::noDate()), ResultFalse);
    EXPECT_EQ(dateVerdict(Equal, a, IXODate(d1, false, true)), ResultFalse);
    EXPECT_THROW((void)dateVerdict(8, a, b), std::runtime_error);
    // Without a date value the operator is not even looked at.
    EXPECT_EQ(dateVerdict(8, a, IXODate::emptyDate()), ResultFalse);
}

TEST(Comparisons, StringsAcceptOnlyEqualityCodes) {
    EXPECT_TRUE(compareStringValues(Equal, "A", "A"));
    EXPECT_FALSE(compareStringValues(NotEqual, "A", "A"));
    // An empty operand decides before the operator is looked at, so Greater gives false here,
    // while with two given texts it raises an error.
    EXPECT_FALSE(compareStringValues(Greater, "", "A"));
    try {
        (void)compareStringValues(Greater, "A", "A");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Fehlerhafte Codeerzeugung: Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.");
    }
    try {
        (void)compareStringValues(DiffersBy5, "A", "B");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Stringparametern");
    }
    EXPECT_THROW((void)compareStringValues(42, "A", "B"), std::runtime_error);
}

TEST(Comparisons, KleeneTables) {
    const ValidationResultType T = ResultTrue, U = ResultUnknown, F = ResultFalse;
    const ValidationResultType all[] = {T, U, F};
    // Rows are p and columns q, in the order true, unknown, false. The or takes the stronger
    // verdict, the and the weaker one: unknown with false gives unknown in the first table and
    // false in the second.
    const ValidationResultType orTable[3][3] = {{T, T, T}, {T, U, U}, {T, U, F}};
    const ValidationResultType andTable[3][3] = {{T, U, F}, {U, U, F}, {F, F, F}};
    for (int p = 0; p < 3; ++p) {
        for (int q = 0; q < 3; ++q) {
            EXPECT_EQ(resultOr(all[p], all[q]), orTable[p][q]) << p << q;
            EXPECT_EQ(resultAnd(all[p], all[q]), andTable[p][q]) << p << q;
        }
    }
    EXPECT_THROW((void)resultAnd(T, static_cast<ValidationResultType>(3)), std::runtime_error);
    // A true on the left would settle an or by itself, yet a value outside the three on the right
    // must still raise.
    EXPECT_THROW((void)resultOr(T, static_cast<ValidationResultType>(3)), std::runtime_error);
}

}  // namespace
}  // namespace morvelrules_48_0
