#ifndef TAZU_UTIL_CONVERSIONS_H
#define TAZU_UTIL_CONVERSIONS_H

// Number <-> text conversions. Everything here works in the classic locale,
// whatever locale the host process has set, so a plug-in always writes
// "1234" and never a grouped or localised form.
//
// The text-to-number functions throw boost::bad_lexical_cast; each has an
// overload with a default value that returns the default instead.

#include <cstdint>
#include <string>

namespace tazu::util {

std::string toString(std::int16_t value);
std::string toString(std::uint16_t value);
std::string toString(int value);
std::string toString(unsigned int value);
std::string toString(long value);
std::string toString(unsigned long value);
std::string toString(long long value);
std::string toString(unsigned long long value);
std::string toString(float value);   // 4 significant digits, decimal comma
std::string toString(double value);  // 13 significant digits, decimal comma
std::string toString(bool value);    // "true" / "false"
std::string toString(const void* pointer);

std::string toHexString(std::uint8_t value, bool upperCase);
std::string toHexString(std::uint16_t value, bool upperCase);
std::string toHexString(std::uint32_t value, bool upperCase);
std::string toHexString(std::uint64_t value, bool upperCase);

// Whole numbers: optional sign, digits, nothing else. The "long" forms keep
// the 32-bit range of the host platform.
int parseInt(const std::string& text);
int parseInt(const std::string& text, int defaultValue);
std::int32_t parseLong(const std::string& text);
std::int32_t parseLong(const std::string& text, std::int32_t defaultValue);
std::int64_t parseInt64(const std::string& text);
std::int64_t parseInt64(const std::string& text, std::int64_t defaultValue);
// Unsigned forms refuse a leading "-" (after blanks), which the plain cast
// would wrap round to the largest value.
std::uint32_t parseUnsignedInt(const std::string& text);
std::uint32_t parseUnsignedInt(const std::string& text, std::uint32_t defaultValue);
std::uint32_t parseUnsigned(const std::string& text);
std::uint32_t parseUnsigned(const std::string& text, std::uint32_t defaultValue);
// Decimal numbers with "," or "." as decimal separator, see normalizeDecimalText.
float parseFloat(const std::string& text);
float parseFloat(const std::string& text, float defaultValue);
double parseDouble(const std::string& text);
double parseDouble(const std::string& text, double defaultValue);
// "true", "yes", "ja", "ok", "1" / "false", "no", "nein", "0", any case.
bool parseBool(const std::string& text);
bool parseBool(const std::string& text, bool defaultValue);
bool isTrueText(const std::string& text);

bool isDigit(std::uint32_t c);
bool isLetter(std::uint32_t c);
bool isLetterOrDigit(std::uint32_t c);

int digitSum(const std::string& utf8Text);
int textToInt(const std::string& text);
long textToLong(const std::string& text);
std::string localeDecimalPoint();
double parseLocalDouble(const std::string& text);
float parseLocalFloat(const std::string& text);
std::int64_t parseDecimalInt64(const std::string& text);

} // namespace tazu::util

#endif
