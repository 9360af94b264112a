// The number shapes read a text in one pass instead of matching the
// regular expression they stand for; their verdict must be that of the
// expression on every text: a table of tricky texts and many random ones
// over the characters that matter, for every shape and a range of digit
// counts, both separators. Shapes the expression library refuses must
// refuse the same way.
#include "ruleruntime/formats/NumberShape.h"

#include <locale>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ruleruntime/formats/RtRegex.h"

namespace morvelrules_48_0 {
namespace {

using Sign = NumberShape::Sign;

// Builds 64 shapes: for each of the two separators 2 with an optional fraction, 4 exact, 4 up to a
// maximum and 14 between two counts, which makes 48, and then 16 integer shapes.
std::vector<NumberShape> everyShape() {
    std::vector<NumberShape> shapes;
    for (const char separator : {'.', ','}) {
        shapes.push_back(NumberShape::withOptionalFraction(Sign::Plus, separator));
        shapes.push_back(NumberShape::withOptionalFraction(Sign::OptionalMinus, separator));
        for (int n = 1; n <= 4; ++n) shapes.push_back(NumberShape::exactFraction(separator, n));
        for (int m = 1; m <= 4; ++m) shapes.push_back(NumberShape::fractionUpTo(separator, m));
        for (int n = 1; n <= 4; ++n) {
            // Starting m at n includes equal counts and keeps the range in order; a reversed range
            // makes the expression library throw.
            for (int m = n; m <= 5; ++m) shapes.push_back(NumberShape::fractionBetween(separator, n, m));
        }
    }
    for (int v = 1; v <= 16; ++v) shapes.push_back(NumberShape::integerUpTo(v));
    return shapes;
}

// The runs of 16 and 17 digits lie on either side of the longest integer shape, and the signed run
// of 15 digits is 16 characters long, which tells a limit on digits from one on length. The text
// with the NUL byte needs its explicit length, or it would be read as a plain "1".
const std::vector<std::string> kTricky = {"",
                                          "0",
                                          "-",
                                          "+",
                                          "-0",
                                          "+0",
                                          "--1",
                                          "+-1",
                                          "-+1",
                                          "1-",
                                          "1+",
                                          ".",
                                          ",",
                                          ".5",
                                          ",5",
                                          "5.",
                                          "5,",
                                          "-5.",
                                          "+5,",
                                          "1.0",
                                          "1,0",
                                          "1.00",
                                          "1,00",
                                          "1.000",
                                          "-1.0000",
                                          "+1.00000",
                                          "1.2.3",
                                          "1,2,3",
                                          "1.2,3",
                                          "1,2.3",
                                          "0.00",
                                          "00",
                                          "007",
                                          "0000000000000000",
                                          "1234567890123456",
                                          "12345678901234567",
                                          "-123456789012345",
                                          "1 ",
                                          " 1",
                                          "1 .0",
                                          "1. 0",
                                          "1e5",
                                          "1E5",
                                          "0x1",
                                          "\xd9\xa1",
                                          "1\xc2\xa0",
                                          "\xc3\x28",
                                          "\xff",
                                          std::string("1\0", 2),
                                          "1\n",
                                          "1\r",
                                          "\t1",
                                          "1.0\n",
                                          "\xef\xbc\x91",
                                          "abc",
                                          "1a",
                                          "a1",
                                          "1.a",
                                          "-.5",
                                          "+.5",
                                          "-,5",
                                          "9999999999999.99"};

// Pairs a shape with the expression made from its own text, so that both can be asked about the
// same input.
struct ShapeAndRegex {
    NumberShape shape;
    RtRegex regex;
};

const std::vector<ShapeAndRegex>& shapesAndRegexes() {
    // Built on the first call and then shared. The random test alone asks 20,000 times, and
    // without the static each call would construct all 64 expressions again.
    static const std::vector<ShapeAndRegex> all = [] {
        std::vector<ShapeAndRegex> v;
        for (const NumberShape& shape : everyShape()) v.push_back({shape, RtRegex(shape.regexText())});
        return v;
    }();
    return all;
}

// ASSERT_EQ leaves only this helper: the first shape that disagrees ends the check of this text,
// and the caller goes on with the next one.
void expectSameVerdicts(const std::string& text) {
    for (const ShapeAndRegex& s : shapesAndRegexes()) {
        ASSERT_EQ(s.shape.matches(text), s.regex.matches(text)) << s.shape.regexText() << " on \"" << text << "\"";
    }
}

TEST(NumberShapeTest, GivesTheVerdictOfItsExpressionOnTrickyTexts) {
    for (const std::string& text : kTricky) expectSameVerdicts(text);
}

TEST(NumberShapeTest, GivesTheVerdictOfItsExpressionOnRandomTexts) {
    // Mostly digits, so that long runs of valid shape occur, with every
    // character a shape reads specially and a few it never admits.
    const std::string alphabet = "0123456789012345678901234567890123456789+-.,.,-- a\xc3\xa4";
    std::mt19937 random(4711);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        // Lengths run from 0 to 11, so the empty text occurs too, but integer shapes for 11 or
        // more digits are never exceeded here. Their upper limits rest on the long runs in the
        // table.
        const std::size_t length = random() % 12;
        // Draws single bytes: 40 of the 52 are digits, and the two bytes of the umlaut are drawn
        // apart, so broken UTF-8 turns up as well.
        for (std::size_t i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
        expectSameVerdicts(text);
    }
}

TEST(NumberShapeTest, AnUnsetShapeMatchesTheEmptyTextAloneAsTheEmptyExpressionDoes) {
    const NumberShape unset;
    // A false from matches does not tell an unset shape from one that refuses the text; isSet
    // does.
    EXPECT_FALSE(unset.isSet());
    EXPECT_TRUE(unset.matches(""));
    EXPECT_FALSE(unset.matches("1"));
}

TEST(NumberShapeTest, ShapesBeyondTheScannerLeaveTheVerdictToTheExpression) {
    // Out of order and too large counts: the expression library refuses
    // them when they are first used, as it always did.
    EXPECT_THROW(NumberShape::fractionBetween('.', 3, 2).matches("1.00"), std::runtime_error);
    // The exception matters, not the text: a plain false would look like an ordinary mismatch and
    // hide the unusable count.
    EXPECT_THROW(NumberShape::exactFraction('.', 70000).matches("1.0"), std::runtime_error);
    // A large count the library accepts is still matched by it.
    const NumberShape many = NumberShape::integerUpTo(2000);
    // The limit is inclusive: 2000 digits pass and one more fails.
    EXPECT_TRUE(many.matches(std::string(2000, '7')));
    EXPECT_FALSE(many.matches(std::string(2001, '7')));
}

// Groups thousands, as many a user's locale does.
class GroupingPunct : public std::numpunct<char> {
protected:
    char do_thousands_sep() const override { return '.'; }
    // The string holds the character code 3, not the digit '3': groups of three, so a stream using
    // this locale writes 2000 as "2.000".
    std::string do_grouping() const override { return "\3"; }
};

TEST(NumberShapeTest, ExpressionsCountInPlainDigitsWhateverTheGlobalLocale) {
    // Returns the previous global locale for restoring later. The new locale owns the facet, so
    // nothing has to delete it.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new GroupingPunct));
    // Both shapes must be made while the grouping locale is global, and their counts need four
    // digits, since smaller ones are written without a separator in any case.
    const NumberShape many = NumberShape::integerUpTo(2000);
    const NumberShape fraction = NumberShape::fractionBetween(',', 1200, 1500);
    // Restored before the checks, so that neither their messages nor later tests run under the
    // grouping locale.
    std::locale::global(before);
    EXPECT_EQ(many.regexText(), "[-]?[0-9]{1,2000}");
    EXPECT_EQ(fraction.regexText(), "[-]?[0-9]+,[0-9]{1200,1500}");
    // A separator inside the braces would spoil the count, so the expression has to work and not
    // only read correctly.
    EXPECT_TRUE(many.matches(std::string(1999, '7')));
}

}  // namespace
}  // namespace morvelrules_48_0
