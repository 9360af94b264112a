/*
 * Exercises the tax number verifier and its federal counterpart against fake definition data that
 * supplies the offices, negative patterns and check digit method of each Land. verify() returns 0
 * or the id of the first finding, while the conversions return a value paired with a message that
 * is empty on success. Tests change the definition data to reach a certain branch. Broken
 * definition data ends in an exception, a bad input value in an id or a message.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "FakeDefdaten.h"
#include "ruleruntime/formats/BundessteuernummerVerifier.h"
#include "ruleruntime/formats/SteuernummerVerifier.h"

using namespace morvelrules_48_0;

namespace {

// The placeholder is expected literally: the verifier returns the message without filling in a
// field name.
const std::string kMeldung = "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.";

// googletest builds a new fixture for every test, so changes to defdaten do not reach the next
// one; the verifier itself comes from outside as a reference.
class SteuernummerTest : public ::testing::Test {
protected:
    test::FakeDefdaten defdaten;
    const SteuernummerVerifier& v = getSteuernummerVerifier();
};

}  // namespace

// Real offices; check digits by the public weights of each Land's method.
TEST_F(SteuernummerTest, CheckDigitMethodsKnownGoodAndKnownBad) {
    // Good and bad partners differ in the last digit alone, so 1005 can only come from the check
    // digit. In 9198081508152 the office is 9198, then follow the fixed 0, the district 815, the
    // number 0815 and the check digit 2.
    struct Fall {
        const char* wert;
        int id;
        const char* methode;
    } faelle[] = {
        {"9198081508152", 0, "11er Bayern"},
        {"9198081508151", 1005, "11er Bayern"},
        {"9198081581500", 1005, "11er: remainder 1 asks for 10, no digit fits"},
        {"2324081508151", 0, "11er Niedersachsen"},
        {"2324081508152", 1005, "11er Niedersachsen"},
        {"2475081508152", 0, "11er Bremen"},
        {"2475081508154", 1005, "11er Bremen (wrong check digit)"},
        {"1137081508150", 0, "11er Berlin"},
        {"2653081508158", 0, "2er Hessen"},
        {"2653081508157", 1005, "2er Hessen"},
        {"2701081508158", 0, "modifiziertes 11er Rheinland-Pfalz"},
        {"2701081508159", 1005, "modifiziertes 11er Rheinland-Pfalz"},
        {"5133001234562", 0, "11er NRW"},
        {"5133001234563", 1005, "11er NRW"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(f.id, v.verify(f.wert, &defdaten)) << f.wert << " " << f.methode;
}

TEST_F(SteuernummerTest, FindingsInTheirOrder) {
    // Matches office 9198 with any district and the number 0000, as in 9198 0815 0000 5. Two
    // different check digits are tried below and both give 1004, so this step comes before the
    // check digit.
    defdaten.negativmuster[91] = {{"9198[0-9]{4}0000[0-9]", "Unterscheidungsnummer 0000"}};
    defdaten.finanzaemter.insert(9199);
    struct Fall {
        const char* wert;
        int id;
    } faelle[] = {
        {"919808150815", 1001},       // twelve digits
        {"9198181508152", 1001},      // position 4 is not 0
        {"91980815081a2", 1001},
        {"9197081508152", 1002},      // unknown office, before anything else
        {"9198000008152", 1003},      // district 000
        {"9198081500005", 1004},      // negative pattern, whatever the check digit
        {"9198081500000", 1004},
    };
    for (const Fall& f : faelle) EXPECT_EQ(f.id, v.verify(f.wert, &defdaten)) << f.wert;
    // An office that gave 1002 above passes here, yet twelve digits still give 1001.
    EXPECT_EQ(0, v.verify("9197081508152", nullptr));  // without definition data only the form counts
    EXPECT_EQ(1001, v.verify("919708150815", nullptr));
}

TEST_F(SteuernummerTest, MethodNamesAreExact) {
    // Only the case of one letter differs. An unknown method name makes an otherwise valid number
    // fail with 1005 instead of raising an exception.
    defdaten.verfahren[91].name = "11er-verfahren";
    EXPECT_EQ(1005, v.verify("9198081508152", &defdaten));
    defdaten.verfahren[91].name = "11er-Verfahren";
    // With the name right again, the list of weights is one short, and this does raise an
    // exception.
    defdaten.verfahren[91].faktoren.pop_back();
    EXPECT_THROW(v.verify("9198081508152", &defdaten), std::runtime_error);  // broken definition data
}

TEST_F(SteuernummerTest, FaultyNegativePatternNamesItself) {
    // The pattern is compiled only during verify(). The number used is valid, so no earlier
    // finding stops the call before it gets there.
    defdaten.negativmuster[91] = {{"([0-9]", ""}};
    try {
        v.verify("9198081508152", &defdaten);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("Das Negativmuster \"([0-9]\" hat eine ungueltige Syntax.", e.what());
    }
}

TEST_F(SteuernummerTest, HelperArithmetic) {
    EXPECT_EQ(1, SteuernummerVerifier::einstelligeQuersumme(10));
    EXPECT_EQ(9, SteuernummerVerifier::einstelligeQuersumme(18));
    // Folds until one digit is left: 1028 gives 11, and 11 gives 2. quersumme() below stops after
    // the first pass at 11.
    EXPECT_EQ(2, SteuernummerVerifier::einstelligeQuersumme(1028));
    EXPECT_EQ(11, SteuernummerVerifier::quersumme(1028));
    EXPECT_EQ(8, SteuernummerVerifier::letzteZiffer(1028));
    EXPECT_THROW(SteuernummerVerifier::quersumme(-1), std::domain_error);
    // Two office digits follow the whole Land number, 28 and 93. Three office digits replace its
    // second digit: from 91 only the 9 is kept, then comes 143.
    EXPECT_EQ("2893", SteuernummerVerifier::bildeBundesfinanzamtsnummer(28, "93", 2));
    EXPECT_EQ("9143", SteuernummerVerifier::bildeBundesfinanzamtsnummer(91, "143", 3));
    // Products of 10 and more fold: 2 x 9 = 18 counts 9.
    EXPECT_TRUE(SteuernummerVerifier::pruefeModifiziertes11erVerfahren("0090000000001", 1,
                                                                       {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Here 2 x 5 = 10 counts 1 and the check digit is 9, the mirror image of 9 and 1 above: folded
    // sum and check digit add up to 10.
    EXPECT_TRUE(SteuernummerVerifier::pruefeModifiziertes11erVerfahren("0050000000009", 9,
                                                                       {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(SteuernummerTest, ConversionBetweenDisplayAndInternalForm) {
    // The Land number after "@" moves to the front and a 0 is put in at position 5:
    // 93/123/45678@28 becomes 28 93 0 123 4567 8. Separators and the lengths of the parts depend
    // on the Land; 133/0123/4562@51 has a district of four digits.
    struct Fall {
        const char* anzeige;
        const char* intern;
    } faelle[] = {
        {"93/123/45678@28", "2893012345678"},
        {"198/815/08152@91", "9198081508152"},
        {"24/815/08151@23", "2324081508151"},
        {"75 815 08152@24", "2475081508152"},
        {"053 815 08158@26", "2653081508158"},
        {"133/0123/4562@51", "5133001234562"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(KonvertierungsErgebnis(f.intern, ""), v.convertToInternal(f.anzeige, &defdaten)) << f.anzeige;
    }
    defdaten.finanzaemter.insert(2893);
    defdaten.verfahren[28] = {"11er-Verfahren-NRW", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {}};
    // Back to the display form of the Land: only valid numbers convert.
    EXPECT_EQ(KonvertierungsErgebnis("198/815/08152@91", ""), v.convertToDisplay("9198081508152", &defdaten));
    EXPECT_EQ(KonvertierungsErgebnis("053 815 08158@26", ""), v.convertToDisplay("2653081508158", &defdaten));
    // A number with a wrong check digit comes back unchanged, and the message tells the caller
    // that nothing was converted.
    EXPECT_EQ(KonvertierungsErgebnis("9198081508151", "Konvertiere nur gültige Steuernummmern."),
              v.convertToDisplay("9198081508151", &defdaten));
}

TEST_F(SteuernummerTest, BadDisplayValuesGiveTheMessageNeverAnException) {
    const char* const faelle[] = {
        "93/123/45678",      // no Land after "@": a bad value, not a program error
        "93/123/45678@",
        "93/123/45678@28 ",
        "93/123/45678@2x",
        "93/123/45678@99999999999",
        "93-123-45678@28",
        "93/123/4567@28",
        "243/815/08152@91",  // office digits 243 build 9243, which is not Land 91
        "",
    };
    for (const char* f : faelle) {
        // The rejected input is returned as it was, next to the message, so the user's entry is
        // not lost.
        EXPECT_EQ(KonvertierungsErgebnis(f, kMeldung), v.convertToInternal(f, &defdaten)) << f;
    }
    // Unlike verify(), the conversions cannot do without definition data, so a null pointer throws
    // even for a well-formed value.
    EXPECT_THROW(v.convertToInternal("93/123/45678@28", nullptr), std::runtime_error);
    EXPECT_THROW(v.convertToDisplay("2893012345678", nullptr), std::runtime_error);
}

TEST_F(SteuernummerTest, FederalTaxNumbers) {
    const BundessteuernummerVerifier& b = getBundessteuernummerVerifier();
    // With all weights 0 the sum is 0 for any number, which makes 0 the only check digit accepted.
    // The district 000 case below ends in 0 too, so the district alone is what gets it refused.
    defdaten.verfahren[91] = {"11er-Verfahren-NRW", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {}};
    EXPECT_EQ(0, b.verify("9116012300000", &defdaten));
    EXPECT_EQ(301, b.verify("9116012300001", &defdaten));  // check digit
    EXPECT_EQ(301, b.verify("9116000000000", &defdaten));  // district 000
    EXPECT_EQ(301, b.verify("9198081508152", &defdaten));  // not 91160
    // Without definition data not even the form is checked, in contrast to the
    // SteuernummerVerifier, which still returns 1001.
    EXPECT_EQ(0, b.verify("anything", nullptr));
}
