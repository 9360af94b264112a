/*
 * Passes a growing byte count from a producing thread to a waiting reader under one mutex: publish
 * raises it, finish sets the final value, abort ends it as it stands, and waitBeyond sleeps until
 * there is more than its caller knows or the end is reached.
 */
#include "tazuixo2/StreamedPayload.h"

namespace tazu::ixo2 {

std::size_t StreamedPayload::waitBeyond(std::size_t known) const {
    std::unique_lock<std::mutex> lock(mutex);
    while (count <= known && !done) {
        waiting = true;
        changed.wait(lock);
        waiting = false;
    }
    // Getting known back means that nothing more comes. If finish lowered count to 80 while the
    // reader knew 100, the result is 100, so it never goes backwards.
    return count > known ? count : known;
}

void StreamedPayload::publish(std::size_t n) {
    const std::lock_guard<std::mutex> lock(mutex);
    if (done || n <= count)
        return;
    count = n;
    // The pass publishes often; only a reader that waits needs a wake-up.
    if (waiting)
        changed.notify_all();
}

void StreamedPayload::finish(std::size_t n) {
    {
        const std::lock_guard<std::mutex> lock(mutex);
        // Published 100, finished with 80: 20 bytes were announced that do not belong to the
        // payload.
        if (n < count)
            overrun = true;
        count = n;
        done = true;
    }
    changed.notify_all();
}

void StreamedPayload::abort() {
    {
        const std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    changed.notify_all();
}

bool StreamedPayload::overran() const {
    const std::lock_guard<std::mutex> lock(mutex);
    return overrun;
}

} // namespace tazu::ixo2
