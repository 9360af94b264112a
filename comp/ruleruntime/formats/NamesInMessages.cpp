#include "ruleruntime/formats/NamesInMessages.h"

#include "util/MD5.h"

namespace morvelrules_48_0 {

namespace {

constexpr std::string_view kCutMark = "\xE2\x80\xA6#";  // U+2026, then the digest
// The characters the mark and the digest take of a cut text's bound.
constexpr std::size_t kCutChars = 2 + kDigestHexDigits;

bool continuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The byte offset at which the character after the first maxChars ones
// begins; npos when the text has no more than maxChars characters. A
// text has no more characters than bytes, so a short one is not scanned.
std::size_t cutOffset(std::string_view text, std::size_t maxChars) {
    if (text.size() <= maxChars) return std::string_view::npos;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (continuationByte(text[i])) continue;
        if (chars == maxChars) return i;
        ++chars;
    }
    return std::string_view::npos;
}

void appendDigest(std::string& out, std::string_view whole) {
    static constexpr char kHex[] = "0123456789abcdef";
    tazu::digest::MD5 md5;
    md5.update(whole.data(), whole.size());
    const tazu::digest::MD5::Digest digest = md5.final();
    for (std::size_t i = 0; i < kDigestHexDigits / 2; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 0x0F];
    }
}

// The text as it is when it has no more than maxChars characters; else its
// first maxChars - kCutChars characters, the mark and the digest of the
// whole text, maxChars characters in all.
void appendCut(std::string& out, std::string_view text, std::size_t maxChars) {
    if (cutOffset(text, maxChars) == std::string_view::npos) {
        out += text;
        return;
    }
    out += text.substr(0, cutOffset(text, maxChars - kCutChars));
    out += kCutMark;
    appendDigest(out, text);
}

}  // namespace

std::string cutName(std::string_view name) {
    std::string out;
    appendCut(out, name, kMaxNameChars);
    return out;
}

std::string cutStepNames(std::string_view path) {
    if (path.size() <= kMaxNameChars) return std::string(path);
    std::string steps;
    std::size_t pos = 0;
    while (pos < path.size()) {
        const std::size_t slash = path.find('/', pos);
        const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
        const std::string_view step = path.substr(pos, end - pos);
        const std::size_t index = step.find('[');
        appendCut(steps, step.substr(0, index), kMaxNameChars);
        if (index != std::string_view::npos) steps += step.substr(index);
        if (slash == std::string_view::npos) break;
        steps += '/';
        pos = slash + 1;
    }
    return steps;
}

std::string cutPathNames(std::string_view path) {
    std::string steps = cutStepNames(path);
    if (cutOffset(steps, kMaxPathChars) == std::string_view::npos) return steps;
    std::string out;
    appendCut(out, steps, kMaxPathChars);
    return out;
}

}  // namespace morvelrules_48_0
