/*
 * Pins down how RationalNumber behaves as an exact fraction held in 64-bit parts: reading text,
 * arithmetic, comparison, rounding, formatting and the cases that throw. Parsing and rounding run
 * from tables of cases, the rest as single tests. The rounding cases build both input and expected
 * value from text, so a parsing error shows up there too. Results that cannot be represented are
 * expected as an invalid state that travels on through later operations. Each test builds its own
 * values, so the order of execution does not matter.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>

#include "ruleruntime/core/RationalNumber.h"

namespace morvelrules_48_0 {
namespace {

// The expected fraction is written in lowest terms with the sign in zaehler, since both parts are
// compared literally.
struct ParseCase {
    const char* text;
    std::int64_t zaehler;
    std::int64_t nenner;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of ParseCase; without it a failing case is printed as raw bytes.
void PrintTo(const ParseCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class RationalParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RationalParse, ReadsDecimalTextExactly) {
    const RationalNumber r(std::string(GetParam().text));
    EXPECT_FALSE(r.isInvalid()) << GetParam().text;
    EXPECT_EQ(r.getZaehler(), GetParam().zaehler) << GetParam().text;
    EXPECT_EQ(r.getNenner(), GetParam().nenner) << GetParam().text;
}

// Text without digits reads as 0/1 and is not invalid. A minus counts before or after the digits,
// and two of them do not cancel. In "1.2.3" the second separator is skipped while the digits after
// the first still count as decimals, giving 123/100. The last case is the largest numerator that
// fits.
INSTANTIATE_TEST_SUITE_P(Texts, RationalParse,
                         ::testing::Values(ParseCase{"", 0, 1}, ParseCase{"abc", 0, 1}, ParseCase{"1,5", 3, 2},
                                           ParseCase{"1.5", 3, 2}, ParseCase{"12.50-", -25, 2},
                                           ParseCase{"1.2.3", 123, 100}, ParseCase{"-0,5", -1, 2},
                                           ParseCase{"0.5-", -1, 2}, ParseCase{"--0.5", -1, 2},
                                           ParseCase{"1.250", 5, 4}, ParseCase{"7", 7, 1},
                                           ParseCase{"+ 1 000", 1000, 1},
                                           ParseCase{"9223372036854775807", std::numeric_limits<std::int64_t>::max(), 1}));

// A stored value is read in place: a view into a longer text reads its own
// characters only, not the digits or signs that follow it.
TEST(RationalNumber, AViewReadsOnlyItsOwnCharacters) {
    // The first view is "12,5", so 125/10 reduces to 25/2; reading past its end would pick up the
    // minus and the 7. The string is a named local so that the views stay valid while they are
    // read.
    const std::string stored = "12,5-7";
    const RationalNumber head(std::string_view(stored).substr(0, 4));
    EXPECT_EQ(head.getZaehler(), 25);
    EXPECT_EQ(head.getNenner(), 2);
    const RationalNumber tail(std::string_view(stored).substr(4));
    EXPECT_EQ(tail.getZaehler(), -7);
    EXPECT_EQ(tail.getNenner(), 1);
    EXPECT_EQ(RationalNumber(std::string_view(stored).substr(0, 0)), RationalNumber(0));
}

TEST(RationalNumber, TooManyDigitsGiveAnInvalidValueInsteadOfWrapping) {
    // One digit more than 64 bits can hold, in the numerator and in the
    // denominator of the fraction part.
    EXPECT_TRUE(RationalNumber(std::string("92233720368547758070")).isInvalid());
    // Nineteen decimals need a denominator of 10^19, which is above the 64-bit maximum of about
    // 9.22 * 10^18 even though the numerator is only 1.
    EXPECT_TRUE(RationalNumber(std::string("0,0000000000000000001")).isInvalid());
    EXPECT_TRUE(RationalNumber(std::string("123456789012345678901234567890,5")).isInvalid());
    // An invalid value stays invalid through arithmetic and compares false.
    const RationalNumber big(std::string("99999999999999999999"));
    EXPECT_TRUE((big + RationalNumber(1)).isInvalid());
    EXPECT_FALSE(big == big);
}

TEST(RationalNumber, ConstructionFromParts) {
    const RationalNumber a(3, -6);
    EXPECT_EQ(a.getZaehler(), -1);
    EXPECT_EQ(a.getNenner(), 2);
    // A zero denominator does not throw here: the parts stay readable as 1 and 0, and the value
    // counts as reduced.
    const RationalNumber z(1, 0);
    EXPECT_TRUE(z.isInvalid());
    EXPECT_TRUE(z.isGekuerzt());
    EXPECT_EQ(z.getZaehler(), 1);
    EXPECT_EQ(z.getNenner(), 0);
}

TEST(RationalNumber, ArithmeticIsExactAndReduced) {
    const RationalNumber sum = RationalNumber(1, 3) + RationalNumber(1, 6);
    EXPECT_EQ(sum.toFractionString(), "1/2");
    const RationalNumber zero = RationalNumber(1, 2) - RationalNumber(1, 2);
    // Equal denominators: a zero numerator keeps its denominator.
    EXPECT_EQ(zero.getNenner(), 2);
    // 0/2 equals 0/1, so equality has to go by value and not by comparing the stored parts.
    EXPECT_TRUE(zero == RationalNumber(0));
    EXPECT_EQ((RationalNumber(2, 3) * RationalNumber(3, 4)).toFractionString(), "1/2");
    EXPECT_EQ((RationalNumber(1, 2) / RationalNumber(-1, 4)).toFractionString(), "-2");
    EXPECT_EQ((RationalNumber(7) - 10).toFractionString(), "-3");
    // The steps run 1/4, 1/2, 2, 1, 3; a whole result prints without a denominator.
    RationalNumber x(1, 4);
    x += RationalNumber(1, 4);
    x *= 4;
    x -= 1;
    x /= RationalNumber(1, 3);
    EXPECT_EQ(x.toFractionString(), "3");
}

TEST(RationalNumber, UnrepresentableResultsAreInvalidNeverThrown) {
    EXPECT_TRUE((RationalNumber(5) / RationalNumber(0)).isInvalid());
    EXPECT_TRUE((RationalNumber(1, 0) + 1).isInvalid());
    const RationalNumber two62(static_cast<long long>(1) << 62);
    EXPECT_TRUE((two62 * 2).isInvalid());
    // Adding 0 at the maximum must stay valid, so an overflow check may not reject the boundary
    // itself.
    const RationalNumber max(std::numeric_limits<long long>::max());
    EXPECT_FALSE((max + 0).isInvalid());
    EXPECT_TRUE((max + 1).isInvalid());
    EXPECT_TRUE((RationalNumber(std::numeric_limits<long long>::min()) - 1).isInvalid());
    // Unequal denominators whose common denominator leaves 64 bits.
    const RationalNumber p = RationalNumber::fromParts(1, 4000000000LL);
    const RationalNumber q = RationalNumber::fromParts(1, 4000000001LL);
    EXPECT_TRUE((p + q).isInvalid());
    EXPECT_TRUE(RationalNumber(0).reciprocal().isInvalid());
}

TEST(RationalNumber, RelationsAreFalseForInvalidOperands) {
    const RationalNumber invalid(1, 0);
    EXPECT_FALSE(invalid == invalid);
    // Even != is false for an invalid operand, so it cannot be replaced by the negation of ==.
    EXPECT_FALSE(invalid != RationalNumber(1));
    EXPECT_FALSE(invalid < RationalNumber(1));
    EXPECT_FALSE(invalid >= RationalNumber(1));
    EXPECT_FALSE(RationalNumber(1) <= invalid);
    EXPECT_TRUE(RationalNumber(1, 3) < RationalNumber(1, 2));
    EXPECT_TRUE(RationalNumber(-1, 2) <= RationalNumber(-2, 4));
    EXPECT_TRUE(RationalNumber(2, 4) == RationalNumber(1, 2));
    // Cross products beyond 64 bits still compare exactly.
    const RationalNumber a = RationalNumber::fromParts(std::numeric_limits<long long>::max(), 3);
    const RationalNumber b = RationalNumber::fromParts(std::numeric_limits<long long>::max() - 1, 3);
    // The values differ by one third at about 3 * 10^18, too little for a double to tell apart, so
    // a comparison through floating point would fail here.
    EXPECT_TRUE(b < a);
    EXPECT_TRUE(a > b);
}

struct RoundCase {
    const char* value;
    int places;
    int mode;
    const char* expected;
};

void PrintTo(const RoundCase& c, std::ostream* out) {
    *out << c.value << " to " << c.places << " places, mode " << c.mode;
}

class RationalRounding : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RationalRounding, RoundsByMode) {
    const RoundCase& c = GetParam();
    const RationalNumber r = RationalNumber(std::string(c.value)).runde(c.places, c.mode);
    // Comparing by value leaves the denominator of the result open, and an invalid result fails
    // because == is then false.
    EXPECT_TRUE(r == RationalNumber(std::string(c.expected))) << c.value << " " << c.places << " " << c.mode << " -> "
                                                              << r.toFractionString();
}

// Mode 0 rounds to nearest with halves away from zero, mode 1 towards plus infinity, mode 2
// towards minus infinity. The negative cases tell these from rounding by magnitude: -0.121 in mode
// 2 becomes -0.13, not -0.12.
INSTANTIATE_TEST_SUITE_P(Modes, RationalRounding,
                         ::testing::Values(RoundCase{"0.125", 2, 0, "0.13"}, RoundCase{"-0.125", 2, 0, "-0.13"},
                                           RoundCase{"0.124", 2, 0, "0.12"}, RoundCase{"-0.125", 2, 1, "-0.12"},
                                           RoundCase{"0.121", 2, 1, "0.13"}, RoundCase{"-0.121", 2, 2, "-0.13"},
                                           RoundCase{"0.129", 2, 2, "0.12"}, RoundCase{"2.5", 0, 0, "3"},
                                           RoundCase{"-2.5", 0, 0, "-3"}, RoundCase{"5.445", 2, 2, "5.44"},
                                           RoundCase{"-5.445", 2, 2, "-5.45"}, RoundCase{"7", 3, 0, "7"}));

TEST(RationalNumber, RoundingToMorePlacesThanSixtyFourBitsHoldIsInvalid) {
    EXPECT_TRUE(RationalNumber(1, 3).runde(19, 0).isInvalid());
    EXPECT_EQ(RationalNumber(1, 3).toString(19, 0), "Ungueltiger Wert");
    // 10^18 still fits into 64 bits, which makes 18 the highest number of places that works for
    // 1/3.
    EXPECT_FALSE(RationalNumber(1, 3).runde(18, 0).isInvalid());
}

TEST(RationalNumber, FormatsWithCommaAndExactDigits) {
    EXPECT_EQ(RationalNumber(1, 3).toString(2, 0), "0,33");
    EXPECT_EQ(RationalNumber(-2, 3).toString(2, 0), "-0,67");
    // A negative value that rounds to zero loses its minus sign.
    EXPECT_EQ(RationalNumber(-1, 1000).toString(2, 0), "0,00");
    EXPECT_EQ(RationalNumber(7, 2).toString(0, 0), "4");
    EXPECT_EQ(RationalNumber(1234567).toString(1, 0), "1234567,0");
    EXPECT_EQ(RationalNumber(1, 0).toString(2, 0), "Ungueltiger Wert");
    EXPECT_EQ(RationalNumber(1, 0).toFractionString(), "Ungueltiger Wert");
}

TEST(RationalNumber, NegativePlacesThrowTheRuntimeError) {
    const char* rundeText =
        "Fehlerhafter Aufruf: die Methode RationalNumber::runde darf nicht mit einem negativen Wert fuer "
        "'kommastellen' aufgerufen werden.";
    // The invalid value is included because the check of the places must come before the one for
    // validity; otherwise runde would return instead of throwing.
    for (const RationalNumber& v : {RationalNumber(1), RationalNumber(1, 0)}) {
        try {
            (void)v.runde(-1, 0);
            // Without this line a call that does not throw would pass unnoticed.
            ADD_FAILURE() << "runde(-1) did not throw";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), rundeText);
        }
        EXPECT_THROW((void)v.toString(-1, 0), std::runtime_error);
    }
}

TEST(RationalNumber, ToLongTruncatesAndThrowsForInvalid) {
    // -3.5 is cut towards zero; rounding down would give -4.
    EXPECT_EQ(RationalNumber(-7, 2).toLong(), -3);
    try {
        (void)RationalNumber(1, 0).toLong();
        ADD_FAILURE() << "no throw";
    } catch (const DivisionByZero& e) {
        // The message lists the internal state, so changing its wording or the flags kept for 1/0
        // breaks this test.
        EXPECT_STREQ(e.what(), "In Class RationalNumber. [Zaehler=1, Nenner=0, Gekuerzt=1, WertUngueltig=1]");
    }
}

TEST(RationalNumber, Gcd) {
    // A zero first argument yields 0, not 5, so a caller must check the result before dividing by
    // it.
    EXPECT_EQ(gcd64(0, 5), 0);
    EXPECT_EQ(gcd64(12, -18), 6);
    EXPECT_EQ(gcd64(17, 5), 1);
    // The sign of the exponent is dropped: -3 gives 10^3.
    EXPECT_EQ(powerOfTen(-3), 1000);
}

}  // namespace
}  // namespace morvelrules_48_0
