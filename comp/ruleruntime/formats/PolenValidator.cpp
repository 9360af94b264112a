/*
 * Checks ten digits, the last against a weighted sum of the first nine modulo 11. "1000000006"
 * gives 6 and passes; a remainder of 10 fails.
 */
#include "ruleruntime/formats/PolenValidator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace morvelrules_48_0 {

bool PolenValidator::check(const std::string& national) const {
    std::vector<int> d;
    if (national.size() != 10 || !ziffern(national, d)) return false;
    static const int w[] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
    int s = 0;
    for (int i = 0; i < 9; ++i) s += w[i] * d[i];
    const int r = s % 11;
    return r != 10 && r == d[9];
}

std::string PolenValidator::getLaendercode() const { return "PL"; }

}  // namespace morvelrules_48_0
