/*
 * Accepts eight digits without a leading zero, the last being 11 minus the sum weighted 8 to 2
 * modulo 11.
 */
#include "ruleruntime/formats/SlowenienValidator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace morvelrules_48_0 {

bool SlowenienValidator::check(const std::string& national) const {
    std::vector<int> d;
    if (national.size() != 8 || !ziffern(national, d) || d[0] == 0) return false;
    int s = 0;
    for (int i = 0; i < 7; ++i) s += (8 - i) * d[i];
    const int c = 11 - s % 11;
    // 10 is written as 0; 11 has no valid digit.
    if (c == 10) return d[7] == 0;
    if (c == 11) return false;
    return c == d[7];
}

std::string SlowenienValidator::getLaendercode() const { return "SI"; }

}  // namespace morvelrules_48_0
