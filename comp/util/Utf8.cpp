/*
 * Decodes, measures, cuts, searches, pads and case-converts UTF-8 texts character by character.
 * Much of the work starts in decodeAll, which repeats decodeUtf8At until the text is used up and
 * keeps the code, byte range and validity of each character; the cutting functions rebuild text
 * from those codes, the searches answer with byte offsets. A byte that cannot be decoded becomes
 * an invalid one-byte entry, and the caller decides what it means: lengthUtf8 falls back to the
 * byte count, changeCase copies it, isInZeichensatz refuses it. Character properties come from
 * kCharTable through lookupChar, whose answer has to pass isInTable before its fields count.
 */
#include "util/Utf8.h"

#include <cstdio>
#include <iostream>
#include <vector>

#include "util/CharTable.h"

namespace tazu::util::utf8str {
namespace {

using Byte = unsigned char;

// The cast matters where char is signed: 0xC3 would be negative there and pass for ASCII in the b
// < 0x80 tests.
Byte at(const std::string& text, std::size_t i) { return static_cast<Byte>(text[i]); }

// Sequence length judged by the first byte alone: 0 for a byte that starts
// no sequence (continuation bytes and the four-byte and longer starts).
int sequenceLength(Byte b) {
    if (b < 0x80) return 1;
    if (b >= 0xC0 && b <= 0xDF) return 2;
    if (b >= 0xE0 && b <= 0xEF) return 3;
    return 0;
}

// One decoded character: its code point and where it starts and ends.
struct Decoded {
    std::uint16_t code;
    std::size_t start;
    std::size_t end;
    // Needed beside code, because kNoChar in code can also be a properly encoded U+FFFF.
    bool valid;
};

// Splits the text into entries that cover it without gaps: each start is the end of the one
// before. The loop ends because decodeUtf8At moves the offset on by at least one byte, even on a
// bad sequence.
std::vector<Decoded> decodeAll(const std::string& text) {
    std::vector<Decoded> out;
    // An entry takes at least one byte, so the byte count is an upper bound and the vector never
    // regrows.
    out.reserve(text.size());
    std::ptrdiff_t offset = 0;
    const auto size = static_cast<std::ptrdiff_t>(text.size());
    while (offset >= 0 && offset < size) {
        const std::size_t start = static_cast<std::size_t>(offset);
        const int expected = sequenceLength(at(text, start));
        const std::uint16_t code = decodeUtf8At(offset, text);
        const std::size_t end = offset < 0 ? text.size() : static_cast<std::size_t>(offset);
        // Tells a real U+FFFF from a failure by the bytes used. EF BF BF uses 3 of 3 expected and
        // is valid; C3 followed by 41 fails after 1 byte where 2 were expected. A stray 80 uses 1
        // and expects 0, and is also invalid through the second test below.
        const bool valid = !(code == kNoChar && static_cast<int>(end - start) != expected);
        out.push_back({code, start, end, valid && expected != 0});
    }
    return out;
}

// Writes from the decoded codes, not from the source bytes, so an undecodable byte comes out as EF
// BF BF, the form of kNoChar. An end past the last character is cut to it, which lets leftUtf8
// pass any n.
std::string encode(const std::vector<Decoded>& chars, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to && i < chars.size(); ++i) appendUtf8(out, chars[i].code);
    return out;
}

// Refuses a set with a bad sequence as a whole, so the codes compared in inSet never include a
// kNoChar that stands for a failure.
bool decodeSet(const std::string& set, std::vector<std::uint16_t>& codes) {
    if (!isValidUtf8(set)) return false;
    for (const auto& d : decodeAll(set)) codes.push_back(d.code);
    return true;
}

// An invalid entry belongs to no set. The searches for a member therefore skip it, while
// findFirstNotOfUtf8 stops at it.
bool inSet(const std::vector<std::uint16_t>& codes, const Decoded& d) {
    if (!d.valid) return false;
    for (const auto c : codes)
        if (c == d.code) return true;
    return false;
}

// Turns a byte offset into an index into chars. An offset inside a character moves on to the next
// one: in "äb" the starts are 0 and 2, so start 1 gives index 1, the "b". An offset past the last
// start gives chars.size(), and the search loops then do not run.
std::size_t startIndex(const std::vector<Decoded>& chars, std::ptrdiff_t start) {
    std::size_t i = 0;
    if (start <= 0) return 0;
    while (i < chars.size() && chars[i].start < static_cast<std::size_t>(start)) ++i;
    return i;
}

} // namespace

// Reads one character and moves offset behind it. At or past the end offset becomes -1; on a bad
// or cut-off sequence it moves on by one byte only, so that the next call can pick up a good
// character right after the bad byte. Both cases return kNoChar.
std::uint16_t decodeUtf8At(std::ptrdiff_t& offset, const std::string& text) {
    if (offset < 0 || static_cast<std::size_t>(offset) >= text.size()) {
        offset = -1;
        return kNoChar;
    }
    const std::size_t o = static_cast<std::size_t>(offset);
    const Byte b = at(text, o);
    if (b < 0x80) {
        offset = static_cast<std::ptrdiff_t>(o + 1);
        return b;
    }
    const int length = sequenceLength(b);
    if (length == 0 || o + static_cast<std::size_t>(length) > text.size()) {
        offset = static_cast<std::ptrdiff_t>(o + 1);
        return kNoChar;
    }
    // The first byte carries 5 payload bits in a two-byte sequence and 4 in a three-byte one; each
    // continuation byte adds 6. For E2 82 AC the value goes 2, then 2 * 64 + 2 = 130, then 130 *
    // 64 + 44 = 8364, which is U+20AC.
    std::uint32_t value = (length == 2) ? (b & 0x1Fu) : (b & 0x0Fu);
    for (int i = 1; i < length; ++i) {
        const Byte c = at(text, o + static_cast<std::size_t>(i));
        if (c < 0x80 || c > 0xBF) {
            offset = static_cast<std::ptrdiff_t>(o + 1);
            return kNoChar;
        }
        value = value * 64 + (c & 0x3Fu);
    }
    offset = static_cast<std::ptrdiff_t>(o + static_cast<std::size_t>(length));
    // Nothing is lost here: three bytes give at most 4 + 6 + 6 = 16 bits.
    return static_cast<std::uint16_t>(value);
}

// Picks the shortest form for the code point: U+00E4 becomes C3 A4, U+20AC becomes E2 82 AC.
// Sixteen bits never need a fourth byte.
void appendUtf8(std::string& out, std::uint16_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

void writeUtf8(std::ostream& out, std::uint16_t cp) {
    std::string bytes;
    appendUtf8(bytes, cp);
    out << bytes;
}

// Steps by the first byte alone and does not look at the continuation bytes. A byte that starts no
// sequence counts as one character. The result may equal text.size(), and the next call then
// answers -1.
std::ptrdiff_t nextCharOffset(std::ptrdiff_t offset, const std::string& text) {
    if (offset < 0 || static_cast<std::size_t>(offset) + 1 > text.size()) return -1;
    int length = sequenceLength(at(text, static_cast<std::size_t>(offset)));
    if (length == 0) length = 1;
    const std::size_t next = static_cast<std::size_t>(offset) + static_cast<std::size_t>(length);
    // A sequence cut off by the end of the text ends there: an offset past
    // the text would send the caller's next read out of range.
    return static_cast<std::ptrdiff_t>(next > text.size() ? text.size() : next);
}

std::ptrdiff_t prevCharOffset(std::ptrdiff_t offset, const std::string& text) {
    const auto size = static_cast<std::ptrdiff_t>(text.size());
    // Both -1 and an offset past the text mean "start from the end", so a backward walk can begin
    // without knowing the size.
    if (offset == -1 || offset > size) offset = size;
    if (offset <= 0 || text.empty()) return -1;
    // Looks back for a start byte whose length reaches exactly to offset. In 61 C3 A4, offset 3
    // finds C3 two bytes back and gives 1; from there 0 follows, then -1.
    if (offset >= 2 && sequenceLength(at(text, static_cast<std::size_t>(offset - 2))) == 2 &&
        at(text, static_cast<std::size_t>(offset - 1)) >= 0x80)
        return offset - 2;
    if (offset >= 3 && sequenceLength(at(text, static_cast<std::size_t>(offset - 3))) == 3)
        return offset - 3;
    return offset - 1;
}

// One undecodable byte switches the whole answer to bytes: "ä" alone counts 1, "ä" followed by a
// stray 80 counts 3.
std::size_t lengthUtf8(const std::string& text) {
    std::size_t count = 0;
    for (const auto& d : decodeAll(text)) {
        if (!d.valid) return text.size();
        ++count;
    }
    return count;
}

bool isValidUtf8(const std::string& text) {
    std::ptrdiff_t position = 0;
    return isValidUtf8(text, position);
}

// On failure position names the byte that broke the text: a byte that cannot start a sequence, the
// byte found in place of a continuation (2 for 61 C3 41), or the last byte when the text ends too
// early. On success it is also the last byte, or -1 for an empty text, so only the return value
// tells the two apart.
bool isValidUtf8(const std::string& text, std::ptrdiff_t& position) {
    std::size_t i = 0;
    while (i < text.size()) {
        const int length = sequenceLength(at(text, i));
        if (length == 0) {
            position = static_cast<std::ptrdiff_t>(i);
            return false;
        }
        for (int k = 1; k < length; ++k) {
            const std::size_t j = i + static_cast<std::size_t>(k);
            if (j >= text.size()) {
                position = static_cast<std::ptrdiff_t>(text.size() - 1);
                return false;
            }
            const Byte c = at(text, j);
            if (c < 0x80 || c > 0xBF) {
                position = static_cast<std::ptrdiff_t>(j);
                return false;
            }
        }
        i += static_cast<std::size_t>(length);
    }
    position = static_cast<std::ptrdiff_t>(text.size()) - 1;
    return true;
}

std::string leftUtf8(const std::string& text, std::size_t n) {
    const auto chars = decodeAll(text);
    return encode(chars, 0, n);
}

std::string rightUtf8(const std::string& text, std::size_t n) {
    if (n == 0) return std::string();
    // Returns the source bytes untouched, without the detour through encode.
    if (n >= lengthUtf8(text)) return text;
    const auto chars = decodeAll(text);
    // Still needed after the test above: for a text with bad bytes lengthUtf8 gives bytes, which
    // can exceed the number of entries, and chars.size() - n would wrap below zero.
    if (n >= chars.size()) return encode(chars, 0, chars.size());
    return encode(chars, chars.size() - n, chars.size());
}

std::string dropLeftUtf8(const std::string& text, std::size_t n) {
    const auto chars = decodeAll(text);
    if (n >= chars.size()) return std::string();
    return encode(chars, n, chars.size());
}

std::string dropRightUtf8(const std::string& text, std::size_t n) {
    const auto chars = decodeAll(text);
    if (n >= chars.size()) return std::string();
    return encode(chars, 0, chars.size() - n);
}

std::string takeLeftUtf8(std::string& text, std::size_t n) {
    // Both pieces are cut before text is assigned, because text is the source of both.
    std::string part = leftUtf8(text, n);
    std::string rest = dropLeftUtf8(text, n);
    text = (rest == part) ? std::string() : rest;
    return part;
}

std::string takeRightUtf8(std::string& text, std::size_t n) {
    std::string part = rightUtf8(text, n);
    std::string rest = dropRightUtf8(text, n);
    text = (rest == part) ? std::string() : rest;
    return part;
}

std::ptrdiff_t findFirstOfUtf8(const std::string& text, const std::string& set, std::ptrdiff_t start) {
    std::vector<std::uint16_t> codes;
    if (!decodeSet(set, codes) || codes.empty()) return -1;
    const auto chars = decodeAll(text);
    for (std::size_t i = startIndex(chars, start); i < chars.size(); ++i)
        if (inSet(codes, chars[i])) return static_cast<std::ptrdiff_t>(chars[i].start);
    return -1;
}

std::ptrdiff_t findFirstNotOfUtf8(const std::string& text, const std::string& set, std::ptrdiff_t start) {
    std::vector<std::uint16_t> codes;
    if (!decodeSet(set, codes)) return -1;
    if (start >= static_cast<std::ptrdiff_t>(text.size())) return -1;
    if (codes.empty()) return 0;
    const auto chars = decodeAll(text);
    for (std::size_t i = startIndex(chars, start); i < chars.size(); ++i)
        if (!inSet(codes, chars[i])) return static_cast<std::ptrdiff_t>(chars[i].start);
    return -1;
}

// start is the lower bound of the search, not the point to search back from: the loop runs forward
// to the end and keeps the latest match.
std::ptrdiff_t findLastOfUtf8(const std::string& text, const std::string& set, std::ptrdiff_t start) {
    std::vector<std::uint16_t> codes;
    if (!decodeSet(set, codes)) return -1;
    if (codes.empty()) return 0;
    const auto chars = decodeAll(text);
    std::ptrdiff_t found = -1;
    for (std::size_t i = startIndex(chars, start); i < chars.size(); ++i)
        if (inSet(codes, chars[i])) found = static_cast<std::ptrdiff_t>(chars[i].start);
    // A match at offset 0 is answered as "none", which callers rely on
    // (takeLastToken takes such a text whole).
    return found == 0 ? -1 : found;
}

std::ptrdiff_t findLastNotOfUtf8(const std::string& text, const std::string& set, std::ptrdiff_t start) {
    std::vector<std::uint16_t> codes;
    if (!decodeSet(set, codes)) return -1;
    // With nothing excluded the last character itself is the answer, or -1 for an empty text.
    if (codes.empty()) return prevCharOffset(-1, text);
    const auto chars = decodeAll(text);
    std::ptrdiff_t found = -1;
    // Unlike findFirstNotOfUtf8, a single bad byte anywhere, even before start, makes the answer
    // -1.
    for (const auto& d : chars)
        if (!d.valid) return -1;
    for (std::size_t i = startIndex(chars, start); i < chars.size(); ++i)
        if (!inSet(codes, chars[i])) found = static_cast<std::ptrdiff_t>(chars[i].start);
    return found;
}

// The match must lie wholly within the first n characters: "cd" is not found in "abcd" for n = 3,
// as only "abc" is searched. An empty part is found at 0 even in an empty text.
std::ptrdiff_t findInLeft(const std::string& text, const std::string& part, std::size_t n) {
    if (part.empty()) return 0;
    if (text.empty() || n == 0) return -1;
    const auto pos = leftUtf8(text, n).find(part);
    return pos == std::string::npos ? -1 : static_cast<std::ptrdiff_t>(pos);
}

std::ptrdiff_t findFirstOutsideStrictSet(const std::string& text, bool allowLineEnds) {
    for (const auto& d : decodeAll(text)) {
        if (allowLineEnds && (d.code == 0x09 || d.code == 0x0A || d.code == 0x0D)) continue;
        const CharInfo& info = lookupChar(d.code);
        // The answer is the offset just behind the refused character, not its start: for a refused
        // character at bytes 4 and 5 it is 6.
        if (!d.valid || !isInTable(info) || !info.strict || d.code > 0x20AC)
            return static_cast<std::ptrdiff_t>(d.end);
    }
    return -1;
}

namespace {

// Converts one character at a time through the table's otherCase. The result can be longer or
// shorter than the text, since U+01F0 and the pair of "J" and caron are turned into each other.
std::string changeCase(const std::string& text, bool upper) {
    std::string out;
    out.reserve(text.size());
    std::uint16_t previous = kNoChar;
    for (const auto& d : decodeAll(text)) {
        if (!d.valid) {
            // A byte that starts no valid sequence is carried over as it is.
            out.append(text, d.start, d.end - d.start);
            previous = kNoChar;
            continue;
        }
        std::uint16_t c = d.code;
        if (upper && c == 0x01F0) {
            // No precomposed capital exists: "J" and the combining caron.
            out.push_back('J');
            appendUtf8(out, 0x030C);
            previous = c;
            continue;
        }
        // Reverses the split made above: the "j" already written is taken back and replaced by
        // U+01F0. previous holds the source character, hence the test for both "J" and "j", while
        // out.back() confirms what was really written.
        if (!upper && c == 0x030C && (previous == 'J' || previous == 'j') && !out.empty() &&
            out.back() == 'j') {
            out.pop_back();
            appendUtf8(out, 0x01F0);
            previous = 0x01F0;
            continue;
        }
        if (c <= 0x20AC) {
            const CharInfo& info = lookupChar(c);
            // An otherCase of 0 means there is no counterpart, and the character stays as it is.
            if (isInTable(info) && info.otherCase != 0 && info.detailedClass == (upper ? 7 : 6))
                c = info.otherCase;
        }
        appendUtf8(out, c);
        previous = d.code;
    }
    return out;
}

} // namespace

std::string toLowerUtf8(const std::string& text) { return changeCase(text, false); }
std::string toUpperUtf8(const std::string& text) { return changeCase(text, true); }

// Codes below kDirectSlots are their own index. The rest are searched in order, and the early
// break relies on rows sorted by rising code. A miss returns the row at kEndMark, never a null
// reference.
const CharInfo& lookupChar(std::uint16_t cp) {
    if (cp < kDirectSlots) return kCharTable[cp];
    for (std::size_t i = kDirectSlots; i < kEndMark; ++i) {
        if (kCharTable[i].code == cp) return kCharTable[i];
        if (kCharTable[i].code > cp) break;
    }
    return kCharTable[kEndMark];
}

bool isInTable(const CharInfo& info) { return info.code != kNoChar; }

bool isInZeichensatz(const std::string& text, bool strict) {
    std::ptrdiff_t position = -1;
    return isInZeichensatz(text, strict, position);
}

// position is -1 on success, otherwise the start of the first refused character. In the wider set
// the two combining marks are judged by the letter before them, so a mark at the start of a text
// is refused.
bool isInZeichensatz(const std::string& text, bool strict, std::ptrdiff_t& position) {
    position = -1;
    std::uint16_t previous = kNoChar;
    for (const auto& d : decodeAll(text)) {
        bool permitted = false;
        std::uint16_t nowPrevious = d.code;
        if (!d.valid) {
            permitted = false;
        } else if (strict) {
            const CharInfo& info = lookupChar(d.code);
            permitted = d.code <= 0x20AC && isInTable(info) && info.strict;
        } else if (d.code == 0x0302) {
            permitted = previous == 'D' || previous == 'L' || previous == 'M' || previous == 'N' ||
                        previous == 'd' || previous == 'l' || previous == 'm' || previous == 'n';
            // Keeping the letter means a second mark in a row is judged by the same letter as the
            // first.
            nowPrevious = previous; // the base letter counts again
        } else if (d.code == 0x030C) {
            permitted = previous == 'J';
            nowPrevious = previous;
        } else {
            permitted = isInTable(lookupChar(d.code));
        }
        if (!permitted) {
            position = static_cast<std::ptrdiff_t>(d.start);
            return false;
        }
        previous = nowPrevious;
    }
    return true;
}

void dumpCharTable() {
    for (std::uint32_t cp = 0; cp <= 0x20AC; ++cp) {
        const CharInfo& info = lookupChar(static_cast<std::uint16_t>(cp));
        // The subtraction works because lookupChar returns a reference into kCharTable itself, not
        // a copy.
        const unsigned index = isInTable(info) ? static_cast<unsigned>(&info - kCharTable) : 0xffffu;
        std::printf("%04x, ", index);
        if (cp % 16 == 15) std::printf("\n");
    }
    // The last row stops at 0x20AC, after 13 entries, so the loop has not ended it.
    std::printf("\n");
}

} // namespace tazu::util::utf8str

namespace tazu::util {

// Counts characters, not bytes: "ä" padded to 3 gets two fill characters. A text already at or
// over the width is returned whole, never cut.
std::string padLeft(const std::string& text, std::size_t width, std::uint16_t fill) {
    const std::size_t length = utf8str::lengthUtf8(text);
    std::string out;
    for (std::size_t i = length; i < width; ++i) utf8str::appendUtf8(out, fill);
    return out + text;
}

std::string padRight(const std::string& text, std::size_t width, std::uint16_t fill) {
    std::string out = text;
    for (std::size_t i = utf8str::lengthUtf8(text); i < width; ++i) utf8str::appendUtf8(out, fill);
    return out;
}

} // namespace tazu::util
