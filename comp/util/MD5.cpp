/*
 * Computes a 16-byte MD5 digest incrementally: update() passes each full 64-byte block to
 * transform(), which folds it into the four words of state_, and keeps the remainder in buffer_.
 * count_ holds the message length in bits, low word first, and so also gives the fill level of
 * buffer_. final() pads a copy, which lets the object take more bytes afterwards; digest() and
 * compare() build on it.
 */
#include "util/MD5.h"

#include <cmath>
#include <cstring>

namespace tazu::digest {
namespace {

// The sine-derived constants of RFC 1321, section 3.4.
struct Constants {
    // t[0], for example, is the integer part of |sin(1)| times 2^32, with the angle in radians.
    std::uint32_t t[64];
    Constants() {
        for (int i = 0; i < 64; ++i)
            t[i] = static_cast<std::uint32_t>(std::floor(std::fabs(std::sin(i + 1.0)) * 4294967296.0));
    }
};
const Constants& constants() {
    static const Constants c;
    return c;
}

constexpr int kShift[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                            5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                            4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                            6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

// c must lie in 1 to 31, as a shift by 32 would be undefined; kShift holds 4 to 23.
std::uint32_t rotl(std::uint32_t x, int c) { return (x << c) | (x >> (32 - c)); }

} // namespace

MD5::MD5() : state_{0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u} {}

void MD5::transform(const std::uint8_t block[64]) {
    std::uint32_t m[16];
    // Words are assembled low byte first by shifts, so the host's byte order does not matter:
    // bytes 01 02 00 00 give 0x0201.
    for (int i = 0; i < 16; ++i)
        m[i] = static_cast<std::uint32_t>(block[4 * i]) | (static_cast<std::uint32_t>(block[4 * i + 1]) << 8) |
               (static_cast<std::uint32_t>(block[4 * i + 2]) << 16) |
               (static_cast<std::uint32_t>(block[4 * i + 3]) << 24);
    std::uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
    const auto& t = constants().t;
    for (int i = 0; i < 64; ++i) {
        std::uint32_t f;
        // g picks the message word: the second round starts with 1, 6, 11, the third with 5, 8,
        // 11, the fourth with 0, 7, 14.
        int g;
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (d & b) | (~d & c);
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        const std::uint32_t next = b + rotl(a + f + t[i] + m[g], kShift[i]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    state_[0] += a;
    state_[1] += b;
    state_[2] += c;
    state_[3] += d;
}

void MD5::update(const void* bytes, std::size_t length) {
    const auto* in = static_cast<const std::uint8_t*>(bytes);
    // Taken before count_ grows: bits divided by 8, modulo 64, is the number of bytes already
    // waiting in buffer_.
    std::size_t index = (count_[0] >> 3) & 0x3F;
    const std::uint64_t bits = (static_cast<std::uint64_t>(count_[1]) << 32 | count_[0]) +
                               (static_cast<std::uint64_t>(length) << 3);
    count_[0] = static_cast<std::uint32_t>(bits);
    count_[1] = static_cast<std::uint32_t>(bits >> 32);
    std::size_t i = 0;
    const std::size_t partLength = 64 - index;
    if (length >= partLength) {
        std::memcpy(buffer_ + index, in, partLength);
        transform(buffer_);
        for (i = partLength; i + 63 < length; i += 64) transform(in + i);
        index = 0;
    }
    if (length > i) std::memcpy(buffer_ + index, in + i, length - i);
}

MD5::Digest MD5::final() const {
    MD5 copy(*this);
    std::uint8_t bits[8];
    for (int i = 0; i < 4; ++i) {
        bits[i] = static_cast<std::uint8_t>(count_[0] >> (8 * i));
        bits[i + 4] = static_cast<std::uint8_t>(count_[1] >> (8 * i));
    }
    const std::size_t index = (count_[0] >> 3) & 0x3F;
    // The last 8 bytes of a block are for the length. Index 55 needs 1 byte of padding; index 56
    // has no room left and takes 64, so the length ends the next block.
    const std::size_t padLength = index < 56 ? 56 - index : 120 - index;
    std::uint8_t padding[64] = {0x80};
    copy.update(padding, padLength);
    copy.update(bits, 8);
    Digest out{};
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 4; ++k) out[4 * i + k] = static_cast<std::uint8_t>(copy.state_[i] >> (8 * k));
    return out;
}

MD5::Digest MD5::digest(const void* bytes, std::size_t offset, std::size_t length) {
    // Earlier input still counts: a second call gives the digest of both pieces together.
    update(static_cast<const std::uint8_t*>(bytes) + offset, length);
    digest_ = final();
    return digest_;
}

int MD5::compare(const MD5& other) const {
    const Digest a = final();
    const Digest b = other.final();
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] < b[i]) return -1;
        if (a[i] > b[i]) return 1;
    }
    return 0;
}

} // namespace tazu::digest
