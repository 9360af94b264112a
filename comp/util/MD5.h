#ifndef TAZU_UTIL_MD5_H
#define TAZU_UTIL_MD5_H

#include <array>
#include <cstddef>
#include <cstdint>

namespace tazu::digest {

// RFC 1321 message digest. Not for security: it mixes seed material and
// tells long names apart where messages cut them.
class MD5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    MD5();
    virtual ~MD5() = default;

    void update(const void* bytes, std::size_t length);
    // The digest of everything added so far; more bytes may follow.
    Digest final() const;
    Digest digest(const void* bytes, std::size_t offset, std::size_t length);
    int compare(const MD5& other) const;

private:
    void transform(const std::uint8_t block[64]);

    std::uint32_t count_[2] = {0, 0};
    std::uint32_t state_[4];
    std::uint8_t buffer_[64] = {};
    Digest digest_ = {};
};

} // namespace tazu::digest

#endif
