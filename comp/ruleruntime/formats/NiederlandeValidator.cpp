/*
 * Accepts twelve characters that pass either of two check-digit schemes. The modulus 11 test runs
 * first, and a number failing it, even one with "B", still gets the MOD 97-10 test.
 */
#include "ruleruntime/formats/NiederlandeValidator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace morvelrules_48_0 {

bool NiederlandeValidator::check(const std::string& national) const {
    int k = 0;
    if (national.size() != 12 || !zahl32(national.substr(10, 2), k) || k == 0) return false;
    std::vector<int> d;
    if (ziffern(national.substr(0, 9), d)) {
        int s = 0;
        // Weights run from 9 down to 2: "100000009B01" gives 9, which matches the ninth digit.
        for (int i = 0; i < 8; ++i) s += (9 - i) * d[i];
        const int r = s % 11;
        if (r == d[8] && r != 10 && national[9] == 'B') return true;
    }
    // The newer numbers of sole traders: ISO/IEC 7064 MOD 97-10 over "NL" and the number.
    std::string text;
    for (const char c : "NL" + national) {
        if (istZiffer(c)) {
            text += c;
        } else if (istGrossbuchstabe(c)) {
            // Letters become 10 to 35, so "NL" contributes "2321".
            text += std::to_string(c - 'A' + 10);
        } else if (c == '+') {
            text += "36";
        } else if (c == '*') {
            text += "37";
        } else {
            return false;
        }
    }
    int rest = 0;
    // Reducing after each digit keeps the long number within an int.
    for (const char c : text) rest = (rest * 10 + (c - '0')) % 97;
    return rest == 1 && k >= 2 && k <= 98;
}

std::string NiederlandeValidator::getLaendercode() const { return "NL"; }

}  // namespace morvelrules_48_0
