#ifndef TAZU_UTIL_DEFLATER_H
#define TAZU_UTIL_DEFLATER_H

#include <cstddef>
#include <cstdint>
#include <memory>

#include "util/ZLibException.h"

namespace tazu::common::zip {

// gzip compression one output buffer at a time, so a caller can learn the
// compressed size of data without keeping the compressed bytes.
class Deflater {
public:
    enum State : std::int32_t {
        DEFLATER_INPUT_PENDING = 0,
        DEFLATER_NEEDS_INPUT = 1,
        DEFLATER_FINISHING = 2,
        DEFLATER_FINISHED = 3
    };

    explicit Deflater(int level = -1);
    virtual ~Deflater();
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    void setInput(const void* data, std::size_t offset, std::size_t length);
    void finish();
    State getState() const { return state_; }
    std::size_t deflate(void* buffer, std::size_t offset, std::size_t capacity);
    // The most bytes the complete gzip stream of length input bytes can
    // take when the whole input is set before the first step and finish()
    // is called before it (zlib's deflateBound for this stream's settings).
    std::uint64_t bound(std::uint64_t length) const;

private:
    struct Stream;
    int level_;
    std::unique_ptr<Stream> stream_;
    State state_ = DEFLATER_NEEDS_INPUT;
};

// The size of the complete gzip stream of the data at the given level.
std::uint64_t compressedSize(const void* data, std::size_t length, int level = 9);

} // namespace tazu::common::zip

#endif
