/*
 * Checks case numbers in their 19, 15 and 13 digit forms against fake definition data, then their
 * conversion between the stored digits and the shown form with a Land code after '@'. Verification
 * answers with an id, 0 meaning valid, whereas both conversions return a text paired with a
 * message that is empty on success. The mask language for such forms is tested separately at the
 * end.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "FakeDefdaten.h"
#include "ruleruntime/formats/EWAzVerifier.h"
#include "ruleruntime/formats/PseudoRegex.h"
#include "ruleruntime/formats/UtilFehlerLookup.h"

using namespace morvelrules_48_0;

namespace {

const std::string kMeldung = "Sie haben ein ungültiges Aktenzeichen angegeben.";

// GoogleTest creates a new fixture for each test, so an office added to defdaten in one test does
// not reach the next.
class EWAzTest : public ::testing::Test {
protected:
    test::FakeDefdaten defdaten;
    const EWAzVerifier& v = getEWAzVerifier();
};

}  // namespace

TEST_F(EWAzTest, VerifyByLand) {
    struct Fall {
        const char* wert;
        int id;
    } faelle[] = {
        {"9141412345678912340", 0},      // Bayern, method 0
        {"9141412345678912341", 1603},
        {"9141012345678912340", 1606},   // kind digit 0 in Bayern
        {"914141234567891234", 1601},    // 18 digits
        {"91414123456789123400", 1601},  // 20 digits
        {"2801412345678912340", 0},      // Baden-Württemberg, method 1
        {"2313412345678912349", 0},      // Niedersachsen, method 2
        {"2313412345678912348", 1603},
        {"510151231234567", 0},          // Nordrhein-Westfalen, method 4
        {"510151232234567", 1601},       // position 8 must be 1 or 3
        {"1137081508150", 0},            // Berlin: a tax number
        {"1137081508151", 1603},
        {"2180000008150", 1601},         // Schleswig-Holstein district 000
        {"2180899008150", 1601},         // district 899
        {"9143412345678912340", 1602},   // office outside the table
        {"", 1601},
        {"ab", 1601},
        {"1541412345678912340", 1601},   // Land 15 does not exist
    };
    for (const Fall& f : faelle) EXPECT_EQ(f.id, v.verify(f.wert, &defdaten)) << f.wert;
    // 9143 is missing from the first office table, which gave 1602 above. An entry in the second
    // table is enough to lift that result, so it must be added after the loop.
    defdaten.zahlwert2.insert(9143);
    EXPECT_NE(1602, v.verify("9143412345678912340", &defdaten));
    EXPECT_THROW(v.verify("9141412345678912340", nullptr), std::invalid_argument);
}

TEST_F(EWAzTest, DisplayFormsConvertAlike) {
    // The shown 141 becomes 9141 through BY, and a 4 is inserted behind it before the remaining 14
    // digits. The final 5 is not the check digit that verify accepts (0), so this direction does
    // not depend on it.
    const std::string intern = "9141412345678912345";
    for (const char* anzeige : {"141 123 4567 891 234 5@BY", "141-123-4567-891-234-5@BY", "14112345678912345@BY",
                                "141/123/4567/891/234/5@BY"}) {
        EXPECT_EQ(KonvertierungsErgebnis(intern, ""), v.convertToInternal(anzeige, &defdaten)) << anzeige;
    }
    for (const char* schlecht : {"141 123 4567 891 234 5@by", "141 123 4567 891 234 5@", "141 123 4567 891 234 5",
                                 "141 123 4567 891 234@BY", "141 123 4567 891 234 5@XX"}) {
        // On failure the input comes back unchanged beside the message.
        EXPECT_EQ(KonvertierungsErgebnis(schlecht, kMeldung), v.convertToInternal(schlecht, &defdaten)) << schlecht;
    }
    // Brandenburg's three office digits must begin with 0 to stay in Land 30.
    EXPECT_EQ(KonvertierungsErgebnis("146 123 4567 891 234 5@BB", kMeldung),
              v.convertToInternal("146 123 4567 891 234 5@BB", &defdaten));
    // The stored number is 3 + 046 + 4 + the rest. With 146 it would begin with 31 instead of 30.
    EXPECT_EQ(KonvertierungsErgebnis("3046412345678912340", ""),
              v.convertToInternal("046 123 4567 891 234 0@BB", &defdaten));
}

TEST_F(EWAzTest, ToDisplayOnlyForValidNumbers) {
    // The leading 9 and the inserted 4 disappear, and no blanks are written.
    EXPECT_EQ(KonvertierungsErgebnis("14112345678912340@BY", ""), v.convertToDisplay("9141412345678912340", &defdaten));
    EXPECT_EQ(KonvertierungsErgebnis("9141412345678912341", "Konvertiere nur gültige Aktenzeichen. " + kMeldung),
              v.convertToDisplay("9141412345678912341", &defdaten));
    EXPECT_EQ(kMeldung, UtilFehlerLookup().getText("ungueltigesEinheitswertAktenzeichen", 1603));
    EXPECT_EQ("", UtilFehlerLookup().getText("ungueltigesEinheitswertAktenzeichen", 0));
}

TEST(PseudoRegex, MaskLanguage) {
    // '-' in the mask allows one blank or nothing, but not two blanks. '|' separates whole
    // alternatives: "912" has three digits and fits only 9ZZ.
    EXPECT_TRUE(pseudoRegexToRegex("ZZ-ZZZ@BB").matches("12 345@BE"));
    EXPECT_TRUE(pseudoRegexToRegex("ZZ-ZZZ@BB").matches("12345@BE"));
    EXPECT_FALSE(pseudoRegexToRegex("ZZ-ZZZ@BB").matches("12  345@BE"));
    EXPECT_TRUE(pseudoRegexToRegex("ZZ|9ZZ").matches("912"));
    try {
        pseudoRegexToRegex("ZZX");
        FAIL();
    } catch (const std::domain_error& e) {
        EXPECT_STREQ("Unhandled character in pseudo-regex encountered: 'X'", e.what());
    }
}
