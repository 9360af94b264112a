/*
 * Tracks one active capture per thread; each Active remembers the one before it and puts it back,
 * so nested scopes must end in reverse order.
 */
#include "tazuixo2/logging/LogCapture.h"

#include "tazuixo2/logging/Logging.h"

namespace tazu::ixo2 {

namespace {
thread_local LogCapture* activeCapture = nullptr;
} // namespace

LogCapture::Active::Active(LogCapture& capture) : previous(activeCapture) { activeCapture = &capture; }

LogCapture::Active::~Active() { activeCapture = previous; }

LogCapture* LogCapture::current() { return activeCapture; }

// Call it once the capture is no longer active on this thread: logText() asks getLogger(), which
// would otherwise append to the lines being walked.
void LogCapture::replay() const {
    for (const auto& [level, text] : lines)
        logText(level, text);
}

} // namespace tazu::ixo2
