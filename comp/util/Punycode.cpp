#include "util/Punycode.h"

#include <cstdint>
#include <limits>

#include "util/StringUtils.h"
#include "util/Utf8.h"

namespace tazu::util::utf8str {
namespace {

constexpr std::uint32_t kBase = 36, kTmin = 1, kTmax = 26, kSkew = 38, kDamp = 700;
constexpr std::uint32_t kInitialBias = 72, kInitialN = 128;
constexpr std::uint32_t kMax = std::numeric_limits<std::uint32_t>::max();
// Characters are 16-bit in this library; anything beyond would have to be
// cut and turn into a different character, so it is refused.
constexpr std::uint32_t kLastCodePoint = 0xFFFF;

std::uint32_t adapt(std::uint32_t delta, std::uint32_t points, bool first) {
    delta = first ? delta / kDamp : delta / 2;
    delta += delta / points;
    std::uint32_t k = 0;
    while (delta > ((kBase - kTmin) * kTmax) / 2) {
        delta /= kBase - kTmin;
        k += kBase;
    }
    return k + (kBase - kTmin + 1) * delta / (delta + kSkew);
}

char encodeDigit(std::uint32_t d) { return static_cast<char>(d < 26 ? 'a' + d : '0' + (d - 26)); }

std::uint32_t decodeDigit(char c) {
    if (c >= '0' && c <= '9') return static_cast<std::uint32_t>(c - '0') + 26;
    if (c >= 'A' && c <= 'Z') return static_cast<std::uint32_t>(c - 'A');
    if (c >= 'a' && c <= 'z') return static_cast<std::uint32_t>(c - 'a');
    return kBase;
}

std::uint32_t threshold(std::uint32_t k, std::uint32_t bias) {
    if (k <= bias) return kTmin;
    if (k >= bias + kTmax) return kTmax;
    return k - bias;
}

template <typename F>
bool convertDomain(const std::string& input, std::string& output, F convertLabel) {
    const auto at = input.rfind('@');
    std::string domain = input;
    output.clear();
    if (at != std::string::npos) {
        output = input.substr(0, at + 1);
        domain = input.substr(at + 1);
    }
    const auto labels = split(domain, ".");
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (i > 0) output.push_back('.');
        output += convertLabel(labels[i]);
    }
    return true;
}

} // namespace

std::string punycodeEncode(const std::vector<std::uint32_t>& input) {
    std::string output;
    for (const auto c : input) {
        if (c > kLastCodePoint)
            throw PunycodeException("Punycode encoding: Code point outside the Basic Multilingual Plane");
        if (c < 0x80) output.push_back(static_cast<char>(c));
    }
    const auto basic = static_cast<std::uint32_t>(output.size());
    std::uint32_t handled = basic;
    if (basic > 0) output.push_back('-');
    std::uint32_t n = kInitialN, delta = 0, bias = kInitialBias;
    while (handled < input.size()) {
        std::uint32_t m = kMax;
        for (const auto c : input)
            if (c >= n && c < m) m = c;
        if (m - n > (kMax - delta) / (handled + 1)) throw PunycodeException("Punycode encoding: Overflow");
        delta += (m - n) * (handled + 1);
        n = m;
        for (const auto c : input) {
            if (c < n && ++delta == 0) throw PunycodeException("Punycode encoding: Overflow");
            if (c == n) {
                std::uint32_t q = delta;
                for (std::uint32_t k = kBase;; k += kBase) {
                    const std::uint32_t t = threshold(k, bias);
                    if (q < t) break;
                    output.push_back(encodeDigit(t + (q - t) % (kBase - t)));
                    q = (q - t) / (kBase - t);
                }
                output.push_back(encodeDigit(q));
                bias = adapt(delta, handled + 1, handled == basic);
                delta = 0;
                ++handled;
            }
        }
        ++delta;
        ++n;
    }
    return output;
}

std::vector<std::uint32_t> punycodeDecode(const std::string& input) {
    std::vector<std::uint32_t> output;
    const auto delimiter = input.rfind('-');
    std::size_t in = 0;
    if (delimiter != std::string::npos) {
        for (std::size_t j = 0; j < delimiter; ++j) {
            const auto c = static_cast<unsigned char>(input[j]);
            if (c >= 0x80) throw PunycodeException("Punycode decoding: Non-basic code points in source string");
            output.push_back(c);
        }
        in = delimiter + 1;
    }
    std::uint32_t n = kInitialN, i = 0, bias = kInitialBias;
    while (in < input.size()) {
        const std::uint32_t oldi = i;
        std::uint32_t w = 1;
        for (std::uint32_t k = kBase;; k += kBase) {
            if (in >= input.size()) throw PunycodeException("Punycode decoding: Invalid source string");
            const std::uint32_t digit = decodeDigit(input[in++]);
            if (digit >= kBase) throw PunycodeException("Punycode decoding: Invalid source string");
            if (digit > (kMax - i) / w) throw PunycodeException("Punycode decoding: Overflow");
            i += digit * w;
            const std::uint32_t t = threshold(k, bias);
            if (digit < t) break;
            if (w > kMax / (kBase - t)) throw PunycodeException("Punycode decoding: Overflow");
            w *= kBase - t;
            if (k > kMax - kBase) throw PunycodeException("Punycode decoding: Overflow");
        }
        const auto points = static_cast<std::uint32_t>(output.size() + 1);
        bias = adapt(i - oldi, points, oldi == 0);
        if (i / points > kMax - n) throw PunycodeException("Punycode decoding: Overflow");
        n += i / points;
        i %= points;
        if (n > kLastCodePoint)
            throw PunycodeException("Punycode decoding: Code point outside the Basic Multilingual Plane");
        output.insert(output.begin() + i, n);
        ++i;
    }
    return output;
}

std::string toAsciiLabel(const std::string& label) {
    bool ascii = true;
    for (const char c : label)
        if (static_cast<unsigned char>(c) >= 0x80) ascii = false;
    if (ascii) return label;
    const std::string lower = toLowerUtf8(label);
    std::vector<std::uint32_t> codes;
    std::ptrdiff_t offset = 0;
    while (offset >= 0 && static_cast<std::size_t>(offset) < lower.size()) codes.push_back(decodeUtf8At(offset, lower));
    return "xn--" + punycodeEncode(codes);
}

std::string toUnicodeLabel(const std::string& label) {
    if (!startsWith(label, "xn--")) return label;
    std::string out;
    for (const auto c : punycodeDecode(label.substr(4))) appendUtf8(out, static_cast<std::uint16_t>(c));
    return out;
}

bool domainToAscii(const std::string& input, std::string& output) {
    if (!isValidUtf8(input)) {
        output.clear();
        return false;
    }
    try {
        return convertDomain(input, output, toAsciiLabel);
    } catch (const PunycodeException&) {
        output.clear();
        return false;
    }
}

bool domainToUnicode(const std::string& input, std::string& output) {
    try {
        std::string converted;
        convertDomain(input, converted, toUnicodeLabel);
        if (!isValidUtf8(converted)) {
            output = input;
            return false;
        }
        output = converted;
        return true;
    } catch (const PunycodeException&) {
        output = input;
        return false;
    }
}

} // namespace tazu::util::utf8str
