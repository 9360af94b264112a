/*
 * Accepts the letter U and eight digits, the last of which must lift the weighted sum of the first
 * seven, plus 4, to a multiple of ten.
 */
#include "ruleruntime/formats/AustriaValidator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace morvelrules_48_0 {

bool AustriaValidator::check(const std::string& national) const {
    std::vector<int> d;
    if (national.size() != 9 || national[0] != 'U' || !ziffern(national.substr(1), d)) return false;
    const int s = d[0] + luhn(d[1]) + d[2] + luhn(d[3]) + d[4] + luhn(d[5]) + d[6] + 4;
    return (10 - s % 10) % 10 == d[7];
}

std::string AustriaValidator::getLaendercode() const { return "AT"; }

}  // namespace morvelrules_48_0
