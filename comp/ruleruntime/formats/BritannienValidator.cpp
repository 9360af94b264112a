/*
 * Chooses the rule by length: five characters for the GD and HA prefixes, nine digits for the
 * checksum, twelve for that checksum plus a nonzero three-digit suffix.
 */
#include "ruleruntime/formats/BritannienValidator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace morvelrules_48_0 {

bool BritannienValidator::check(const std::string& national) const {
    if (national.size() == 5) {
        int n = 0;
        if (!zahl32(national.substr(2, 3), n)) return false;
        return (national.compare(0, 2, "GD") == 0 && n < 500) ||
               (national.compare(0, 2, "HA") == 0 && n >= 500 && n <= 999);
    }
    if (national.size() == 12) {
        int zweig = 0;
        if (!zahl32(national.substr(9, 3), zweig) || zweig == 0) return false;
        return neunStellen(national.substr(0, 9));
    }
    if (national.size() == 9) return neunStellen(national);
    return false;
}

std::string BritannienValidator::getLaendercode() const { return laendercode; }

bool BritannienValidator::neunStellen(const std::string& neun) {
    int n = 0;
    std::vector<int> d;
    if (!zahl32(neun, n) || n == 0 || !ziffern(neun, d)) return false;
    const int s = 8 * d[0] + 7 * d[1] + 6 * d[2] + 5 * d[3] + 4 * d[4] + 3 * d[5] + 2 * d[6] + 10 * d[7] + d[8];
    int k = 0;
    if (!zahl32(neun.substr(0, 7), k)) return false;
    // The sum already contains the last two digits as 10 * d[7] + d[8], so a match leaves no
    // remainder: 123456782 gives 112 + 82 = 194 = 2 * 97. The first seven digits must also lie
    // outside the blocked ranges.
    if (s % 97 == 0) {
        return !((k >= 100000 && k <= 999999) || (k >= 9490001 && k <= 9700000) || (k >= 9990001 && k <= 9999999));
    }
    // Second scheme, offset by 55, with its own blocked range: 123456727 gives 139, and 139 + 55 =
    // 194.
    if ((s + 55) % 97 == 0) return !(k >= 1 && k <= 1000000);
    return false;
}

}  // namespace morvelrules_48_0
