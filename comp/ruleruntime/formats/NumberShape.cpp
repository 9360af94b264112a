/*
 * Tests number texts against a sign, digit-count and separator layout. Each factory fills in the
 * limits and an equivalent regular expression together, and both must be changed together because
 * matches() may use either. The hand-written scan is taken when the counts allow it; otherwise the
 * cached expression decides.
 */
#include "ruleruntime/formats/NumberShape.h"

#include "ruleruntime/formats/RtRegexCache.h"
#include "ruleruntime/formats/Utf8Text.h"

namespace morvelrules_48_0 {

namespace {

std::string separatorInRegex(char separator) {
    // An unescaped dot would match any character; other separators go in unchanged.
    return separator == '.' ? "\\." : std::string(1, separator);
}

bool scannable(int count) {
    return count >= 0 && count <= NumberShape::kMaxScannedCount;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

NumberShape NumberShape::withOptionalFraction(Sign sign, char separator) {
    NumberShape s;
    s.set = true;
    s.sign = sign;
    // fractionMax stays unbounded and scanned stays true, since this shape has no caller-given
    // count.
    s.fractionAllowed = true;
    s.fractionMin = 1;
    s.separator = separator;
    s.regex = std::string(sign == Sign::Plus ? "[+]" : "[-]?") + "[0-9]+(" + separatorInRegex(separator) + "[0-9]+)?";
    return s;
}

NumberShape NumberShape::exactFraction(char separator, int n) {
    return requiredFraction(separator, n, n, intToString(n));
}

NumberShape NumberShape::fractionUpTo(char separator, int m) {
    NumberShape s;
    s.set = true;
    s.fractionAllowed = true;
    // Zero decimals are allowed even after the separator, so "12." matches with '.', unlike in
    // withOptionalFraction.
    s.fractionMin = 0;
    s.fractionMax = m;
    s.separator = separator;
    s.scanned = scannable(m);
    s.regex = "[-]?[0-9]+(" + separatorInRegex(separator) + "[0-9]{0," + intToString(m) + "})?";
    return s;
}

NumberShape NumberShape::fractionBetween(char separator, int n, int m) {
    return requiredFraction(separator, n, m, intToString(n) + "," + intToString(m));
}

NumberShape NumberShape::requiredFraction(char separator, int n, int m, const std::string& countsInRegex) {
    NumberShape s;
    s.set = true;
    s.fractionAllowed = true;
    s.fractionRequired = true;
    s.fractionMin = n;
    s.fractionMax = m;
    s.separator = separator;
    // Reversed or out-of-range counts are left to the expression.
    s.scanned = scannable(n) && scannable(m) && n <= m;
    s.regex = "[-]?[0-9]+" + separatorInRegex(separator) + "[0-9]{" + countsInRegex + "}";
    return s;
}

NumberShape NumberShape::integerUpTo(int v) {
    NumberShape s;
    s.set = true;
    s.integerMax = v;
    // An upper limit below 1 would contradict the expression's lower limit of 1.
    s.scanned = v >= 1 && scannable(v);
    s.regex = "[-]?[0-9]{1," + intToString(v) + "}";
    return s;
}

bool NumberShape::matches(std::string_view text) const {
    if (!set) return text.empty();  // as the empty expression does
    if (scanned) return scan(text);
    // An expression PCRE2 refuses throws here, at matching time, not in the factory.
    return getCachedRegex(regex).matches(std::string(text));
}

// With exactFraction('.', 2), "-12.50" starts its integer at 1, finds two digits, meets the
// separator at 3 and counts two decimals from 4 to the end.
bool NumberShape::scan(std::string_view text) const {
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (sign == Sign::Plus) {
        if (n == 0 || text[0] != '+') return false;
        i = 1;
    } else if (sign == Sign::OptionalMinus && n > 0 && text[0] == '-') {
        i = 1;
    }
    const std::size_t integerStart = i;
    while (i < n && isDigit(text[i])) ++i;
    const std::size_t integerDigits = i - integerStart;
    if (integerDigits < static_cast<std::size_t>(integerMin)) return false;
    if (integerMax != kUnbounded && integerDigits > static_cast<std::size_t>(integerMax)) return false;
    // The text ended after the integer part, which is enough unless decimals are required.
    if (i == n) return !fractionRequired;
    if (!fractionAllowed || text[i] != separator) return false;
    const std::size_t fractionStart = ++i;
    while (i < n && isDigit(text[i])) ++i;
    // Anything after the decimals, such as a second separator, fails the whole text.
    if (i != n) return false;
    const std::size_t fractionDigits = i - fractionStart;
    if (fractionDigits < static_cast<std::size_t>(fractionMin)) return false;
    return fractionMax == kUnbounded || fractionDigits <= static_cast<std::size_t>(fractionMax);
}

}  // namespace morvelrules_48_0
