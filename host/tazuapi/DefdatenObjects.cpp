// The two small objects that Defdaten hands out, with their counters.
#include "tazuapi/DefdatenFormatierung.h"
#include "tazuapi/DefdatenPruefziffernverfahren.h"

#include <atomic>
#include <utility>

namespace tazu::host {

namespace {
// Atomic, so that objects may be made and deleted on different threads without losing a count.
// Each class has its own counter.
std::atomic<long> liveFormatierung{0};
std::atomic<long> liveVerfahren{0};
} // namespace

// Counted in the body, once the layout is in place, to match the decrement in the destructor.
DefdatenFormatierung::DefdatenFormatierung(LandLayout layout) : layout_(std::move(layout)) {
    ++liveFormatierung;
}

DefdatenFormatierung::~DefdatenFormatierung() {
    --liveFormatierung;
}

long DefdatenFormatierung::liveCount() {
    return liveFormatierung.load();
}

DefdatenPruefziffernverfahren::DefdatenPruefziffernverfahren(MethodRecord method) : method_(std::move(method)) {
    ++liveVerfahren;
}

DefdatenPruefziffernverfahren::~DefdatenPruefziffernverfahren() {
    --liveVerfahren;
}

// A snapshot: other threads may change the count right after.
long DefdatenPruefziffernverfahren::liveCount() {
    return liveVerfahren.load();
}

} // namespace tazu::host
