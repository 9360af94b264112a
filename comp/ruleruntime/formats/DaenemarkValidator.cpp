/*
 * Accepts eight digits without a leading zero whose weighted sum, last digit included, is
 * divisible by 11.
 */
#include "ruleruntime/formats/DaenemarkValidator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace morvelrules_48_0 {

bool DaenemarkValidator::check(const std::string& national) const {
    std::vector<int> d;
    if (national.size() != 8 || !ziffern(national, d) || d[0] == 0) return false;
    // 10000009 gives 2 * 1 + 9 = 11 and passes.
    const int s = 2 * d[0] + 7 * d[1] + 6 * d[2] + 5 * d[3] + 4 * d[4] + 3 * d[5] + 2 * d[6] + d[7];
    return s % 11 == 0;
}

std::string DaenemarkValidator::getLaendercode() const { return "DK"; }

}  // namespace morvelrules_48_0
