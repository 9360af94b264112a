/*
 * Accepts ten-digit numbers divisible by 11 whose third digit is 2, 3, 4, 7, 8 or 9.
 */
#include "ruleruntime/formats/SlowakeiValidator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace morvelrules_48_0 {

bool SlowakeiValidator::check(const std::string& national) const {
    if (national.size() != 10 || std::string("234789").find(national[2]) == std::string::npos) return false;
    std::vector<int> d;
    std::int64_t n = 0;
    if (!ziffern(national, d) || !zahl(national, n)) return false;
    // The lower bound rules out a leading zero.
    return n >= 1000000000LL && n % 11 == 0;
}

std::string SlowakeiValidator::getLaendercode() const { return "SK"; }

}  // namespace morvelrules_48_0
