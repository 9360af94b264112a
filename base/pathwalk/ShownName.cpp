#include "pathwalk/ShownName.h"

#include "pathwalk/Utf8Character.h"

#include <string_view>
#include <utility>

namespace tazu::pathwalk {

namespace {

unsigned char byteOf(char c) {
    return static_cast<unsigned char>(c);
}

// Whether a code point above 0x7f is text a terminal shows as such: not a
// C1 control, line or paragraph separator or noncharacter.
bool isText(char32_t cp) {
    if (cp < 0xa0) return false;
    if (cp == 0x2028 || cp == 0x2029) return false;
    if (cp >= 0xfdd0 && cp <= 0xfdef) return false;
    return (cp & 0xfffe) != 0xfffe;
}

// The length of the character at text[at] where it is shown as it is; 0
// where its first byte is written as an escape (a control character, one
// of those above, or a byte that does not begin valid UTF-8 there).
std::size_t textLength(std::string_view text, std::size_t at) {
    const unsigned char lead = byteOf(text[at]);
    if (lead < 0x80) return lead >= 0x20 && lead != 0x7f ? 1 : 0;
    char32_t cp = 0;
    const std::size_t length = utf8Character(text, at, cp);
    return length != 0 && isText(cp) ? length : 0;
}

bool holdsNonText(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const unsigned char c = byteOf(text[at]);
        // Plain ASCII, by far the most, is passed at a byte's cost.
        if (c >= 0x20 && c < 0x7f) {
            ++at;
            continue;
        }
        const std::size_t length = textLength(text, at);
        if (length == 0) return true;
        at += length;
    }
    return false;
}

// The control characters $'...' writes by a letter after the backslash.
constexpr std::pair<char, char> kByLetter[] = {{'\x1b', 'E'}, {'\a', 'a'}, {'\v', 'v'}, {'\b', 'b'},
                                               {'\f', 'f'},   {'\n', 'n'}, {'\r', 'r'}, {'\t', 't'}};

char letterOf(char c) {
    for (const auto& [control, letter] : kByLetter)
        if (c == control) return letter;
    return 0;
}

void appendOctal(std::string& out, unsigned char c) {
    out += '\\';
    out += static_cast<char>('0' + (c >> 6));
    out += static_cast<char>('0' + ((c >> 3) & 7));
    out += static_cast<char>('0' + (c & 7));
}

std::string quoted(std::string_view text) {
    std::string out = "$'";
    out.reserve(text.size() + 8);
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (const char letter = letterOf(c)) {
            out += '\\';
            out += letter;
            ++at;
        } else if (c == '\\' || c == '\'') {
            out += '\\';
            out += c;
            ++at;
        } else if (const std::size_t length = textLength(text, at)) {
            out.append(text, at, length);
            at += length;
        } else {
            // Byte by byte, as bash does: the first byte of a character
            // that is no text, and every byte after it that begins none.
            appendOctal(out, byteOf(c));
            ++at;
        }
    }
    out += '\'';
    return out;
}

// Whether a name shown as it is could be taken for another: one that holds
// what a terminal does not show as text, or that holds the quoted form's
// opening and so could be the quoted form of another name.
bool needsQuoting(std::string_view name) {
    return holdsNonText(name) || name.find("$'") != std::string_view::npos;
}

}  // namespace

std::string shownName(const std::string& name) {
    return needsQuoting(name) ? quoted(name) : name;
}

std::string quotedName(const std::string& name) {
    return needsQuoting(name) ? quoted(name) : "'" + name + "'";
}

std::string shownLine(const std::string& text) {
    return holdsNonText(text) ? quoted(text) : text;
}

}  // namespace tazu::pathwalk
