/*
 * Accepts an eleven-character national part if its first two characters fit the other nine under
 * the digit scheme or, failing that, the letter scheme. The length test in check must come first,
 * because both schemes index and cut the text without testing it.
 */
#include "ruleruntime/formats/FrankreichValidator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace morvelrules_48_0 {

bool FrankreichValidator::check(const std::string& national) const {
    if (national.size() != 11) return false;
    return ziffernschluessel(national) || buchstabenschluessel(national);
}

std::string FrankreichValidator::getLaendercode() const { return "FR"; }

int FrankreichValidator::code(char c) {
    if (istZiffer(c)) return c - '0';
    if (c >= 'A' && c <= 'H') return c - 'A' + 10;
    if (c >= 'J' && c <= 'N') return c - 'J' + 18;
    if (c >= 'P' && c <= 'Z') return c - 'P' + 23;
    return -1;
}

bool FrankreichValidator::ziffernschluessel(const std::string& national) {
    std::vector<int> d;
    int schluessel = 0;
    std::int64_t siren = 0;
    if (!ziffern(national.substr(2), d) || !zahl32(national.substr(0, 2), schluessel)) return false;
    if (!zahl(national.substr(2), siren)) return false;
    // For 123456789 this is 12345678912 % 97 = 32, so the key must be "32"; the product needs 64
    // bits.
    return (100 * siren + 12) % 97 == schluessel;
}

bool FrankreichValidator::buchstabenschluessel(const std::string& national) {
    const int k0 = code(national[0]);
    const int k1 = code(national[1]);
    if (k0 < 0 || k1 < 0) return false;
    int s = 0;
    // A leading digit requires a letter second: "1A" gives 24, while "A1" takes the other branch
    // and gives 241.
    if (istZiffer(national[0])) {
        if (!istGrossbuchstabe(national[1])) return false;
        s = 24 * k0 + k1 - 10;
    } else {
        s = 34 * k0 + k1 - 100;
    }
    int n = 0;
    if (!zahl32(national.substr(2), n)) return false;
    return s % 11 == (n + s / 11 + 1) % 11;
}

}  // namespace morvelrules_48_0
