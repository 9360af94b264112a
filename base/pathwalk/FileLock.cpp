#include "pathwalk/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <cerrno>

namespace tazu::pathwalk {

bool noLockHeld(int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return false;
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    const bool asked = ::fcntl(fd, F_GETLK, &probe) == 0;
    const int why = asked ? EWOULDBLOCK : errno;
    const bool free = asked && probe.l_type == F_UNLCK;
    ::flock(fd, LOCK_UN);
    if (!free) errno = why;
    return free;
}

LockCheck checkLock(const PathEnd& end) {
    // With O_NONBLOCK an open that meets another's write lease fails at
    // once with EWOULDBLOCK instead of waiting for the lease to be given
    // up. A file that may be written but not read is opened for writing,
    // the one way left to ask.
    bool replaced = false;
    Descriptor fd = openWalked(end, O_RDONLY | O_NONBLOCK, replaced);
    if (!fd.valid() && !replaced && errno == EACCES) fd = openWalked(end, O_WRONLY | O_NONBLOCK, replaced);
    if (replaced) return LockCheck::Replaced;
    if (!fd.valid()) return errno == EWOULDBLOCK ? LockCheck::Held : LockCheck::Failed;
    if (noLockHeld(fd.get())) return LockCheck::Free;
    return errno == EWOULDBLOCK ? LockCheck::Held : LockCheck::Failed;
}

}  // namespace tazu::pathwalk
