/*
 * Passes progress reports on to a sink, if one was given, and keeps an atomic count of the objects
 * alive across all contexts.
 */
#include "tazuapi/ProgressObject.h"

#include <atomic>
#include <utility>

namespace tazu::host {

namespace {
std::atomic<int> live{0};
}

ProgressObject::ProgressObject(ProgressSink sink) : sink_(std::move(sink)) {
    ++live;
}

ProgressObject::~ProgressObject() {
    --live;
}

void ProgressObject::report(int phase, int done, int total) {
    if (sink_)
        sink_(phase, done, total);
}

int ProgressObject::liveCount() {
    return live.load();
}

} // namespace tazu::host
