/*
 * Checks an Irish VAT number by comparing a weighted digit sum modulo 23 with the letter in the
 * eighth place, after bringing three layouts to seven digits.
 */
#include "ruleruntime/formats/IrlandValidator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace morvelrules_48_0 {

bool IrlandValidator::check(const std::string& national) const {
    // Must come first, since the lines below index places 1 and 7.
    if (national.size() != 8 && national.size() != 9) return false;
    const int pruefung = buchstabenwert(national[7]);
    if (pruefung < 0) return false;
    std::vector<int> d;
    int zusatz = 0;
    if (national.size() == 8 && istGrossbuchstabe(national[1])) {
        // Old form: the letter in the second place, the first digit moves to the end.
        if (!ziffern("0" + national.substr(2, 5) + national.substr(0, 1), d)) return false;
    } else if (national.size() == 8 && istZiffer(national[1])) {
        if (!ziffern(national.substr(0, 7), d)) return false;
    } else if (national.size() == 9) {
        if (!ziffern(national.substr(0, 7), d) || national[8] < 'A' || national[8] > 'I') return false;
        // A ninth letter adds nine times its position: "1234567FA" gives 112 + 9 = 121, remainder
        // 6, which is F.
        zusatz = 9 * (national[8] - 'A' + 1);
    } else {
        return false;
    }
    int s = zusatz;
    // Weights run from 8 down to 2; "1234567T" gives 112, remainder 20, which is T.
    for (int i = 0; i < 7; ++i) s += (8 - i) * d[i];
    return s % 23 == pruefung;
}

std::string IrlandValidator::getLaendercode() const { return "IE"; }

}  // namespace morvelrules_48_0
