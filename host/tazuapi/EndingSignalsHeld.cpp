/*
 * Blocks signals on entry and restores the saved mask, not an empty one, so holds nested in one
 * thread unwind correctly.
 */
#include "tazuapi/EndingSignalsHeld.h"

#include "tazuapi/EndingSignalSet.h"

#include <pthread.h>

namespace tazu::host {

EndingSignalsHeld::EndingSignalsHeld() {
    const sigset_t ending = heldEndingSignals();
    pthread_sigmask(SIG_BLOCK, &ending, &before_);
}

EndingSignalsHeld::~EndingSignalsHeld() {
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

}  // namespace tazu::host
