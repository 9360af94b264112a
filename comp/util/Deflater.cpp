/*
 * Produces a gzip stream through zlib, one caller-supplied output buffer per step, with state_
 * steering each step. A caller sets input, calls finish() once nothing more will follow, then
 * repeats deflate() until getState() gives DEFLATER_FINISHED; compressedSize() runs this sequence
 * and keeps only the byte count. setInput() puts the state back to input pending, so finish() has
 * to come after it.
 */
#include "util/Deflater.h"

#include <zlib.h>

#include <climits>
#include <new>
#include <stdexcept>

namespace tazu::common::zip {

using tazu::exception::ZLibException;

struct Deflater::Stream {
    z_stream z{};
    // Set only after deflateInit2 succeeds, so the destructor never calls deflateEnd on a stream
    // that was not set up.
    bool initialised = false;
    // zlib counts input in 32 bits; larger inputs are fed in slices.
    const Bytef* pending = nullptr;
    std::size_t pendingLength = 0;

    ~Stream() {
        if (initialised) deflateEnd(&z);
    }
    void refill() {
        // Input zlib has not read yet stays in place, since overwriting next_in would lose it.
        if (z.avail_in != 0 || pendingLength == 0) return;
        const std::size_t slice = pendingLength > UINT_MAX ? UINT_MAX : pendingLength;
        z.next_in = const_cast<Bytef*>(pending);
        z.avail_in = static_cast<uInt>(slice);
        pending += slice;
        pendingLength -= slice;
    }
    bool inputLeft() const { return z.avail_in != 0 || pendingLength != 0; }
};

namespace {
std::string messageOf(const z_stream& z) { return z.msg ? std::string(z.msg) : std::string(); }
} // namespace

Deflater::Deflater(int level) : level_(level), stream_(std::make_unique<Stream>()) {
    // 15 is the largest window (32 KB); adding 16 makes zlib write a gzip header and trailer
    // instead of its own.
    const int rc = deflateInit2(&stream_->z, level_, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    if (rc == Z_MEM_ERROR) throw std::bad_alloc();
    if (rc != Z_OK) throw ZLibException(rc, messageOf(stream_->z));
    stream_->initialised = true;
}

Deflater::~Deflater() = default;

void Deflater::setInput(const void* data, std::size_t offset, std::size_t length) {
    // The bytes are not copied, so the caller's buffer must stay valid until deflate() has
    // consumed it.
    stream_->pending = static_cast<const Bytef*>(data) + offset;
    stream_->pendingLength = length;
    stream_->z.avail_in = 0;
    stream_->refill();
    state_ = DEFLATER_INPUT_PENDING;
}

void Deflater::finish() { state_ = DEFLATER_FINISHING; }

std::size_t Deflater::deflate(void* buffer, std::size_t offset, std::size_t capacity) {
    if (state_ == DEFLATER_FINISHED)
        throw std::runtime_error(
            "Aufruf von Deflate nicht möglich, wenn Deflater in Status DEFLATER_FINISHED");
    z_stream& z = stream_->z;
    stream_->refill();
    const std::size_t room = capacity > UINT_MAX ? UINT_MAX : capacity;
    z.next_out = static_cast<Bytef*>(buffer) + offset;
    z.avail_out = static_cast<uInt>(room);
    const int flush = (state_ == DEFLATER_FINISHING) ? Z_FINISH : Z_NO_FLUSH;
    const int rc = ::deflate(&z, flush);
    // zlib lowers avail_out by what it writes: 32768 offered and 32000 left means 768 bytes.
    const std::size_t written = room - z.avail_out;
    switch (rc) {
    case Z_STREAM_END:
        if (state_ == DEFLATER_FINISHING) state_ = DEFLATER_FINISHED;
        return written;
    case Z_OK:
        return written;
    // zlib could make no progress, which is not fatal: the stream stays usable and a later call
    // can go on.
    case Z_BUF_ERROR:
        if (written == 0 && !stream_->inputLeft()) state_ = DEFLATER_NEEDS_INPUT;
        return written;
    case Z_MEM_ERROR:
        throw std::bad_alloc();
    default:
        throw ZLibException(rc, messageOf(z));
    }
}

std::uint64_t Deflater::bound(std::uint64_t length) const {
    return deflateBound(&stream_->z, static_cast<uLong>(length));
}

std::uint64_t compressedSize(const void* data, std::size_t length, int level) {
    Deflater deflater(level);
    deflater.setInput(data, 0, length);
    deflater.finish();
    unsigned char buffer[32768];
    std::uint64_t total = 0;
    while (deflater.getState() != Deflater::DEFLATER_FINISHED)
        total += deflater.deflate(buffer, 0, sizeof buffer);
    return total;
}

} // namespace tazu::common::zip
