#ifndef TAZU_UTIL_STRINGUTILS_H
#define TAZU_UTIL_STRINGUTILS_H

// Everyday text tools on byte strings holding UTF-8. Functions work on bytes
// unless they say they work on characters.

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace tazu::util {

// The set of characters trimmed throughout the system.
extern const std::string kWhitespace; // " \t\r\n"

void trimLeft(std::string& text, const std::string& set = kWhitespace);
void trimRight(std::string& text, const std::string& set = kWhitespace);
void trim(std::string& text, const std::string& set = kWhitespace);
std::string trimCopy(const std::string& text, const std::string& set = kWhitespace);
std::string trimLeftCopy(const std::string& text, const std::string& set = kWhitespace);
std::string trimRightCopy(const std::string& text, const std::string& set = kWhitespace);

bool startsWith(const std::string& text, const std::string& prefix);
bool endsWith(const std::string& text, const std::string& suffix);
std::string ensurePrefix(const std::string& text, const std::string& prefix);
std::string ensureSuffix(const std::string& text, const std::string& suffix);
bool contains(const std::string& text, const std::string& part);
std::ptrdiff_t findLast(const std::string& text, const std::string& part);
std::size_t countChar(const std::string& text, char byte);

std::vector<std::string> split(const std::string& text, const std::string& separators);
void splitAtFirst(const std::string& separator, const std::string& text, std::string& before,
                  std::string& after);
std::string textBefore(const std::string& text, const std::string& separator);
std::string textFrom(const std::string& text, const std::string& separator);
std::string textBeforeLast(const std::string& text, const std::string& separator);
std::string textAfterLast(const std::string& text, const std::string& separator);
std::string takeToken(std::string& text, const std::string& separator);
std::string takeLastToken(std::string& text, const std::string& separators);

std::string joinAlternatives(const std::vector<std::string>& items);
std::string joinSet(const std::set<std::string>& items, const std::string& separator);

std::string replaceAll(const std::string& text, const std::string& search,
                       const std::string& replacement);
std::string eraseAll(const std::string& text, const std::string& part);
std::string eraseCodePoint(const std::string& text, std::uint16_t codePoint);
std::string removeChars(const std::string& text, const std::string& characters);
std::string keepDigits(const std::string& text);
std::string keepLettersAndDigits(const std::string& text);
std::string keepLettersDigitsAndUmlauts(const std::string& text);

int compareIgnoreCase(const std::string& a, const std::string& b);

// printf-style formatting, cut to at most maxLength bytes.
// The format is the caller's by design (a template cannot carry printf's
// format attribute), so the warning about a format that is not a literal,
// which clang gives for a call without arguments, says nothing here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-security"
template <typename... Args>
std::string formatString(std::size_t maxLength, const char* format, Args... args) {
    if (format == nullptr) return std::string();
    std::string buffer(maxLength + 1, '\0');
    const int n = std::snprintf(&buffer[0], buffer.size(), format, args...);
    if (n < 0) return std::string();
    buffer.resize(static_cast<std::size_t>(n) < maxLength ? static_cast<std::size_t>(n) : maxLength);
    return buffer;
}
#pragma GCC diagnostic pop

std::string urlEncode(const std::string& text);
std::string urlDecode(const std::string& text);
bool hasByteOrderMark(const char* text);
bool endsWithOccurrence(const std::string& a, const std::string& b);
std::string scrambleText(const std::string& text);
std::string unscrambleText(const std::string& text);

} // namespace tazu::util

#endif
