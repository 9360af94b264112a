#ifndef TAZU_UTIL_NUMBERTEXT_H
#define TAZU_UTIL_NUMBERTEXT_H

// German number texts: "," before the decimals, "." between thousands,
// optional sign and blanks around. None of these functions throws.

#include <string>

namespace tazu::util {

std::string stripSign(const std::string& text);
std::string unsignedNumberText(const std::string& text);
std::string normalizeSignedText(const std::string& text);
std::string padUnsignedNumberText(const std::string& text, std::size_t width);
std::string padNumberText(const std::string& text, std::size_t width);
std::string normalizeDecimalText(const std::string& text);
std::string stripLeadingZeros(const std::string& text);
std::string insertThousandsSeparators(const std::string& text);
bool isAllDigits(const std::string& text);
bool isDecimalText(const std::string& text);
bool hasTwoDecimals(const std::string& text);
std::string formatDecimal(double value, int precision);

} // namespace tazu::util

#endif
