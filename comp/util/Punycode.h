#ifndef TAZU_UTIL_PUNYCODE_H
#define TAZU_UTIL_PUNYCODE_H

#include <stdexcept>
#include <string>
#include <vector>

namespace tazu::util::utf8str {

class PunycodeException : public std::runtime_error {
public:
    explicit PunycodeException(const std::string& message) : std::runtime_error(message) {}
};

// Whole domains (with an optional local part up to the last '@'), label by
// label. Report failure by their result, never throw PunycodeException.
bool domainToAscii(const std::string& input, std::string& output);
bool domainToUnicode(const std::string& input, std::string& output);

std::string toAsciiLabel(const std::string& label);
std::string toUnicodeLabel(const std::string& label);
// RFC 3492. Code points outside the Basic Multilingual Plane are refused,
// never cut to 16 bits.
std::string punycodeEncode(const std::vector<std::uint32_t>& codePoints);
std::vector<std::uint32_t> punycodeDecode(const std::string& ascii);

} // namespace tazu::util::utf8str

#endif
