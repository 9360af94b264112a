#ifndef TAZU_UTIL_PORT_FILELOCK_H
#define TAZU_UTIL_PORT_FILELOCK_H

#include "util/port/PortApi.h"

namespace tazu::util::port {

// Whether no other holder locks the file open at fd, taking it for this
// process alone for a moment and giving it back: both lock kinds count,
// flock's and the record locks of fcntl. POSIX has no sharing modes, so a
// lock is how a program claims a file. False with errno EWOULDBLOCK where
// another holds a lock, with another errno where none can be asked for.
TAZU_PORT_API bool noLockHeld(int fd);

}  // namespace tazu::util::port

#endif
