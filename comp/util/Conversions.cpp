/*
 * Converts between text and numbers or booleans. Output runs through streams with the classic
 * locale, so the global locale cannot add grouping; floating-point texts then get a comma for the
 * point. The parse functions throw boost::bad_lexical_cast for unusable text, and their overloads
 * with a default turn that into the default through orDefault. parseLocalDouble, parseLocalFloat
 * and parseDecimalInt64 answer 0 instead of throwing.
 */
#include "util/Conversions.h"

#include <boost/lexical_cast.hpp>

#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <locale>
#include <sstream>
#include <typeinfo>

#include "util/NumberText.h"
#include "util/StringUtils.h"
#include "util/Utf8.h"

namespace tazu::util {
namespace {

template <typename T>
std::string classicText(const T& value, int precision = -1) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    if (precision > 0) out << std::setprecision(precision);
    out << value;
    return out.str();
}

template <typename T>
std::string hexText(T value, int width, bool upperCase) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    if (upperCase) out << std::uppercase;
    out << std::hex << std::setw(width) << std::setfill('0') << value;
    return out.str();
}

template <typename T>
[[noreturn]] void refuse() {
    throw boost::bad_lexical_cast(typeid(std::string), typeid(T));
}

// boost::bad_lexical_cast derives from std::bad_cast, so refusals end here; other exceptions pass
// through.
template <typename T, typename F>
T orDefault(F f, T defaultValue) {
    try {
        return f();
    } catch (const std::bad_cast&) {
        return defaultValue;
    }
}

template <typename T>
T parseUnsignedValue(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    // lexical_cast accepts a minus sign for unsigned types and wraps around: "-1" would become
    // 4294967295 for 32 bits.
    if (first != std::string::npos && text[first] == '-') refuse<T>();
    return boost::lexical_cast<T>(text);
}

// The classic-locale syntax of a decimal number: digits, at most one ".",
// an optional exponent with optional sign and digits. Checked before the
// conversion so that no partial read is ever taken for the whole.
bool isClassicDecimal(const std::string& t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    std::size_t digits = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
    }
    // Digits on both sides of the point are counted together: "5." and ".5" pass, "." alone does
    // not.
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
        std::size_t expDigits = 0;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    return i == t.size();
}

template <typename T>
T parseDecimalValue(const std::string& text) {
    // Commas left after normalization become points, so a text with two separators holds two
    // points and is refused by the check below.
    const std::string t = replaceAll(normalizeDecimalText(text), ",", ".");
    if (!isClassicDecimal(t)) refuse<T>();
    T value{};
    if (std::locale() == std::locale::classic()) {
        value = boost::lexical_cast<T>(t);
    } else {
        // Under another global locale the point might not be the decimal sign, so the text is read
        // by a stream fixed to the classic one.
        std::istringstream in(t);
        in.imbue(std::locale::classic());
        in >> value;
        if (in.fail() || in.peek() != std::char_traits<char>::eof()) refuse<T>();
    }
    // Keeps infinity from reaching the caller as a number.
    if (!std::isfinite(value)) refuse<T>();
    return value;
}

} // namespace

std::string toString(std::int16_t v) { return classicText(v); }
std::string toString(std::uint16_t v) { return classicText(v); }
std::string toString(int v) { return classicText(v); }
std::string toString(unsigned int v) { return classicText(v); }
std::string toString(long v) { return classicText(v); }
std::string toString(unsigned long v) { return classicText(v); }
std::string toString(long long v) { return classicText(v); }
std::string toString(unsigned long long v) { return classicText(v); }
// The precision counts significant digits, not decimals: 3.14159 becomes "3,142" and 123456
// becomes "1,235e+05".
std::string toString(float v) { return replaceAll(classicText(v, 4), ".", ","); }
std::string toString(double v) { return replaceAll(classicText(v, 13), ".", ","); }
std::string toString(bool v) { return v ? "true" : "false"; }
std::string toString(const void* p) { return classicText(p); }

// Widened to unsigned because a stream would write an 8-bit value as a character; 10 gives "0a",
// or "0A" in upper case.
std::string toHexString(std::uint8_t v, bool u) { return hexText(static_cast<unsigned>(v), 2, u); }
std::string toHexString(std::uint16_t v, bool u) { return hexText(static_cast<unsigned>(v), 4, u); }
std::string toHexString(std::uint32_t v, bool u) { return hexText(v, 8, u); }
std::string toHexString(std::uint64_t v, bool u) { return hexText(v, 16, u); }

int parseInt(const std::string& t) { return boost::lexical_cast<int>(t); }
int parseInt(const std::string& t, int d) { return orDefault([&] { return parseInt(t); }, d); }
// Long means 32 bits here on every platform: "2147483648" throws, or gives the default in the
// overload.
std::int32_t parseLong(const std::string& t) { return boost::lexical_cast<std::int32_t>(t); }
std::int32_t parseLong(const std::string& t, std::int32_t d) {
    return orDefault([&] { return parseLong(t); }, d);
}
std::int64_t parseInt64(const std::string& t) { return boost::lexical_cast<std::int64_t>(t); }
std::int64_t parseInt64(const std::string& t, std::int64_t d) {
    return orDefault([&] { return parseInt64(t); }, d);
}
std::uint32_t parseUnsignedInt(const std::string& t) { return parseUnsignedValue<std::uint32_t>(t); }
std::uint32_t parseUnsignedInt(const std::string& t, std::uint32_t d) {
    return orDefault([&] { return parseUnsignedInt(t); }, d);
}
std::uint32_t parseUnsigned(const std::string& t) { return parseUnsignedValue<std::uint32_t>(t); }
std::uint32_t parseUnsigned(const std::string& t, std::uint32_t d) {
    return orDefault([&] { return parseUnsigned(t); }, d);
}
float parseFloat(const std::string& t) { return parseDecimalValue<float>(t); }
float parseFloat(const std::string& t, float d) { return orDefault([&] { return parseFloat(t); }, d); }
double parseDouble(const std::string& t) { return parseDecimalValue<double>(t); }
double parseDouble(const std::string& t, double d) {
    return orDefault([&] { return parseDouble(t); }, d);
}

bool parseBool(const std::string& text) {
    const std::string t = utf8str::toLowerUtf8(text);
    if (t == "true" || t == "yes" || t == "ja" || t == "ok" || t == "1") return true;
    if (t == "false" || t == "no" || t == "nein" || t == "0") return false;
    refuse<bool>();
}
bool parseBool(const std::string& t, bool d) { return orDefault([&] { return parseBool(t); }, d); }

// Never refuses: a text that parseBool would throw for is simply false here.
bool isTrueText(const std::string& text) {
    if (text == "1") return true;
    const std::string t = utf8str::toLowerUtf8(text);
    return t == "true" || t == "yes" || t == "ja" || t == "ok";
}

// These tests cover ASCII only, so an umlaut's code point is no letter.
bool isDigit(std::uint32_t c) { return c >= '0' && c <= '9'; }
bool isLetter(std::uint32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isLetterOrDigit(std::uint32_t c) { return isDigit(c) || isLetter(c); }

// Other characters are skipped: "12-34" gives 10.
int digitSum(const std::string& text) {
    int sum = 0;
    for (const char c : text)
        if (c >= '0' && c <= '9') sum += c - '0';
    return sum;
}
// Reads the leading number and ignores the rest: "12ab" gives 12, "abc" gives 0. The number has to
// fit the type, as atoi defines no result otherwise.
int textToInt(const std::string& text) { return std::atoi(text.c_str()); }
long textToLong(const std::string& text) { return std::atol(text.c_str()); }

std::string localeDecimalPoint() {
    return std::string(1, std::use_facet<std::numpunct<char>>(std::locale()).decimal_point());
}

double parseLocalDouble(const std::string& text) {
    if (!isDecimalText(text) && !isAllDigits(text)) return 0;
    // The comma is replaced by the decimal point of the same global locale the stream reads with;
    // the two have to agree, or reading would stop at the separator.
    const std::string t = replaceAll(normalizeDecimalText(text), ",", localeDecimalPoint());
    std::istringstream in(t);
    in.imbue(std::locale());
    double value = 0;
    in >> value;
    return in.fail() ? 0 : value;
}

float parseLocalFloat(const std::string& text) {
    return static_cast<float>(parseLocalDouble(text));
}

std::int64_t parseDecimalInt64(const std::string& text) {
    try {
        if (isAllDigits(text)) return boost::lexical_cast<std::int64_t>(normalizeSignedText(text));
        // Only the part before the comma is converted, so decimals are cut off and not rounded:
        // "12,99" gives 12.
        if (isDecimalText(text))
            return boost::lexical_cast<std::int64_t>(normalizeSignedText(textBefore(text, ",")));
    } catch (const boost::bad_lexical_cast&) {
        // Beyond 64 bits: the documented fallback rather than an exception.
    }
    return 0;
}

} // namespace tazu::util
