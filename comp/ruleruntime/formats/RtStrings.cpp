/*
 * Provides string helpers that split, trim, join, compare and replace, returning new values and
 * leaving their arguments unchanged. They work on single bytes, so a multi-byte UTF-8 character is
 * never treated as one unit. The trimming functions build on trimLeftChars and trimRightChars, and
 * joinChars on joinStrings.
 */
#include "ruleruntime/formats/RtStrings.h"

#include <algorithm>

namespace morvelrules_48_0 {

// The result has at least one piece, and empty pieces are kept: "a;b;" gives "a", "b" and "", and
// an empty text gives one empty piece. joinChars with the same separator restores the text.
std::vector<std::string> RtStrings::splitByChar(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == separator) {
            pieces.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    if (start < text.size()) {
        pieces.push_back(text.substr(start));
    } else {
        // Either the text is empty or it ends with the separator.
        pieces.emplace_back();
    }
    return pieces;
}

bool RtStrings::startsWith(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool RtStrings::endsWith(const std::string& text, const std::string& suffix) {
    // The size test comes first because the subtraction would otherwise wrap around.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool RtStrings::compareAt(const std::string& text, const std::string& other, std::size_t position,
                          std::size_t count) {
    // substr throws for a position beyond the end, so that case is answered here.
    if (text.size() < other.size() || position > text.size()) return false;
    // Equality needs count to cover other exactly: in "abcdef" at 2, "cd" matches with count 2,
    // but count 3 compares "cde" and fails.
    return text.substr(position, count) == other;
}

bool RtStrings::startsWithBlank(const std::string& text) {
    // Only space and tab count as blank here, fewer characters than trimWhitespace removes.
    return !text.empty() && (text.front() == ' ' || text.front() == '\t');
}

bool RtStrings::endsWithBlank(const std::string& text) {
    return !text.empty() && (text.back() == ' ' || text.back() == '\t');
}

std::string RtStrings::trimLeftChars(const std::string& text, const std::string& set) {
    const std::size_t first = text.find_first_not_of(set);
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string RtStrings::trimRightChars(const std::string& text, const std::string& set) {
    const std::size_t last = text.find_last_not_of(set);
    return last == std::string::npos ? text : text.substr(0, last + 1);
}

std::string RtStrings::trimChars(const std::string& text, const std::string& set) {
    // A text made up only of set characters passes the right trim unchanged; the left trim then
    // empties it.
    return trimLeftChars(trimRightChars(text, set), set);
}

std::string RtStrings::trimWhitespace(const std::string& text) { return trimChars(text, " \t\n\v\f\r"); }

std::string RtStrings::joinStrings(const std::vector<std::string>& parts, const std::string& separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Separators go only between parts, so empty parts still show as adjacent separators and
        // an empty list gives "".
        if (i > 0) out += separator;
        out += parts[i];
    }
    return out;
}

std::string RtStrings::joinChars(const std::vector<std::string>& parts, char separator) {
    return joinStrings(parts, std::string(1, separator));
}

std::string RtStrings::stripFirstAndLast(const std::string& text) {
    // Whatever the two outer characters are, they go: "(a)" becomes "a". Shorter texts are handled
    // apart because size() - 2 would wrap around.
    return text.size() < 2 ? std::string() : text.substr(1, text.size() - 2);
}

std::size_t RtStrings::countChar(const std::string& text, char c) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

// The four-letter text "null" counts as empty too, in exactly this lower-case spelling.
bool RtStrings::isNullOrEmpty(const std::string& text) { return text.empty() || text == "null"; }

std::string RtStrings::replaceChars(const std::string& text, const std::vector<char>& chars,
                                    const std::string& replacement) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (std::find(chars.begin(), chars.end(), c) != chars.end()) {
            // The replacement may have any length; an empty one deletes the character.
            out += replacement;
        } else {
            out += c;
        }
    }
    return out;
}

std::string RtStrings::replaceChar(const std::string& text, char a, char b) {
    std::string out = text;
    std::replace(out.begin(), out.end(), a, b);
    return out;
}

std::string RtStrings::toLower(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        // Only ASCII letters change, whatever the locale; the bytes of UTF-8 umlauts stay as they
        // are.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string RtStrings::toUpper(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        // The same ASCII limit as in toLower keeps multi-byte characters intact.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

}  // namespace morvelrules_48_0
