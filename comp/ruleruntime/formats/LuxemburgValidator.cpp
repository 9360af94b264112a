/*
 * Accepts eight digits whose last two equal the first six modulo 89: 100001 % 89 is 54, so
 * "10000154" passes.
 */
#include "ruleruntime/formats/LuxemburgValidator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace morvelrules_48_0 {

bool LuxemburgValidator::check(const std::string& national) const {
    int a = 0;
    int b = 0;
    if (national.size() != 8 || !zahl32(national.substr(0, 6), a) || !zahl32(national.substr(6, 2), b)) return false;
    return a % 89 == b;
}

std::string LuxemburgValidator::getLaendercode() const { return "LU"; }

}  // namespace morvelrules_48_0
