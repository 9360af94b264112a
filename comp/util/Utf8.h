#ifndef TAZU_UTIL_UTF8_H
#define TAZU_UTIL_UTF8_H

// Character-wise tools over UTF-8 texts. Only the Basic Multilingual Plane
// is handled: a character is a code point of at most 16 bits, one to three
// bytes long. U+FFFF doubles as the mark for "no character" (end of text or
// a sequence that cannot be decoded); four-byte sequences are never decoded,
// so a character outside the BMP never turns into a different one.
// Offsets are byte offsets; -1 stands for "none".

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

namespace tazu::util::utf8str {

constexpr std::uint16_t kNoChar = 0xFFFF;

std::uint16_t decodeUtf8At(std::ptrdiff_t& offset, const std::string& text);
void writeUtf8(std::ostream& out, std::uint16_t codePoint);
void appendUtf8(std::string& out, std::uint16_t codePoint);
std::ptrdiff_t nextCharOffset(std::ptrdiff_t offset, const std::string& text);
std::ptrdiff_t prevCharOffset(std::ptrdiff_t offset, const std::string& text);
std::size_t lengthUtf8(const std::string& text);
bool isValidUtf8(const std::string& text);
bool isValidUtf8(const std::string& text, std::ptrdiff_t& position);

std::string leftUtf8(const std::string& text, std::size_t n);
std::string rightUtf8(const std::string& text, std::size_t n);
std::string dropLeftUtf8(const std::string& text, std::size_t n);
std::string dropRightUtf8(const std::string& text, std::size_t n);
std::string takeLeftUtf8(std::string& text, std::size_t n);
std::string takeRightUtf8(std::string& text, std::size_t n);

std::ptrdiff_t findFirstOfUtf8(const std::string& text, const std::string& set, std::ptrdiff_t start);
std::ptrdiff_t findFirstNotOfUtf8(const std::string& text, const std::string& set, std::ptrdiff_t start);
std::ptrdiff_t findLastOfUtf8(const std::string& text, const std::string& set, std::ptrdiff_t start);
std::ptrdiff_t findLastNotOfUtf8(const std::string& text, const std::string& set, std::ptrdiff_t start);
std::ptrdiff_t findInLeft(const std::string& text, const std::string& part, std::size_t n);
std::ptrdiff_t findFirstOutsideStrictSet(const std::string& text, bool allowLineEnds);

std::string toLowerUtf8(const std::string& text);
std::string toUpperUtf8(const std::string& text);

// One entry of the built-in character table.
struct CharInfo {
    std::uint16_t code;
    std::int32_t generalClass;
    std::int32_t detailedClass;
    std::uint16_t latin9;
    bool strict;
    std::uint16_t otherCase;
};

const CharInfo& lookupChar(std::uint16_t codePoint);
bool isInTable(const CharInfo& info);
bool isInZeichensatz(const std::string& text, bool strict);
bool isInZeichensatz(const std::string& text, bool strict, std::ptrdiff_t& position);
void dumpCharTable();

} // namespace tazu::util::utf8str

namespace tazu::util {

std::string padLeft(const std::string& text, std::size_t width, std::uint16_t fill);
std::string padRight(const std::string& text, std::size_t width, std::uint16_t fill);

} // namespace tazu::util

#endif
