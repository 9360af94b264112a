/*
 * Judges the part of a VAT number after CZ by a rule that its length selects. Eight digits end in
 * a modulus 11 check digit, nine are tried as a birth number and then as a special number, and ten
 * are a birth number divisible by 11. Both birth number forms share one date test.
 */
#include "ruleruntime/formats/TschechienValidator.h"

#include <cstdint>
#include <string>
#include <vector>

#include "ruleruntime/formats/DatumOperationen.h"
#include "ruleruntime/formats/LocalTime.h"

namespace morvelrules_48_0 {

bool TschechienValidator::check(const std::string& national) const {
    std::vector<int> d;
    if (national.size() == 8) {
        if (!ziffern(national, d) || d[0] == 9) return false;
        int s = 0;
        for (int i = 0; i < 7; ++i) s += (8 - i) * d[i];
        // Digits 1234567 sum to 112, remainder 2, so the last digit must be 9; remainders 0 and 1
        // ask for 1 and 0.
        return (11 - s % 11) % 10 == d[7];
    }
    // A leading 6 fails the year limit of the first test, so the two forms cannot overlap.
    if (national.size() == 9) return geburtsnummer9(national) || sondernummer(national);
    if (national.size() == 10) return geburtsnummer10(national);
    return false;
}

std::string TschechienValidator::getLaendercode() const { return "CZ"; }

bool TschechienValidator::geburtsdatumPlausibel(const std::string& national, int monat) {
    // Month 62 becomes 12, while 13 to 49 turn negative and are refused.
    if (monat > 12) monat -= 50;
    if (monat < 0 || monat > 99) return false;
    const std::string mm = (monat < 10 ? "0" : "") + std::to_string(monat);
    return datumTextPlausibel(national.substr(0, 2) + mm + national.substr(4, 2), "yyMMdd");
}

bool TschechienValidator::geburtsnummer9(const std::string& national) {
    int jahr = 0;
    int monat = 0;
    int rest = 0;
    if (!zahl32(national.substr(0, 2), jahr) || !zahl32(national.substr(2, 2), monat) ||
        !zahl32(national.substr(6, 3), rest)) {
        return false;
    }
    return jahr < 54 && geburtsdatumPlausibel(national, monat);
}

bool TschechienValidator::sondernummer(const std::string& national) {
    std::vector<int> e;
    if (national[0] != '6' || !ziffern(national.substr(1, 8), e)) return false;
    int s = 0;
    for (int i = 0; i < 7; ++i) s += (8 - i) * e[i];
    const int r = s % 11;
    if (r == 0) return e[7] == 8;
    if (r == 1) return e[7] == 9;
    // Remainder 5 asks for 3; 0 and 1 are handled above because r - 2 would be negative.
    return e[7] == r - 2;
}

bool TschechienValidator::geburtsnummer10(const std::string& national) {
    std::vector<int> d;
    std::int64_t n = 0;
    if (!ziffern(national, d) || !zahl(national, n) || n % 11 != 0) return false;
    const int jahr = 10 * d[0] + d[1];
    const int monat = 10 * d[2] + d[3];
    const int aktuell = localToday().year() % 100;
    // If the current year ends in 25, years 26 to 53 are refused, while 54 to 99 go on to the date
    // test.
    if (jahr > aktuell && jahr <= 53) return false;
    if (!geburtsdatumPlausibel(national, monat)) return false;
    int summe = 0;
    for (int i = 0; i < 10; i += 2) summe += 10 * d[i] + d[i + 1];
    return summe % 11 == 0;
}

}  // namespace morvelrules_48_0
