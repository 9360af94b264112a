#include "pathwalk/ShownName.h"

#include <algorithm>
#include <utility>

namespace tazu::pathwalk {

namespace {

bool isControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}

// The control characters $'...' writes by a letter after the backslash;
// every other one is \xHH.
constexpr std::pair<char, char> kByLetter[] = {{'\a', 'a'}, {'\b', 'b'}, {'\t', 't'}, {'\n', 'n'},
                                               {'\v', 'v'}, {'\f', 'f'}, {'\r', 'r'}, {'\x1b', 'E'}};

void appendEscaped(std::string& out, char c) {
    static const char hex[] = "0123456789abcdef";
    out += '\\';
    for (const auto& [control, letter] : kByLetter) {
        if (c == control) {
            out += letter;
            return;
        }
    }
    const auto byte = static_cast<unsigned char>(c);
    out += 'x';
    out += hex[byte >> 4];
    out += hex[byte & 0xf];
}

}  // namespace

std::string shownName(const std::string& name) {
    if (std::none_of(name.begin(), name.end(), isControl)) return name;
    std::string out = "$'";
    for (const char c : name) {
        if (isControl(c))
            appendEscaped(out, c);
        else if (c == '\\' || c == '\'')
            out += std::string("\\") + c;
        else
            out += c;
    }
    out += '\'';
    return out;
}

}  // namespace tazu::pathwalk
