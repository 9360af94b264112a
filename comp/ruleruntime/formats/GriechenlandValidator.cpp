/*
 * Accepts nine digits when the last matches the check digit over the first eight, weighted with
 * powers of two from 256 down to 2.
 */
#include "ruleruntime/formats/GriechenlandValidator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace morvelrules_48_0 {

bool GriechenlandValidator::check(const std::string& national) const {
    std::vector<int> d;
    if (national.size() != 9 || !ziffern(national, d)) return false;
    int s = 0;
    for (int i = 0; i < 8; ++i) s += d[i] << (8 - i);
    // A remainder of 10 counts as 0.
    return (s % 11) % 10 == d[8];
}

std::string GriechenlandValidator::getLaendercode() const { return "EL"; }

}  // namespace morvelrules_48_0
