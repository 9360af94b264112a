/*
 * Accepts a Croatian VAT number of eleven digits when the last equals mod1110(d, 10); the digits
 * must be parsed before that.
 */
#include "ruleruntime/formats/KroatienValidator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace morvelrules_48_0 {

bool KroatienValidator::check(const std::string& national) const {
    std::vector<int> d;
    if (national.size() != 11 || !ziffern(national, d)) return false;
    return mod1110(d, 10) == d[10];
}

std::string KroatienValidator::getLaendercode() const { return "HR"; }

}  // namespace morvelrules_48_0
