/*
 * Checks Cypriot VAT numbers, eight digits followed by a letter computed from them.
 */
#include "ruleruntime/formats/ZypernValidator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace morvelrules_48_0 {

bool ZypernValidator::check(const std::string& national) const {
    std::vector<int> d;
    if (national.size() != 9 || !ziffern(national.substr(0, 8), d)) return false;
    if (d[0] == 7 || d[0] == 8 || national.compare(0, 2, "12") == 0) return false;
    static const int t[] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
    // Every second digit, beginning with the first, is replaced through the table: 10259312 sums
    // to 36, and 36 % 26 = 10 asks for the letter K.
    const int s = t[d[0]] + d[1] + t[d[2]] + d[3] + t[d[4]] + d[5] + t[d[6]] + d[7];
    return national[8] == static_cast<char>('A' + s % 26);
}

std::string ZypernValidator::getLaendercode() const { return "CY"; }

}  // namespace morvelrules_48_0
