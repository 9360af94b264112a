/*
 * Accepts a Latvian VAT number by either of two routes: a weighted check digit, or a plausible
 * date in the first six digits.
 */
#include "ruleruntime/formats/LettlandValidator.h"

#include <cstdint>
#include <string>
#include <vector>

#include "ruleruntime/formats/DatumOperationen.h"

namespace morvelrules_48_0 {

bool LettlandValidator::check(const std::string& national) const {
    std::vector<int> d;
    if (national.size() != 11 || !ziffern(national, d)) return false;
    static const int gewichte[] = {9, 1, 4, 8, 3, 10, 2, 5, 7, 6};
    int s = 0;
    for (int i = 0; i < 10; ++i) s += gewichte[i] * d[i];
    const int r = s % 11;
    // Only the alternative that is a single digit can match: r = 2 needs 1, r = 9 needs 5.
    if (r != 4 && (d[10] == 3 - r || d[10] == 14 - r)) return true;
    int rest = 0;
    // The parsed number is discarded; only the success of parsing counts.
    return datumTextPlausibel(national.substr(0, 6), "ddMMyy") && zahl32(national.substr(6, 5), rest);
}

std::string LettlandValidator::getLaendercode() const { return "LV"; }

}  // namespace morvelrules_48_0
