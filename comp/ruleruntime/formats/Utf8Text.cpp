/*
 * Reads and writes UTF-8 text one code point at a time, for code points that fit in 16 bits.
 * Length and substring both walk the text through decodeUtf8Char(), which moves the byte position
 * past each character it decodes. The value 0xFFFF signals failure, and the callers must cope with
 * a position that then stands still.
 */
#include "ruleruntime/formats/Utf8Text.h"

#include <algorithm>
#include <limits>

namespace morvelrules_48_0 {

std::string intToString(int value) {
    // Plain decimal digits whatever the global locale: to_string does not
    // group them.
    return std::to_string(value);
}

std::uint16_t decodeUtf8Char(std::size_t& pos, const std::string& text) {
    if (pos >= text.size()) {
        pos = std::numeric_limits<std::size_t>::max();
        return 0xFFFF;
    }
    const unsigned char lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t continuation = 0;
    std::uint32_t code = 0;
    if (lead >= 0xC0 && lead <= 0xDF) {
        continuation = 1;
        // Bytes C3 A9 give 3 from the lead, then 3 * 64 + 0x29 = 0xE9.
        code = lead & 0x3F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuation = 2;
        code = lead & 0x0F;
    } else {
        // Reached by a stray continuation byte and by leads from 0xF0 up, so four-byte sequences
        // are not decoded.
        return 0xFFFF;
    }
    // A sequence cut off by the end of the text fails here, before any byte beyond it is read.
    if (pos + continuation >= text.size()) return 0xFFFF;
    for (std::size_t i = 1; i <= continuation; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[pos + i]);
        if (c < 0x80 || c > 0xBF) return 0xFFFF;
        code = (code << 6) | (c & 0x3F);
    }
    pos += continuation + 1;
    return static_cast<std::uint16_t>(code);
}

std::size_t utf8Length(const std::string& text) {
    std::size_t pos = 0;
    std::size_t count = 0;
    while (pos < text.size()) {
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            ++pos;  // ASCII, as decodeUtf8Char reads it
        } else if (decodeUtf8Char(pos, text) == 0xFFFF) {
            // One undecodable byte discards the count so far, which also ends a loop whose
            // position would no longer move.
            return text.size();
        }
        ++count;
    }
    return count;
}

void appendUtf8Char(std::string& out, std::uint16_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | ((code >> 12) & 0x0F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

void appendUtf8Char(std::ostream& out, std::uint16_t code) {
    std::string s;
    appendUtf8Char(s, code);
    out << s;
}

std::string utf8Substring(const std::string& text, std::size_t start, std::size_t count) {
    std::string out;
    // Without this return, the decoder's end marker 0xFFFF would be written as a character.
    if (text.empty()) return out;
    std::size_t end = start + count;
    // A very large count wraps the sum around; the end then means "up to the end of the text".
    if (end < start) end = std::numeric_limits<std::size_t>::max();
    // An undecodable byte does not advance; it is written as U+FFFF until
    // end is reached, so bound the walk by the text's own length as well.
    const std::size_t bound = std::min(end, start + text.size() + 1);
    std::size_t pos = 0;
    // Characters differ in width, so the walk starts at the first byte and skips until start:
    // "aéb" with start 1 and count 1 gives "é".
    for (std::size_t i = 0; i < bound; ++i) {
        const std::uint16_t code = decodeUtf8Char(pos, text);
        if (i >= start) appendUtf8Char(out, code);
        if (pos >= text.size()) break;
    }
    return out;
}

}  // namespace morvelrules_48_0
