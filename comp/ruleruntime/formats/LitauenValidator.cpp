#include "ruleruntime/formats/LitauenValidator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace morvelrules_48_0 {

bool LitauenValidator::check(const std::string& national) const {
    std::vector<int> d;
    if (!ziffern(national, d)) return false;
    // Nine or twelve digits; in both forms the digit before the check digit is 1.
    if (d.size() != 9 && d.size() != 12) return false;
    const std::size_t n = d.size() - 1;
    if (d[n - 1] != 1) return false;
    // Weights 1 to 9 over and over. The check digit is the remainder with
    // weights from 1, or the last digit of the remainder with weights from 3.
    const auto rest = [&](int start) {
        int summe = 0;
        for (std::size_t i = 0; i < n; ++i) summe += static_cast<int>((start - 1 + i) % 9 + 1) * d[i];
        return summe % 11;
    };
    return d[n] == rest(1) || d[n] == rest(3) % 10;
}

std::string LitauenValidator::getLaendercode() const { return "LT"; }

}  // namespace morvelrules_48_0
