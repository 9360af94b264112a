#include "refhost/EndingSignals.h"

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
    // Held back while this handler runs, it ends the program on return.
    raise(signal);
    errno = saved;
}

}  // namespace

void removeTemporaryFilesOnEndingSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) continue;
        struct sigaction handler {};
        handler.sa_handler = &removeAndEnd;
        sigemptyset(&handler.sa_mask);
        for (const int other : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&handler.sa_mask, other);
        sigaction(signal, &handler, nullptr);
    }
}

}  // namespace tazu::refhost
