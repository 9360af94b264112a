/*
 * Counts entries alive across all collectors; the atomic allows changes from several threads.
 */
#include "tazuapi/ResultEntry.h"

#include <atomic>

namespace tazu::host {

namespace {
std::atomic<long> live{0};
}

ResultEntry::ResultEntry() {
    ++live;
}

ResultEntry::~ResultEntry() {
    --live;
}

long ResultEntry::liveCount() {
    return live.load();
}

} // namespace tazu::host
