/*
 * Pins down how numbers and booleans turn into text and back, mostly with tables of inputs and
 * expected results. Output uses a decimal comma and no grouping, and apart from the two
 * locale-named helpers it must not follow the global locale, which one test replaces and puts
 * back. A parser given only a text throws boost::bad_lexical_cast on bad input, while the overload
 * with a second argument returns that argument instead. The NumberText tests cover the text
 * clean-up that works on strings alone, such as signs, zeros and separators.
 */
#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>

#include <cstdint>
#include <functional>
#include <locale>

#include "util/Conversions.h"
#include "util/NumberText.h"

using namespace tazu::util;

TEST(Conversions, NumbersToText) {
    EXPECT_EQ(toString(static_cast<std::int16_t>(-5)), "-5");
    EXPECT_EQ(toString(static_cast<std::uint32_t>(4294967295u)), "4294967295");
    // Written as a subtraction because 9223372036854775808 does not fit a signed 64-bit literal,
    // so the minimum cannot be spelled directly.
    EXPECT_EQ(toString(static_cast<std::int64_t>(-9223372036854775807LL - 1)), "-9223372036854775808");
    EXPECT_EQ(toString(1234567), "1234567"); // never grouped
    EXPECT_EQ(toString(true), "true");
    EXPECT_EQ(toString(false), "false");
    // A float keeps four significant digits, so 3.14159 becomes 3,142 and the larger value below
    // switches to an exponent.
    EXPECT_EQ(toString(3.14159f), "3,142");
    EXPECT_EQ(toString(12345678.9f), "1,235e+07");
    EXPECT_EQ(toString(0.5), "0,5");
    // A double keeps 13 significant digits: four before the comma and nine after it.
    EXPECT_EQ(toString(1234.5678901234567), "1234,567890123");
    // The address differs from run to run, so only the presence of some text can be checked.
    EXPECT_FALSE(toString(static_cast<const void*>(&errno)).empty());

    // The width follows the type, two digits per byte, so leading zeros stay; the flag picks upper
    // or lower case.
    EXPECT_EQ(toHexString(static_cast<std::uint8_t>(255), true), "FF");
    EXPECT_EQ(toHexString(static_cast<std::uint16_t>(10), false), "000a");
    EXPECT_EQ(toHexString(static_cast<std::uint32_t>(0xBEEF), true), "0000BEEF");
    EXPECT_EQ(toHexString(static_cast<std::uint64_t>(1), false), "0000000000000001");
}

// A locale that groups digits and writes a decimal comma, as a host might set.
struct GermanPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The byte value 3, not the character '3', means groups of three digits.
    std::string do_grouping() const override { return "\3"; }
};

TEST(Conversions, ClassicLocaleWhateverTheGlobalOne) {
    // The new locale owns the facet and deletes it, so there is no delete here. The old global
    // locale is kept because the change affects the whole process and has to be undone at the end.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new GermanPunct));
    EXPECT_EQ(toString(1234567), "1234567");
    EXPECT_DOUBLE_EQ(parseDouble("1234,5"), 1234.5);
    // A grouping point is refused even while the global locale groups that way.
    EXPECT_THROW(parseDouble("1.234,5"), boost::bad_lexical_cast);
    // This helper and parseLocalDouble do follow the global locale, so they are checked while the
    // comma is in force.
    EXPECT_EQ(localeDecimalPoint(), ",");
    EXPECT_DOUBLE_EQ(parseLocalDouble("12,25"), 12.25);
    std::locale::global(previous);
}

TEST(Conversions, TextToWholeNumbers) {
    struct Case {
        const char* text;
        bool ok;
        std::int64_t value;
    };
    // A leading plus is accepted, but blanks on either side, a decimal part, hex and empty text
    // are not. 2147483647 is the largest 32-bit value and the next number up must fail rather than
    // wrap.
    const Case intCases[] = {
        {"+7", true, 7},         {"-12", true, -12},        {" 1", false, 0},       {"1 ", false, 0},
        {"2147483647", true, 2147483647}, {"2147483648", false, 0}, {"", false, 0}, {"1,5", false, 0},
        {"0x10", false, 0},
    };
    for (const auto& c : intCases) {
        SCOPED_TRACE(c.text);
        if (c.ok) {
            EXPECT_EQ(parseInt(c.text), c.value);
            EXPECT_EQ(parseLong(c.text), c.value); // 32-bit range like int
        } else {
            EXPECT_THROW(parseInt(c.text), boost::bad_lexical_cast);
            EXPECT_THROW(parseLong(c.text), boost::bad_lexical_cast);
            // The fallback 3 is no row's number, so getting it back shows that the second argument
            // was used.
            EXPECT_EQ(parseInt(c.text, 3), 3);
        }
    }
    // The largest 64-bit value passes and one more must throw, not wrap to a negative number.
    EXPECT_EQ(parseInt64("9223372036854775807"), INT64_MAX);
    EXPECT_THROW(parseInt64("9223372036854775808"), boost::bad_lexical_cast);
    EXPECT_EQ(parseInt64("x", -1), -1);

    // A minus sign is refused even for -0. A plain boost::lexical_cast to an unsigned type would
    // accept -1 and wrap it to 4294967295, so these rows guard against falling back to it.
    const Case unsignedCases[] = {
        {"+5", true, 5}, {"4294967295", true, 4294967295LL}, {"4294967296", false, 0},
        {"-1", false, 0}, {"  -1", false, 0}, {"-0", false, 0},
    };
    for (const auto& c : unsignedCases) {
        SCOPED_TRACE(c.text);
        if (c.ok) {
            EXPECT_EQ(parseUnsigned(c.text), c.value);
            EXPECT_EQ(parseUnsignedInt(c.text), c.value);
        } else {
            EXPECT_THROW(parseUnsigned(c.text), boost::bad_lexical_cast);
            EXPECT_THROW(parseUnsignedInt(c.text), boost::bad_lexical_cast);
            EXPECT_EQ(parseUnsigned(c.text, 9u), 9u);
        }
    }
}

TEST(Conversions, TextToDecimalNumbers) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // Unlike the whole-number parsers, this one allows blanks around the number and after the
    // sign, and takes a point as well as a comma. Empty text counts as 0 and a lone minus as -0.
    // Both separators together, an unfinished exponent, nan, inf and values beyond double are
    // errors.
    const Case cases[] = {
        {"1234,5", true, 1234.5}, {" ,5", true, 0.5},  {"- ,5 ", true, -0.5}, {"+3", true, 3},
        {"1e3", true, 1000},      {"1.5", true, 1.5},  {"1.234,5", false, 0}, {"1e", false, 0},
        {"1e+", false, 0},        {"nan", false, 0},   {"inf", false, 0},     {"1e999", false, 0},
        {"12abc", false, 0},      {"", true, 0},       {"-", true, -0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.ok) {
            // This comparison treats 0.0 and -0.0 as equal, so the row with the lone minus does
            // not check the sign of the zero.
            EXPECT_DOUBLE_EQ(parseDouble(c.text), c.value);
        } else {
            EXPECT_THROW(parseDouble(c.text), boost::bad_lexical_cast);
            EXPECT_DOUBLE_EQ(parseDouble(c.text, 42.0), 42.0);
        }
    }
    EXPECT_FLOAT_EQ(parseFloat("2,25"), 2.25f);
    EXPECT_THROW(parseFloat("1e39"), boost::bad_lexical_cast); // beyond float
    EXPECT_FLOAT_EQ(parseFloat("1e39", 1.0f), 1.0f);
}

TEST(Conversions, Booleans) {
    struct Case {
        const char* text;
        int parsed; // 1 true, 0 false, -1 throws
        bool trueText;
    };
    // Case does not matter, but blanks do: \" ja\" is neither true nor false.
    const Case cases[] = {
        {"true", 1, true}, {"JA", 1, true},    {"Yes", 1, true}, {"ok", 1, true},    {"1", 1, true},
        {"false", 0, false}, {"NEIN", 0, false}, {"no", 0, false}, {"0", 0, false}, {" ja", -1, false},
        {"", -1, false},   {"wahr", -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.parsed < 0) {
            EXPECT_THROW(parseBool(c.text), boost::bad_lexical_cast);
            EXPECT_TRUE(parseBool(c.text, true));
        } else {
            EXPECT_EQ(parseBool(c.text), c.parsed == 1);
        }
        // Runs for every row, including those where parseBool throws: isTrueText answers false
        // there instead of throwing.
        EXPECT_EQ(isTrueText(c.text), c.trueText);
    }
}

TEST(Conversions, SmallHelpers) {
    EXPECT_TRUE(isDigit('7'));
    EXPECT_FALSE(isDigit('a'));
    EXPECT_TRUE(isLetter('Z'));
    // 0xE4 is a letter in Latin-1, but only ASCII letters are meant to count.
    EXPECT_FALSE(isLetter(0xE4));
    EXPECT_TRUE(isLetterOrDigit('q'));
    // The literal is split because a 3 right after \xA4 would be read as part of the hex escape.
    // The sum is 1 + 2 + 3 = 6, and the two bytes of the UTF-8 character add nothing.
    EXPECT_EQ(digitSum("a1b2\xC3\xA4" "3"), 6);
    // Reading stops at the first character that is not a digit, where parseInt would throw.
    EXPECT_EQ(textToInt("42abc"), 42);
    // The decimals are cut off towards zero: rounding would give -13.
    EXPECT_EQ(parseDecimalInt64(" -12,75 "), -12);
    EXPECT_EQ(parseDecimalInt64("99999999999999999999"), 0); // beyond 64 bits: fallback
    EXPECT_EQ(parseDecimalInt64("abc"), 0);
    // Unreadable text gives 0 here, where parseDouble throws.
    EXPECT_DOUBLE_EQ(parseLocalDouble("x"), 0.0);
}

TEST(NumberText, TextFunctions) {
    using F = std::function<std::string(const std::string&)>;
    struct Case {
        const char* name;
        F f;
        const char* in;
        const char* out;
    };
    // Each row names its function because one loop runs them all. Blanks around and after a sign
    // disappear, and a sign without digits gives a different result per function: empty, 0 or -0.
    // Separators are put only into the whole part, counted from the comma leftwards, and text
    // before the minus is dropped.
    const Case cases[] = {
        {"stripSign", stripSign, " + 12 ", "12"},
        {"stripSign", stripSign, "-", ""},
        {"unsignedNumberText", unsignedNumberText, " - ", "0"},
        {"normalizeSignedText", normalizeSignedText, " -  7", "-7"},
        {"normalizeDecimalText", normalizeDecimalText, " - ,5 ", "-0,5"},
        {"normalizeDecimalText", normalizeDecimalText, "+3", "3"},
        {"normalizeDecimalText", normalizeDecimalText, "", "0"},
        {"normalizeDecimalText", normalizeDecimalText, "-", "-0"},
        {"stripLeadingZeros", stripLeadingZeros, " 007 ", "7"},
        {"stripLeadingZeros", stripLeadingZeros, "000", "0"},
        {"stripLeadingZeros", stripLeadingZeros, "00,50", "0,50"},
        {"stripLeadingZeros", stripLeadingZeros, "-0012", "-12"},
        {"stripLeadingZeros", stripLeadingZeros, "", "0"},
        {"stripLeadingZeros", stripLeadingZeros, "-0", "-0"},
        {"insertThousandsSeparators", insertThousandsSeparators, "1234567,891", "1.234.567,891"},
        {"insertThousandsSeparators", insertThousandsSeparators, "-1234", "-1.234"},
        {"insertThousandsSeparators", insertThousandsSeparators, "123", "123"},
        {"insertThousandsSeparators", insertThousandsSeparators, "12345", "12.345"},
        {"insertThousandsSeparators", insertThousandsSeparators, "x-1234", "-1.234"},
        {"insertThousandsSeparators", insertThousandsSeparators, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "(" + c.in + ")");
        EXPECT_EQ(c.f(c.in), c.out);
    }
    // The width counts digits only, so the result has three digits plus the sign.
    EXPECT_EQ(padNumberText("-5", 3), "-005");
    // The width is a minimum: two digits stay whole although one was asked for.
    EXPECT_EQ(padUnsignedNumberText(" +42 ", 1), "42");
    EXPECT_EQ(formatDecimal(1234.5, 2), "1234,50");
    // The sign survives even when rounding leaves only a zero.
    EXPECT_EQ(formatDecimal(-0.125, 0), "-0");
    // 301 digits before the comma, the comma and one decimal make 303 characters.
    EXPECT_EQ(formatDecimal(1e300, 1).size(), 303u); // every digit, no exponent
}

TEST(NumberText, Predicates) {
    struct Case {
        const char* text;
        bool allDigits, decimal, twoDecimals;
    };
    // A sign and outer blanks are allowed in all three checks. A lone minus passes as decimal text
    // but not as digits, and digits before the comma may be missing. In each row, text that passes
    // the first or the third check also passes the second.
    const Case cases[] = {
        {" +12 ", true, true, false}, {"1,5", false, true, false}, {"-", false, true, false},
        {"12,34", false, true, true}, {",34", false, true, true}, {"1,2,3", false, false, false},
        {"", false, false, false},   {"1a", false, false, false}, {" -0,00 ", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(isAllDigits(c.text), c.allDigits);
        EXPECT_EQ(isDecimalText(c.text), c.decimal);
        EXPECT_EQ(hasTwoDecimals(c.text), c.twoDecimals);
    }
}
