#include "tazuapi/HostContext.h"

#include <atomic>

namespace tazu::host {

namespace {
std::atomic<long> created{0};
std::atomic<long> destroyed{0};
} // namespace

HostContext::HostContext(HostEnvironment* environment) : environment_(environment) {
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
