#include <gtest/gtest.h>

#include <string>

#include "ruleruntime/formats/UstIdNrValidatorRegistry.h"

using namespace morvelrules_48_0;

namespace {

bool pruefe(const std::string& praefix, const std::string& national) {
    const IUstIdNrValidator* v = UstIdNrValidatorRegistry::instance().findValidator(praefix);
    return v != nullptr && v->check(national);
}

struct Paar {
    const char* praefix;
    const char* gueltig;
    const char* ungueltig;  // the same number with its check value changed
};

// Published numbers of companies and authorities, one or more per method.
const Paar kLaender[] = {
    {"DE", "136695976", "136695977"},       {"AT", "U13585627", "U13585628"},
    {"NL", "004495445B01", "004495446B01"}, {"FR", "40303265045", "41303265045"},
    {"IT", "00743110157", "00743110158"},   {"ES", "A28015865", "A28015866"},
    {"SE", "556188840401", "556188840501"}, {"DK", "13585628", "13585629"},
    {"FI", "20774740", "20774741"},         {"IE", "6388047V", "6388047W"},
    {"LU", "15027442", "15027443"},         {"BE", "0403019261", "0403019262"},
    {"PL", "5260250274", "5260250275"},     {"PT", "501964843", "501964844"},
    {"CZ", "25123891", "25123892"},         {"HU", "12892312", "12892313"},
    {"SK", "2020317068", "2020317069"},     {"SI", "50223054", "50223055"},
    {"EL", "094259216", "094259217"},       {"LV", "40003521600", "40003521601"},
    {"LT", "119511515", "119511516"},       {"MT", "11679112", "11679113"},
    {"RO", "18547290", "18547291"},         {"HR", "33392005961", "33392005962"},
    {"CY", "10259033P", "10259033Q"},       {"BG", "175074752", "175074753"},
    {"EE", "100931558", "100931559"},       {"GB", "980780684", "980780685"},
    {"XI", "980780684", "980780685"},       {"ES", "X2482300W", "X2482300X"},
    {"IE", "8Z49289F", "8Z49289G"},         {"IE", "3628739UA", "3628739VA"},
    {"CZ", "7103192745", "7103192746"},     {"BG", "7523169263", "7523169264"},
    {"FR", "K7399859412", "K8399859412"},   {"NL", "000099998B57", "000099999B57"},
};

}  // namespace

TEST(UstIdNrValidator, EveryCountryMethodKnownGoodAndKnownBad) {
    for (const Paar& p : kLaender) {
        EXPECT_TRUE(pruefe(p.praefix, p.gueltig)) << p.praefix << p.gueltig;
        EXPECT_FALSE(pruefe(p.praefix, p.ungueltig)) << p.praefix << p.ungueltig;
    }
}

TEST(UstIdNrValidator, RegistryHoldsTwentyNinePrefixes) {
    const char* const praefixe[] = {"AT", "BE", "GB", "BG", "DK", "DE", "EE", "FI", "FR", "EL",
                                    "IE", "IT", "HR", "LV", "LT", "LU", "MT", "NL", "XI", "PL",
                                    "PT", "RO", "SE", "SK", "SI", "ES", "CZ", "HU", "CY"};
    for (const char* p : praefixe) {
        const IUstIdNrValidator* v = UstIdNrValidatorRegistry::instance().findValidator(p);
        ASSERT_NE(nullptr, v) << p;
        EXPECT_EQ(p, v->getLaendercode());
    }
    EXPECT_EQ(nullptr, UstIdNrValidatorRegistry::instance().findValidator("GR"));
    EXPECT_EQ(nullptr, UstIdNrValidatorRegistry::instance().findValidator("de"));
}

TEST(UstIdNrValidator, NationalRules) {
    struct Fall {
        const char* praefix;
        const char* national;
        bool gueltig;
    } faelle[] = {
        {"DE", "000000000", false},   // leading zero
        {"AT", "136695976", false},   // no U
        {"BE", "2403019261", false},  // must begin with 0 or 1
        {"GB", "GD499", true},        {"GB", "GD500", false},
        {"GB", "HA500", true},        {"GB", "HA499", false},
        {"GB", "980780684000", false},  // branch 000
        {"GB", "980780684001", true},
        {"FR", "IO303265045", false},   // I and O are no key letters
        {"IE", "6388047VJ", false},     // ninth character beyond I
        {"IT", "00743110007", false},   // office code 000... is not admitted
        {"IT", "00743111017", false},   // office 101
        {"RO", "1854", false},          // four characters
        {"RO", "18547290", true},
        {"SE", "556188840402", false},  // suffix must be 01
        {"CZ", "540101000", false},     // birth year 54 and no leading 6
        {"CY", "12000000X", false},     // starts with 1 and 2
        {"CY", "10259033p", false},     // check letter is upper case
        {"NL", "004495445B00", false},  // 00 at the end
        {"LT", "1195115150", false},    // length 10 is no form
        {"LT", "100000000315", true},   // twelve digits
        {"LT", "090000000110", true},   // remainder 10 under the first weights: the second decide
        {"LT", "090000000119", false},
        {"LT", "100000000305", false},  // eleventh digit must be 1
        {"SK", "2010317068", false},    // third digit 1
        {"ES", "B2801586A", false},
        {"ES", "12345678Z", true},      // DNI control letter
        {"PL", "526025027a", false},
        {"HU", "1289231", false},
    };
    for (const Fall& f : faelle) EXPECT_EQ(f.gueltig, pruefe(f.praefix, f.national)) << f.praefix << f.national;
}
