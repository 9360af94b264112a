/*
 * Checks eight digits, the last two against a weighted sum of the first six. For "10000125" the
 * sum is 3 + 9 = 12, and 37 - 12 = 25.
 */
#include "ruleruntime/formats/MaltaValidator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace morvelrules_48_0 {

bool MaltaValidator::check(const std::string& national) const {
    int n = 0;
    int a = 0;
    std::vector<int> d;
    if (national.size() != 8 || !zahl32(national.substr(0, 6), n) || n < 100001) return false;
    if (!zahl32(national.substr(6, 2), a) || !ziffern(national.substr(0, 6), d)) return false;
    const int s = 3 * d[0] + 4 * d[1] + 6 * d[2] + 7 * d[3] + 8 * d[4] + 9 * d[5];
    // A sum divisible by 37 calls for 37, not 0.
    return 37 - s % 37 == a;
}

std::string MaltaValidator::getLaendercode() const { return "MT"; }

}  // namespace morvelrules_48_0
