/*
 * Makes a name fit for a one-line message. A name without control characters comes back unchanged,
 * even with quotes or backslashes in it; any other is written in the shell's $'...' form, with its
 * control characters escaped.
 */
#include "tazuapi/ShownName.h"

#include <algorithm>

namespace tazu::host {

namespace {

bool isControl(char c) {
    // Where char is signed, UTF-8 bytes are negative and would pass as below 0x20 without the
    // cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}

// The escape of a control character as $'...' writes it.
void appendEscaped(std::string& out, unsigned char byte) {
    static const char hex[] = "0123456789abcdef";
    switch (byte) {
        case '\a':
            out += "\\a";
            return;
        case '\b':
            out += "\\b";
            return;
        case '\t':
            out += "\\t";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\v':
            out += "\\v";
            return;
        case '\f':
            out += "\\f";
            return;
        case '\r':
            out += "\\r";
            return;
        case 0x1b:
            out += "\\E";
            return;
        default:
            // Always two digits, high half first: byte 0x01 becomes \x01.
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 0xf];
    }
}

}  // namespace

std::string shownName(const std::string& name) {
    if (std::none_of(name.begin(), name.end(), isControl)) return name;
    std::string out = "$'";
    // A quote would end the form early and a backslash would start an escape, so both get a
    // backslash: a tab between a and ' gives $'a\t\''.
    for (const char c : name) {
        if (isControl(c))
            appendEscaped(out, static_cast<unsigned char>(c));
        else if (c == '\\' || c == '\'')
            out += std::string("\\") + c;
        else
            out += c;
    }
    out += '\'';
    return out;
}

}  // namespace tazu::host
