/*
 * Accepts nine-character numbers with seven digits in the middle. The last character selects the
 * method: a letter is looked up in one of two tables, depending on the first character, and a
 * digit is compared with a computed one.
 */
#include "ruleruntime/formats/SpanienValidator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace morvelrules_48_0 {

bool SpanienValidator::check(const std::string& national) const {
    if (national.size() != 9) return false;
    std::vector<int> d;
    if (!ziffern(national.substr(1, 7), d)) return false;
    const char c0 = national[0];
    const char c8 = national[8];
    const auto einer = [](const std::vector<int>& e) {
        return luhn(e[0]) + e[1] + luhn(e[2]) + e[3] + luhn(e[4]) + e[5] + luhn(e[6]);
    };
    if (istGrossbuchstabe(c8)) {
        if ((c0 >= 'A' && c0 <= 'H') || std::string("NPQRSW").find(c0) != std::string::npos) {
            // v runs from 1 to 10, so v - 1 stays within the ten letters; a remainder of 0 selects
            // 'J'.
            const int v = 10 - einer(d) % 10;
            return c8 == "ABCDEFGHIJ"[v - 1];
        }
        if (std::string("KLMXYZ").find(c0) != std::string::npos || istZiffer(c0)) {
            std::string text;
            if (c0 == 'Y') {
                text = "1" + national.substr(1, 7);
            } else if (c0 == 'Z') {
                text = "2" + national.substr(1, 7);
            } else if (istZiffer(c0)) {
                text = national.substr(0, 8);
            } else {
                text = national.substr(1, 7);
            }
            int n = 0;
            if (!zahl32(text, n)) return false;
            // The remainder indexes 23 letters: 12345678 leaves 14, which is 'Z'.
            return c8 == "TRWAGMYFPDXBNJZSQVHLCKE"[n % 23];
        }
        return false;
    }
    if (istZiffer(c8) && ((c0 >= 'A' && c0 <= 'H') || c0 == 'J' || c0 == 'U' || c0 == 'V')) {
        std::vector<int> e;
        if (!ziffern(national.substr(1, 8), e)) return false;
        // einer() reads only the first seven entries; e[7] is the check digit itself.
        return (10 - einer(e) % 10) % 10 == e[7];
    }
    return false;
}

std::string SpanienValidator::getLaendercode() const { return "ES"; }

}  // namespace morvelrules_48_0
