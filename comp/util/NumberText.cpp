/*
 * Cleans, pads, checks and formats number texts with a decimal comma. The normalizing and padding
 * functions take off blanks and sign, work on the bare number, and the signed ones put a "-" back;
 * a "+" is dropped. They do not check that the rest is numeric, which is left to isAllDigits() and
 * isDecimalText().
 */
#include "util/NumberText.h"

#include <cstdio>
#include <vector>

#include "util/StringUtils.h"
#include "util/Utf8.h"

namespace tazu::util {
namespace {
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
} // namespace

std::string stripSign(const std::string& text) {
    std::string t = trimCopy(text);
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
        // Blanks may stand between sign and digits, hence the second trim: " - 12 " gives "12".
        t.erase(0, 1);
        trim(t);
    }
    return t;
}

std::string unsignedNumberText(const std::string& text) {
    std::string t = stripSign(text);
    return t.empty() ? "0" : t;
}

std::string normalizeSignedText(const std::string& text) {
    const std::string t = trimCopy(text);
    return (startsWith(t, "-") ? "-" : "") + unsignedNumberText(text);
}

std::string padUnsignedNumberText(const std::string& text, std::size_t width) {
    return padLeft(unsignedNumberText(text), width, '0');
}

// The width covers the number without its sign: "-5" at width 3 becomes "-005".
std::string padNumberText(const std::string& text, std::size_t width) {
    const std::string t = trimCopy(text);
    return (startsWith(t, "-") ? "-" : "") + padUnsignedNumberText(text, width);
}

std::string normalizeDecimalText(const std::string& text) {
    std::string t = trimCopy(text);
    const bool negative = startsWith(t, "-");
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
        t.erase(0, 1);
        trim(t);
    }
    // Supplies a missing integer digit: "-,5" becomes "-0,5" and an empty text "0".
    if (t.empty() || !isAsciiDigit(t[0])) t.insert(0, "0");
    return (negative ? "-" : "") + t;
}

std::string stripLeadingZeros(const std::string& text) {
    const bool negative = startsWith(trimCopy(text), "-");
    std::string t = unsignedNumberText(text);
    if (startsWith(t, "0")) {
        const auto first = t.find_first_not_of('0');
        t.erase(0, first == std::string::npos ? t.size() : first);
        // One zero has to survive for a zero value or before the comma: "000" gives "0" and "00,5"
        // gives "0,5".
        if (t.empty() || t[0] == ',') t.insert(0, "0");
    }
    return (negative ? "-" : "") + t;
}

std::string insertThousandsSeparators(const std::string& text) {
    if (text.empty()) return text;
    const auto comma = text.rfind(',');
    const std::string integerPart = comma == std::string::npos ? text : text.substr(0, comma);
    const std::string decimalPart = comma == std::string::npos ? std::string() : text.substr(comma);
    std::string reversed;
    std::size_t count = 0;
    // Runs from the right, so groups are counted from the comma: the integer part of "-1234567,89"
    // is built as "765.432.1-" and then reversed. Every character but a sign counts as a digit, so
    // the text must not be grouped already.
    for (auto it = integerPart.rbegin(); it != integerPart.rend(); ++it) {
        if (*it == '+' || *it == '-') {
            reversed.push_back(*it);
            break;
        }
        if (count > 0 && count % 3 == 0) reversed.push_back('.');
        reversed.push_back(*it);
        ++count;
    }
    return std::string(reversed.rbegin(), reversed.rend()) + decimalPart;
}

bool isAllDigits(const std::string& text) {
    const std::string t = stripSign(text);
    if (t.empty()) return false;
    for (const char c : t)
        if (!isAsciiDigit(c)) return false;
    return true;
}

bool isDecimalText(const std::string& text) {
    if (trimCopy(text).empty()) return false;
    std::size_t commas = 0;
    // A dot fails the check, so grouped texts such as "1.234,50" are refused.
    for (const char c : stripSign(text)) {
        if (c == ',') ++commas;
        else if (!isAsciiDigit(c)) return false;
    }
    return commas <= 1;
}

bool hasTwoDecimals(const std::string& text) {
    const std::string t = trimCopy(text);
    // The size test comes first to keep size() - 3 from wrapping round on short texts.
    return isDecimalText(text) && t.size() > 2 && t[t.size() - 3] == ',';
}

std::string formatDecimal(double value, int precision) {
    if (precision > 340) precision = 340; // more digits than a double holds
    // The first call only measures; n excludes the terminator, hence the extra byte in the buffer.
    const int n = std::snprintf(nullptr, 0, "%.*f", precision, value);
    if (n <= 0) return std::string();
    std::vector<char> buffer(static_cast<std::size_t>(n) + 1);
    std::snprintf(buffer.data(), buffer.size(), "%.*f", precision, value);
    return replaceAll(std::string(buffer.data(), static_cast<std::size_t>(n)), ".", ",");
}

} // namespace tazu::util
