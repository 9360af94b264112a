#ifndef TAZU_TAZUAPI_ENDINGSIGNALSET_H
#define TAZU_TAZUAPI_ENDINGSIGNALSET_H

#include "tazu/plugin2/iface/IfaceApi.h"

#include <signal.h>

namespace tazu::host {

// The signals a handler can catch whose default action ends the process,
// with a core dump or without: SIGHUP, SIGINT, SIGQUIT, SIGILL, SIGTRAP,
// SIGABRT, SIGBUS, SIGFPE, SIGUSR1, SIGSEGV, SIGUSR2, SIGPIPE, SIGALRM,
// SIGTERM, SIGSTKFLT, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO, SIGPWR,
// SIGSYS and SIGRTMIN to SIGRTMAX. SIGKILL is the one other signal that
// ends it, and no handler sees it. Safe in a signal handler and between
// fork and exec.
TAZU_IFACE_API sigset_t endingSignals() noexcept;

// Those of endingSignals() that may be held back (blocked) for a while:
// all but the faults a thread raises by what it executes (SIGSEGV, SIGBUS,
// SIGFPE, SIGILL, SIGTRAP, SIGSYS). The kernel delivers such a fault even
// while it is blocked, at its default action and past any handler, so
// blocking it would only take the handler away. Safe in a signal handler.
TAZU_IFACE_API sigset_t heldEndingSignals() noexcept;

}  // namespace tazu::host

#endif
