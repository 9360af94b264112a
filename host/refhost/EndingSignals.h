#ifndef TAZU_REFHOST_ENDINGSIGNALS_H
#define TAZU_REFHOST_ENDINGSIGNALS_H

namespace tazu::refhost {

// Installs a handler for every signal whose default action ends the
// program (host::endingSignals()) that removes the temporary files of the
// output files being written and then ends the program as the signal
// would have ended it. A signal the program was started with ignored
// (nohup's SIGHUP) stays ignored, and one that has a handler already
// keeps it. SIGKILL, which no handler catches, is the one signal that can
// leave a temporary file behind.
void removeTemporaryFilesOnEndingSignals();

}  // namespace tazu::refhost

#endif
