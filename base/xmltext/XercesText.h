#ifndef TAZU_XMLTEXT_XERCESTEXT_H
#define TAZU_XMLTEXT_XERCESTEXT_H

// A text of the parser (UTF-16 in XMLCh units) as UTF-8. Every place that
// turns Xerces text into UTF-8 comes here, on both sides of the plug-in
// boundary: the reference host, the print engine and the test plug-in as
// well as comp/ and the plug-ins. It needs neither a transcoder nor the XML
// platform, may be called from any thread and throws nothing but
// std::bad_alloc: a surrogate without its partner, as where Xerces cuts a
// message short inside a pair, stands as U+FFFD.

#include <xercesc/util/XercesDefs.hpp>

#include <cstddef>
#include <string>

namespace tazu::xmltext {

// Appends the UTF-8 of the length units at text to out.
inline void appendUtf8(std::string& out, const XMLCh* text, std::size_t length) {
    if (text == nullptr || length == 0) return;
    // Most text (names, numbers, codes) is ASCII, whose UTF-8 bytes are its
    // units: the leading ASCII run is found in blocks of 16 units, one test
    // per block, and copied as it is.
    std::size_t ascii = 0;
    while (length - ascii >= 16) {
        XMLCh bits = 0;
        for (std::size_t k = 0; k < 16; ++k) bits |= text[ascii + k];
        if (bits >= 0x80) break;
        ascii += 16;
    }
    while (ascii < length && text[ascii] < 0x80) ++ascii;
    // Three bytes for each further unit always suffice: a pair of two units
    // takes four.
    const std::size_t start = out.size();
    out.resize(start + ascii + 3 * (length - ascii));
    char* const begin = &out[start];
    char* p = begin;
    for (std::size_t i = 0; i < ascii; ++i) *p++ = static_cast<char>(text[i]);
    for (std::size_t i = ascii; i < length; ++i) {
        char32_t c = text[i];
        if (c < 0x80) {
            *p++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *p++ = static_cast<char>(0xC0 | (c >> 6));
            *p++ = static_cast<char>(0x80 | (c & 0x3F));
        } else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < length && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(text[++i]) - 0xDC00);
            *p++ = static_cast<char>(0xF0 | (c >> 18));
            *p++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *p++ = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
            *p++ = static_cast<char>(0xE0 | (c >> 12));
            *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *p++ = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    out.resize(start + static_cast<std::size_t>(p - begin));
}

// The length units at text as UTF-8.
inline std::string toUtf8(const XMLCh* text, std::size_t length) {
    std::string out;
    appendUtf8(out, text, length);
    return out;
}

// The text up to its terminating zero as UTF-8; null gives "".
inline std::string toUtf8(const XMLCh* text) {
    if (text == nullptr) return std::string();
    std::size_t length = 0;
    while (text[length] != 0) ++length;
    return toUtf8(text, length);
}

}  // namespace tazu::xmltext

#endif
