/*
 * Implements the text-to-number helpers and the check digit calculation that the country
 * validators inherit.
 */
#include "ruleruntime/formats/UstIdNrValidatorBase.h"

#include <limits>

namespace morvelrules_48_0 {

// On false, out keeps the digits read so far; an empty text gives true and an empty list, so
// callers test the length themselves.
bool UstIdNrValidatorBase::ziffern(const std::string& text, std::vector<int>& out) {
    out.clear();
    for (const char c : text) {
        if (!istZiffer(c)) return false;
        out.push_back(c - '0');
    }
    return true;
}

bool UstIdNrValidatorBase::zahl(const std::string& text, std::int64_t& out) {
    std::size_t pos = 0;
    const bool negativ = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) ++pos;
    if (pos == text.size()) return false;
    std::int64_t wert = 0;
    for (; pos < text.size(); ++pos) {
        if (!istZiffer(text[pos])) return false;
        // Keeps wert * 10 + 9 within 64 bits, whatever digit comes next.
        if (wert > (std::numeric_limits<std::int64_t>::max() - 9) / 10) return false;
        wert = wert * 10 + (text[pos] - '0');
    }
    out = negativ ? -wert : wert;
    return true;
}

bool UstIdNrValidatorBase::zahl32(const std::string& text, int& out) {
    std::int64_t wert = 0;
    if (!zahl(text, wert) || wert > std::numeric_limits<int>::max() || wert < std::numeric_limits<int>::min()) {
        return false;
    }
    out = static_cast<int>(wert);
    return true;
}

int UstIdNrValidatorBase::mod1110(const std::vector<int>& d, std::size_t anzahl) {
    int p = 10;
    for (std::size_t i = 0; i < anzahl; ++i) {
        int s = (d[i] + p) % 10;
        // A zero must become 10, or p would turn 0 and leave its range of 1 to 10.
        if (s == 0) s = 10;
        p = (2 * s) % 11;
    }
    // The single digit 1 gives s = 1 and p = 2, hence check digit 9; p = 1 would give 10, which is
    // written as 0.
    return p == 1 ? 0 : 11 - p;
}

}  // namespace morvelrules_48_0
