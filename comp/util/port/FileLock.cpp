/*
 * Asks about both kinds of lock: the flock lock is taken without waiting and held while fcntl is
 * asked about record locks, then given back.
 */
#include "util/port/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <cerrno>

namespace tazu::util::port {

bool noLockHeld(int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return false;
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    const bool asked = ::fcntl(fd, F_GETLK, &probe) == 0;
    const int why = asked ? EWOULDBLOCK : errno;
    const bool free = asked && probe.l_type == F_UNLCK;
    ::flock(fd, LOCK_UN);
    // Set last, because the unlock above may itself change errno.
    if (!free) errno = why;
    return free;
}

}  // namespace tazu::util::port
