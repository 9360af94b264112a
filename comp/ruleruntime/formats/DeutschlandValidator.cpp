/*
 * Accepts nine digits without a leading zero whose last digit equals what mod1110 computes from
 * the digits before it.
 */
#include "ruleruntime/formats/DeutschlandValidator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace morvelrules_48_0 {

bool DeutschlandValidator::check(const std::string& national) const {
    std::vector<int> d;
    if (national.size() != 9 || !ziffern(national, d) || d[0] == 0) return false;
    return mod1110(d, 8) == d[8];
}

std::string DeutschlandValidator::getLaendercode() const { return "DE"; }

}  // namespace morvelrules_48_0
