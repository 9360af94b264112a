#ifndef TAZU_REFHOST_ENDINGSIGNALS_H
#define TAZU_REFHOST_ENDINGSIGNALS_H

namespace tazu::refhost {

// Installs handlers for SIGINT, SIGTERM and SIGHUP that remove the
// temporary files of the output files being written and then end the
// program as the signal would have ended it. A signal the program was
// started with ignored (nohup's SIGHUP) stays ignored.
void removeTemporaryFilesOnEndingSignals();

}  // namespace tazu::refhost

#endif
