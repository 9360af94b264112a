#ifndef TAZU_TAZUAPI_ENDINGSIGNALSHELD_H
#define TAZU_TAZUAPI_ENDINGSIGNALSHELD_H

#include <signal.h>

namespace tazu::host {

// Holds back (blocks) the ending signals that may be held
// (heldEndingSignals()) in the calling thread for its lifetime, and puts
// the thread's mask back as it was. A step that must not be cut in two by
// the end of the program runs inside one: a file made and recorded for
// removal, renamed into place and forgotten, or written in place. A signal
// sent meanwhile waits, and ends the program once the step is done.
class EndingSignalsHeld {
public:
    EndingSignalsHeld();
    ~EndingSignalsHeld();
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

private:
    sigset_t before_;
};

}  // namespace tazu::host

#endif
