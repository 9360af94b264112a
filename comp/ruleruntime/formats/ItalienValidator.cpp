/*
 * Checks an Italian VAT number by its length, the office code in digits eight to ten, and a final
 * check digit.
 */
#include "ruleruntime/formats/ItalienValidator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace morvelrules_48_0 {

bool ItalienValidator::check(const std::string& national) const {
    if (national.size() != 11) return false;
    int amt = 0;
    if (!zahl32(national.substr(7, 3), amt)) return false;
    if (!((amt >= 1 && amt <= 100) || amt == 120 || amt == 121 || amt == 888 || amt == 999)) return false;
    std::vector<int> d;
    if (!ziffern(national, d)) return false;
    int s = 0;
    for (int i = 0; i < 10; ++i) s += i % 2 == 0 ? d[i] : luhn(d[i]);
    // The outer modulo turns 10 into 0: a sum of 37 needs check digit 3, a sum of 40 needs 0.
    return (10 - s % 10) % 10 == d[10];
}

std::string ItalienValidator::getLaendercode() const { return "IT"; }

}  // namespace morvelrules_48_0
