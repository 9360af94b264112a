/*
 * Accepts numbers of 5 to 10 digits whose last digit is a weighted check digit modulo 11.
 */
#include "ruleruntime/formats/RumaenienValidator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace morvelrules_48_0 {

bool RumaenienValidator::check(const std::string& national) const {
    if (national.size() < 5 || national.size() > 10) return false;
    std::vector<int> d;
    // Leading zeros keep the weights on their positions when the number is shorter than ten
    // digits.
    if (!ziffern(std::string(10 - national.size(), '0') + national, d)) return false;
    static const int w[] = {7, 5, 3, 2, 1, 7, 5, 3, 2};
    int s = 0;
    for (int i = 0; i < 9; ++i) s += w[i] * d[i];
    int r = (10 * s) % 11;
    if (r == 10) r = 0;
    return r == d[9];
}

std::string RumaenienValidator::getLaendercode() const { return "RO"; }

}  // namespace morvelrules_48_0
