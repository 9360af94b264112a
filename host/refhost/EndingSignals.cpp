#include "refhost/EndingSignals.h"

#include "tazuapi/EndingSignalSet.h"
#include "tazuapi/TemporaryFile.h"

#include <signal.h>

#include <cerrno>

namespace tazu::refhost {

namespace {

void removeAndEnd(int signal) {
    const int saved = errno;
    host::TemporaryFile::removeAll();
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(signal, &byDefault, nullptr);
    // Held back while this handler runs, it ends the program on return; a
    // fault ends it so before the instruction that raised it runs again.
    raise(signal);
    errno = saved;
}

}  // namespace

void removeTemporaryFilesOnEndingSignals() {
    const sigset_t ending = host::endingSignals();
    struct sigaction handler {};
    handler.sa_handler = &removeAndEnd;
    // One ending signal at a time: a second one waits for the first to end
    // the program.
    handler.sa_mask = ending;
    for (int signal = 1; signal < NSIG; ++signal) {
        if (sigismember(&ending, signal) != 1) continue;
        // Only a signal at its default: one ignored at the start stays
        // ignored, and one that has a handler already (a sanitizer's, for
        // a fault) keeps it.
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) != 0) continue;
        if ((before.sa_flags & SA_SIGINFO) != 0 || before.sa_handler != SIG_DFL) continue;
        sigaction(signal, &handler, nullptr);
    }
}

}  // namespace tazu::refhost
