/*
 * Counts contexts in process-wide atomics, so the two totals are equal when no context is alive; a
 * null file answer is replaced by a fresh one, so fileAnswer() is never null.
 */
#include "tazuapi/HostContext.h"

#include <atomic>
#include <utility>

namespace tazu::host {

namespace {
std::atomic<long> created{0};
std::atomic<long> destroyed{0};
} // namespace

HostContext::HostContext(HostEnvironment* environment, SharedFileCheckAnswer fileAnswer)
    : environment_(environment), fileAnswer_(fileAnswer ? std::move(fileAnswer) : std::make_shared<FileCheckAnswer>()) {
    ++created;
}

HostContext::~HostContext() {
    ++destroyed;
}

long HostContext::createdCount() {
    return created.load();
}

long HostContext::destroyedCount() {
    return destroyed.load();
}

} // namespace tazu::host
