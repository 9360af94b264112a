/*
 * Checks Estonian VAT numbers: nine digits that start with 10 and end in a check digit.
 */
#include "ruleruntime/formats/EstlandValidator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace morvelrules_48_0 {

bool EstlandValidator::check(const std::string& national) const {
    std::vector<int> d;
    if (national.size() != 9 || !ziffern(national, d) || d[0] != 1 || d[1] != 0) return false;
    // The second digit is 0 and needs no term. For 100000007 the sum is 3, and 10 - 3 gives the
    // final 7.
    const int s = 3 * d[0] + d[2] + 3 * d[3] + 7 * d[4] + d[5] + 3 * d[6] + 7 * d[7];
    // The outer % 10 turns a 10 into 0.
    return (10 - s % 10) % 10 == d[8];
}

std::string EstlandValidator::getLaendercode() const { return "EE"; }

}  // namespace morvelrules_48_0
