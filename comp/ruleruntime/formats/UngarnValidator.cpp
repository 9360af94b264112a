/*
 * Checks Hungarian VAT numbers, eight digits of which the last makes the weighted sum a multiple
 * of 10.
 */
#include "ruleruntime/formats/UngarnValidator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace morvelrules_48_0 {

bool UngarnValidator::check(const std::string& national) const {
    std::vector<int> d;
    if (national.size() != 8 || !ziffern(national, d)) return false;
    static const int w[] = {9, 7, 3, 1, 9, 7, 3};
    int s = 0;
    for (int i = 0; i < 7; ++i) s += w[i] * d[i];
    const int r = s % 10;
    // Digits 1234567 sum to 144, remainder 4, so the check digit must be 6.
    return (r == 0 ? 0 : 10 - r) == d[7];
}

std::string UngarnValidator::getLaendercode() const { return "HU"; }

}  // namespace morvelrules_48_0
