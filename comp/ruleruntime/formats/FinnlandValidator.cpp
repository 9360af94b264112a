/*
 * Checks Finnish VAT numbers: eight digits, the last a check digit modulo 11.
 */
#include "ruleruntime/formats/FinnlandValidator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace morvelrules_48_0 {

bool FinnlandValidator::check(const std::string& national) const {
    std::vector<int> d;
    if (national.size() != 8 || !ziffern(national, d)) return false;
    const int r = (7 * d[0] + 9 * d[1] + 10 * d[2] + 5 * d[3] + 8 * d[4] + 4 * d[5] + 2 * d[6]) % 11;
    // Remainder 1 would call for the check digit 10, which does not fit one place.
    if (r == 1) return false;
    // For 10000004 the remainder is 7, and 11 - 7 gives the final 4.
    return (r == 0 ? 0 : 11 - r) == d[7];
}

std::string FinnlandValidator::getLaendercode() const { return "FI"; }

}  // namespace morvelrules_48_0
