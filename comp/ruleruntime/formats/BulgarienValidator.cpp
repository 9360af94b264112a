/*
 * Nine digits go through a modulus 11 check inside check itself, while ten digits pass as soon as
 * one of three independent rules accepts them, and other lengths fail.
 */
#include "ruleruntime/formats/BulgarienValidator.h"

#include <cstdint>
#include <string>
#include <vector>

#include "ruleruntime/formats/DatumOperationen.h"

namespace morvelrules_48_0 {

bool BulgarienValidator::check(const std::string& national) const {
    std::vector<int> d;
    if (!ziffern(national, d)) return false;
    if (d.size() == 9) {
        int s = 0;
        for (int i = 0; i < 8; ++i) s += (i + 1) * d[i];
        int r = s % 11;
        // A remainder of 10 cannot be a single digit, so the sum is redone with weights 3 to 10.
        // For 000000252 the first sum is 54, remainder 10; the second is 68, remainder 2, which
        // equals the last digit.
        if (r == 10) {
            s = 0;
            for (int i = 0; i < 8; ++i) s += (i + 3) * d[i];
            r = s % 11;
            if (r == 10) r = 0;
        }
        return r == d[8];
    }
    if (d.size() != 10) return false;
    return personennummer(national, d) || auslaendernummer(d) || sonstigeNummer(d);
}

std::string BulgarienValidator::getLaendercode() const { return "BG"; }

// Digits three and four hold the month, possibly raised by 20 or 40. The offset is removed before
// the date test, so 45 becomes "05"; the zero is put back because yyMMdd needs two digits. The
// checksum still runs over the unchanged digits.
bool BulgarienValidator::personennummer(const std::string& national, const std::vector<int>& d) {
    int monat = 10 * d[2] + d[3];
    if (monat >= 41 && monat <= 52) {
        monat -= 40;
    } else if (monat >= 21 && monat <= 32) {
        monat -= 20;
    } else if (monat < 1 || monat > 12) {
        return false;
    }
    const std::string mm = (monat < 10 ? "0" : "") + std::to_string(monat);
    if (!datumTextPlausibel(national.substr(0, 2) + mm + national.substr(4, 2), "yyMMdd")) return false;
    static const int w[] = {2, 4, 8, 5, 10, 9, 7, 3, 6};
    int s = 0;
    for (int i = 0; i < 9; ++i) s += w[i] * d[i];
    int r = s % 11;
    if (r == 10) r = 0;
    return r == d[9];
}

bool BulgarienValidator::auslaendernummer(const std::vector<int>& d) {
    static const int w[] = {21, 19, 17, 13, 11, 9, 7, 3, 1};
    int s = 0;
    for (int i = 0; i < 9; ++i) s += w[i] * d[i];
    return s % 10 == d[9];
}

bool BulgarienValidator::sonstigeNummer(const std::vector<int>& d) {
    static const int w[] = {4, 3, 2, 7, 6, 5, 4, 3, 2};
    int s = 0;
    for (int i = 0; i < 9; ++i) s += w[i] * d[i];
    const int r = s % 11;
    // Remainder 1 would call for the check digit 10, so no number with it can be valid.
    if (r == 1) return false;
    return (r == 0 ? 0 : 11 - r) == d[9];
}

}  // namespace morvelrules_48_0
