#include "util/StringUtils.h"

#include <cstring>
#include <stdexcept>

#include "util/Utf8.h"

namespace tazu::util {

using utf8str::appendUtf8;
using utf8str::decodeUtf8At;

const std::string kWhitespace = " \t\r\n";

namespace {

// Decodes the text into (code point, start, end) steps; an undecodable byte
// is one step of its own with code U+FFFF.
template <typename F>
void forEachChar(const std::string& text, F f) {
    std::ptrdiff_t offset = 0;
    while (offset >= 0 && static_cast<std::size_t>(offset) < text.size()) {
        const std::size_t start = static_cast<std::size_t>(offset);
        const std::uint16_t c = decodeUtf8At(offset, text);
        const std::size_t end = offset < 0 ? text.size() : static_cast<std::size_t>(offset);
        f(c, start, end);
    }
}

bool charInSet(const std::string& text, std::size_t start, std::size_t end, const std::string& set) {
    // Compare the character's bytes with each character of the set.
    bool found = false;
    forEachChar(set, [&](std::uint16_t, std::size_t s, std::size_t e) {
        if (!found && e - s == end - start && set.compare(s, e - s, text, start, end - start) == 0)
            found = true;
    });
    return found;
}

} // namespace

void trimLeft(std::string& text, const std::string& set) {
    const auto pos = text.find_first_not_of(set);
    if (pos == std::string::npos) text.clear();
    else text.erase(0, pos);
}

void trimRight(std::string& text, const std::string& set) {
    std::size_t keep = 0;
    forEachChar(text, [&](std::uint16_t, std::size_t start, std::size_t end) {
        if (!charInSet(text, start, end, set)) keep = end;
    });
    text.resize(keep);
}

void trim(std::string& text, const std::string& set) {
    trimLeft(text, set);
    trimRight(text, set);
}

std::string trimCopy(const std::string& text, const std::string& set) {
    std::string t = text;
    trim(t, set);
    return t;
}
std::string trimLeftCopy(const std::string& text, const std::string& set) {
    std::string t = text;
    trimLeft(t, set);
    return t;
}
std::string trimRightCopy(const std::string& text, const std::string& set) {
    std::string t = text;
    trimRight(t, set);
    return t;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}
bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}
std::string ensurePrefix(const std::string& text, const std::string& prefix) {
    return startsWith(text, prefix) ? text : prefix + text;
}
std::string ensureSuffix(const std::string& text, const std::string& suffix) {
    return endsWith(text, suffix) ? text : text + suffix;
}
bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}
std::ptrdiff_t findLast(const std::string& text, const std::string& part) {
    const auto pos = text.rfind(part);
    return pos == std::string::npos ? -1 : static_cast<std::ptrdiff_t>(pos);
}
std::size_t countChar(const std::string& text, char byte) {
    std::size_t n = 0;
    for (const char c : text)
        if (c == byte) ++n;
    return n;
}

std::vector<std::string> split(const std::string& text, const std::string& separators) {
    std::vector<std::string> pieces;
    if (separators.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    std::size_t pieceStart = 0;
    forEachChar(text, [&](std::uint16_t, std::size_t start, std::size_t end) {
        if (charInSet(text, start, end, separators)) {
            pieces.push_back(text.substr(pieceStart, start - pieceStart));
            pieceStart = end;
        }
    });
    pieces.push_back(text.substr(pieceStart));
    return pieces;
}

void splitAtFirst(const std::string& separator, const std::string& text, std::string& before,
                  std::string& after) {
    if (separator.empty()) {
        before.clear();
        after = text;
        return;
    }
    const auto pos = text.find(separator);
    if (pos == std::string::npos) {
        before = text;
        after.clear();
    } else {
        before = text.substr(0, pos);
        after = text.substr(pos + separator.size());
    }
}

std::string textBefore(const std::string& text, const std::string& separator) {
    const auto pos = text.find(separator);
    return pos == std::string::npos ? text : text.substr(0, pos);
}
std::string textFrom(const std::string& text, const std::string& separator) {
    const auto pos = text.find(separator);
    return pos == std::string::npos ? text : text.substr(pos);
}
std::string textBeforeLast(const std::string& text, const std::string& separator) {
    const auto pos = text.rfind(separator);
    return pos == std::string::npos ? text : text.substr(0, pos);
}
std::string textAfterLast(const std::string& text, const std::string& separator) {
    if (separator.empty()) return text;
    const auto pos = text.rfind(separator);
    return pos == std::string::npos ? text : text.substr(pos + separator.size());
}

std::string takeToken(std::string& text, const std::string& separator) {
    const auto pos = separator.empty() ? std::string::npos : text.find(separator);
    if (pos == std::string::npos) {
        std::string token = text;
        text.clear();
        return token;
    }
    std::string token = text.substr(0, pos);
    // Drop the token and exactly one character: the separator's first one.
    std::ptrdiff_t next = static_cast<std::ptrdiff_t>(pos);
    decodeUtf8At(next, text);
    text.erase(0, next < 0 ? text.size() : static_cast<std::size_t>(next));
    return token;
}

std::string takeLastToken(std::string& text, const std::string& separators) {
    const std::ptrdiff_t pos = utf8str::findLastOfUtf8(text, separators, 0);
    if (pos < 0) {
        std::string token = text;
        text.clear();
        return token;
    }
    std::ptrdiff_t next = pos;
    decodeUtf8At(next, text);
    std::string token = next < 0 ? std::string() : text.substr(static_cast<std::size_t>(next));
    text.resize(static_cast<std::size_t>(pos));
    return token;
}

std::string joinAlternatives(const std::vector<std::string>& items) {
    if (items.empty()) return "{ leer! }";
    std::string out = items.front();
    for (std::size_t i = 1; i + 1 < items.size(); ++i) out += ", " + items[i];
    if (items.size() >= 2) out += " oder " + items.back();
    return out;
}

std::string joinSet(const std::set<std::string>& items, const std::string& separator) {
    std::string out;
    for (const auto& item : items) out += item + separator;
    return out;
}

std::string replaceAll(const std::string& text, const std::string& search,
                       const std::string& replacement) {
    if (search.empty()) return text;
    std::string out = text;
    std::size_t p = 0;
    while ((p = out.find(search, p)) != std::string::npos) {
        out.replace(p, search.size(), replacement);
        p += replacement.size();
    }
    return out;
}

std::string eraseAll(const std::string& text, const std::string& part) {
    if (part.empty()) return text;
    std::string out = text;
    std::size_t p;
    while ((p = out.find(part)) != std::string::npos) out.erase(p, part.size());
    return out;
}

std::string eraseCodePoint(const std::string& text, std::uint16_t codePoint) {
    std::string part;
    appendUtf8(part, codePoint);
    return eraseAll(text, part);
}

std::string removeChars(const std::string& text, const std::string& characters) {
    std::string out;
    forEachChar(text, [&](std::uint16_t, std::size_t start, std::size_t end) {
        if (!charInSet(text, start, end, characters)) out.append(text, start, end - start);
    });
    return out;
}

namespace {
template <typename Keep>
std::string keepIf(const std::string& text, Keep keep) {
    std::string out;
    forEachChar(text, [&](std::uint16_t c, std::size_t, std::size_t) {
        if (keep(c)) appendUtf8(out, c);
    });
    return out;
}
bool asciiDigit(std::uint16_t c) { return c >= '0' && c <= '9'; }
bool asciiLetter(std::uint16_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
} // namespace

std::string keepDigits(const std::string& text) { return keepIf(text, asciiDigit); }
std::string keepLettersAndDigits(const std::string& text) {
    return keepIf(text, [](std::uint16_t c) { return asciiDigit(c) || asciiLetter(c); });
}
std::string keepLettersDigitsAndUmlauts(const std::string& text) {
    return keepIf(text, [](std::uint16_t c) {
        return asciiDigit(c) || asciiLetter(c) || c == 0xC4 || c == 0xD6 || c == 0xDC || c == 0xDF ||
               c == 0xE4 || c == 0xF6 || c == 0xFC;
    });
}

int compareIgnoreCase(const std::string& a, const std::string& b) {
    return utf8str::toLowerUtf8(a).compare(utf8str::toLowerUtf8(b));
}

std::string urlEncode(const std::string& text) {
    static const char* const kHex = "0123456789ABCDEF";
    static const std::string kReserved = "$&+,/:;=?@ #%";
    std::string out;
    for (const char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 32 || b >= 128 || kReserved.find(ch) != std::string::npos) {
            out.push_back('%');
            out.push_back(kHex[b >> 4]);
            out.push_back(kHex[b & 0x0F]);
        } else {
            out.push_back(ch);
        }
    }
    return out;
}

std::string urlDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out.push_back(text[i]);
            continue;
        }
        const std::string digits = text.substr(i + 1, 2);
        std::size_t used = 0;
        int value = 0;
        try {
            value = std::stoi(digits, &used, 16);
        } catch (const std::invalid_argument&) {
            // One message whatever the standard library calls it.
            throw std::invalid_argument("invalid stoi argument");
        }
        out.push_back(static_cast<char>(value & 0xFF));
        i += used;
    }
    return out;
}

bool hasByteOrderMark(const char* text) {
    if (text == nullptr) return false;
    static const char* const kMarks[] = {"\xEF\xBB\xBF", "\xFE\xFF",         "\xFF\xFE",
                                         "\xF7\x64\x4C", "\x2B\x2F\x76\x38", "\x2B\x2F\x76\x39",
                                         "\x2B\x2F\x76\x2B", "\x2B\x2F\x76\x2F", "\xDD\x73\x66\x73"};
    for (const char* mark : kMarks)
        if (std::strncmp(text, mark, std::strlen(mark)) == 0) return true;
    return false;
}

bool endsWithOccurrence(const std::string& a, const std::string& b) {
    if (b.size() >= a.size() || b.empty()) return false;
    std::size_t p = 0;
    std::size_t lastEnd = std::string::npos;
    while ((p = a.find(b, p)) != std::string::npos) {
        lastEnd = p + b.size();
        p = lastEnd;
    }
    return lastEnd == a.size();
}

// Each byte is paired with its mirror from the end and both are mixed with
// fixed masks; the first byte of each pair alone gives the original back.
namespace {
constexpr unsigned char kMaskA = 0x5A;
constexpr unsigned char kMaskB = 0xC3;
} // namespace

std::string scrambleText(const std::string& text) {
    std::string out;
    const std::size_t n = text.size();
    out.reserve(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        const auto m = static_cast<unsigned char>(text[n - 1 - i]);
        out.push_back(static_cast<char>(b ^ kMaskA));
        out.push_back(static_cast<char>(m ^ b ^ kMaskB));
    }
    return out;
}

std::string unscrambleText(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        out.push_back(static_cast<char>(static_cast<unsigned char>(text[i]) ^ kMaskA));
    return out;
}

} // namespace tazu::util
