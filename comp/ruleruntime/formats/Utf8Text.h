#ifndef MORVELRULES_FORMATS_UTF8TEXT_H
#define MORVELRULES_FORMATS_UTF8TEXT_H

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

namespace morvelrules_48_0 {

// Decimal text with the classic locale.
std::string intToString(int value);

// Code point at byte position pos (up to U+FFFF); 0xFFFF for an
// undecodable byte, which leaves pos unchanged. At the end, pos becomes
// the all-ones value.
std::uint16_t decodeUtf8Char(std::size_t& pos, const std::string& text);
// Number of code points; the byte length when the text does not decode.
std::size_t utf8Length(const std::string& text);
// Code points start .. start + count - 1.
std::string utf8Substring(const std::string& text, std::size_t start, std::size_t count);
void appendUtf8Char(std::ostream& out, std::uint16_t code);
void appendUtf8Char(std::string& out, std::uint16_t code);

}  // namespace morvelrules_48_0

#endif
