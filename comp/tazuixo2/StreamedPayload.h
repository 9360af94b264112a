#pragma once

#include "ruleruntime/meta/IPayloadBytes.h"

#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace tazu::ixo2 {

// The payload of a block while the query pass is still inside it: the
// pass makes its bytes known as it goes, so that a reader on another
// thread can parse them right behind it.
class StreamedPayload : public morvelrules_48_0::IPayloadBytes {
public:
    explicit StreamedPayload(const char* start) : start(start) {}

    const char* data() const override { return start; }
    std::size_t waitBeyond(std::size_t known) const override;

    // The pass has read this many bytes of the payload; never more than
    // the payload holds.
    void publish(std::size_t count);
    // The payload is complete with this many bytes.
    void finish(std::size_t count);
    // No more bytes will come: the pass ended inside the payload.
    void abort();
    // Whether more bytes were made known than the payload turned out to
    // hold; what was read from them then is not to be used.
    bool overran() const;

private:
    const char* const start;
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::size_t count = 0;
    bool done = false;
    bool overrun = false;
    mutable bool waiting = false;
};

} // namespace tazu::ixo2
