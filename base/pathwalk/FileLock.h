#ifndef TAZU_PATHWALK_FILELOCK_H
#define TAZU_PATHWALK_FILELOCK_H

#include "pathwalk/PathWalk.h"
#include "pathwalk/PathWalkApi.h"

namespace tazu::pathwalk {

// Whether no other holder locks the file open at fd, taking it for this
// process alone for a moment and giving it back: both lock kinds count,
// flock's and the record locks of fcntl. POSIX has no sharing modes, so a
// lock is how a program claims a file. False with errno EWOULDBLOCK where
// another holds a lock, with another errno where none can be asked for.
TAZU_PATHWALK_API bool noLockHeld(int fd);

// What the lock check found of the regular file a walk reached.
enum class LockCheck {
    Free,      // nobody else holds it
    Held,      // another holds a lock on it, or a write lease (it is writing it)
    Replaced,  // another file stands at the name by now
    Failed,    // it could not be opened to ask; errno says why
};

// The lock check of the file the walk found at end (a File), for the
// plug-ins' probe and the host's reason alike. The file is opened without
// waiting and, where this process may read it, for reading only: the locks
// need no write access, and an open for writing would break a read lease
// another holds (as file servers and indexers hold them) and wait for its
// holder to let go. Whether the file may be written is not asked here.
TAZU_PATHWALK_API LockCheck checkLock(const PathEnd& end);

}  // namespace tazu::pathwalk

#endif
