#ifndef MORVELRULES_META_IPAYLOADBYTES_H
#define MORVELRULES_META_IPAYLOADBYTES_H

#include <cstddef>

namespace morvelrules_48_0 {

// The bytes of one payload, which may still be arriving while the payload
// is read: another thread makes them known piece by piece, front to back.
// The bytes once known stay in place and unchanged.
class IPayloadBytes {
public:
    virtual ~IPayloadBytes() = default;
    // The first byte; valid for as many bytes as are known.
    virtual const char* data() const = 0;
    // Waits until more than `known` bytes are known, or until no more will
    // come, and answers how many are known then. An answer equal to `known`
    // means the end: all bytes, or as many as there will ever be.
    virtual std::size_t waitBeyond(std::size_t known) const = 0;
};

}  // namespace morvelrules_48_0

#endif
