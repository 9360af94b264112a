/*
 * Accepts ten digits led by 0 or 1 whose last two match a check value taken from the first eight.
 */
#include "ruleruntime/formats/BelgienValidator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace morvelrules_48_0 {

bool BelgienValidator::check(const std::string& national) const {
    if (national.size() != 10 || (national[0] != '0' && national[0] != '1')) return false;
    int a = 0;
    int b = 0;
    if (!zahl32(national.substr(0, 8), a) || !zahl32(national.substr(8, 2), b)) return false;
    // For 0123456749, 1234567 % 97 is 48, and 97 - 48 gives 49.
    return b == 97 - a % 97;
}

std::string BelgienValidator::getLaendercode() const { return "BE"; }

}  // namespace morvelrules_48_0
