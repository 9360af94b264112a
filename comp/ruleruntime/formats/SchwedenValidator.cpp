/*
 * Accepts twelve digits: the tenth is the check digit of the first nine, and the last two must
 * read as 1, as in "01".
 */
#include "ruleruntime/formats/SchwedenValidator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace morvelrules_48_0 {

bool SchwedenValidator::check(const std::string& national) const {
    std::vector<int> d;
    int suffix = 0;
    if (national.size() != 12 || !ziffern(national.substr(0, 10), d)) return false;
    const int s = luhn(d[0]) + d[1] + luhn(d[2]) + d[3] + luhn(d[4]) + d[5] + luhn(d[6]) + d[7] + luhn(d[8]);
    // The outer modulo turns 10 into 0.
    return (10 - s % 10) % 10 == d[9] && zahl32(national.substr(10, 2), suffix) && suffix == 1;
}

std::string SchwedenValidator::getLaendercode() const { return "SE"; }

}  // namespace morvelrules_48_0
