#include "tazuapi/EndingSignalSet.h"

namespace tazu::host {

namespace {

// Sent by another process, by a timer or a limit, or by a failed write
// (SIGPIPE, SIGXFSZ): held back, they wait until they are let through.
// abort() lets its SIGABRT through itself.
constexpr int kAsynchronous[] = {SIGHUP,  SIGINT,    SIGQUIT, SIGABRT, SIGUSR1,   SIGUSR2, SIGPIPE, SIGALRM,
                                 SIGTERM, SIGSTKFLT, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR};

// Raised by the instruction a thread executes, or by the system call it
// makes (SIGSYS).
constexpr int kFaults[] = {SIGILL, SIGTRAP, SIGBUS, SIGFPE, SIGSEGV, SIGSYS};

sigset_t asynchronous() noexcept {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kAsynchronous) sigaddset(&set, signal);
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) sigaddset(&set, signal);
    return set;
}

}  // namespace

sigset_t endingSignals() noexcept {
    sigset_t set = asynchronous();
    for (const int signal : kFaults) sigaddset(&set, signal);
    return set;
}

sigset_t heldEndingSignals() noexcept {
    return asynchronous();
}

}  // namespace tazu::host
