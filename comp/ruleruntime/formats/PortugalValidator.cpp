/*
 * Checks nine digits, the last being 11 minus a weighted sum modulo 11. "100000002" gives 11 - 9 =
 * 2.
 */
#include "ruleruntime/formats/PortugalValidator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace morvelrules_48_0 {

bool PortugalValidator::check(const std::string& national) const {
    std::vector<int> d;
    if (national.size() != 9 || !ziffern(national, d)) return false;
    int s = 0;
    for (int i = 0; i < 8; ++i) s += (9 - i) * d[i];
    int c = 11 - s % 11;
    // Results 10 and 11 both stand for check digit 0.
    if (c >= 10) c = 0;
    return c == d[8];
}

std::string PortugalValidator::getLaendercode() const { return "PT"; }

}  // namespace morvelrules_48_0
