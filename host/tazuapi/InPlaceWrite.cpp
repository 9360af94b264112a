#include "tazuapi/InPlaceWrite.h"

#include "pathwalk/ShownName.h"
#include "tazuapi/EndingSignalsHeld.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstddef>
#include <cstring>

namespace tazu::host {

namespace {

// Whether st, a file at the end of the walk, is one that is not written
// where it stands; error says why.
bool hasOtherNamesInASharedFolder(const std::string& path, const pathwalk::PathEnd& end, const struct stat& st,
                                  std::string& error) {
    if (!S_ISREG(st.st_mode) || st.st_nlink <= 1 || !pathwalk::isSharedFolder(end.folderStat)) return false;
    error = pathwalk::refusal("open", path, pathwalk::inSharedFolder(end.shown, "has other names (hard links)"));
    return true;
}

// Copies the bytes of content from `from` up to `to` into fd at the same
// offsets; false with errno where a read or a write fails.
bool copyRange(int content, int fd, off_t from, off_t to) {
    char buffer[65536];
    while (from < to) {
        const std::size_t wanted =
            static_cast<std::size_t>(to - from) < sizeof buffer ? static_cast<std::size_t>(to - from) : sizeof buffer;
        const ssize_t n = ::pread(content, buffer, wanted, from);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        // The content is shorter than it was: it changed under the copy.
        if (n == 0) {
            errno = EIO;
            return false;
        }
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::pwrite(fd, buffer + done, static_cast<std::size_t>(n - done), from + done);
            if (w < 0 && errno == EINTR) continue;
            if (w < 0) return false;
            done += w;
        }
        from += n;
    }
    return true;
}

enum class Room { Reserved, NotReservable, Refused };

// Room for size bytes from the file's start, taken while its old content
// and length stand: the blocks beyond its end are held for it without
// the file growing (FALLOC_FL_KEEP_SIZE), so that nothing of it changes
// where there is not room enough.
Room reserve(int fd, off_t size) {
    if (size == 0) return Room::Reserved;
    for (;;) {
        if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size) == 0) return Room::Reserved;
        if (errno == EINTR) continue;
        return errno == EOPNOTSUPP || errno == ENOSYS ? Room::NotReservable : Room::Refused;
    }
}

}  // namespace

bool writeInPlace(pathwalk::Descriptor& fd, int content, const std::string& path, std::string& error) {
    const std::string cannot = "cannot write " + pathwalk::shownName(path) + ": ";
    struct stat old {};
    struct stat made {};
    if (::fstat(fd.get(), &old) != 0 || ::fstat(content, &made) != 0) {
        error = cannot + std::strerror(errno);
        return false;
    }
    const off_t size = made.st_size;
    const Room room = reserve(fd.get(), size);
    if (room == Room::Refused) {
        error = cannot + std::strerror(errno);
        return false;
    }
    {
        const EndingSignalsHeld held;
        // Without a reservation the growth is written first, behind the old
        // content, which stays whole until that part has its room.
        off_t end = size;
        if (room == Room::NotReservable && size > old.st_size) {
            if (!copyRange(content, fd.get(), old.st_size, size)) {
                const int why = errno;
                while (::ftruncate(fd.get(), old.st_size) != 0 && errno == EINTR) {
                }
                error = cannot + std::strerror(why);
                return false;
            }
            end = old.st_size;
        }
        if (!copyRange(content, fd.get(), 0, end) || (size < old.st_size && ::ftruncate(fd.get(), size) != 0)) {
            error = cannot + std::strerror(errno) + ", with its old content written over in part";
            return false;
        }
    }
    // The system may have held back a write that fails only now.
    if (::fsync(fd.get()) != 0 || !fd.close()) {
        error = cannot + std::strerror(errno) + ", with its old content written over";
        return false;
    }
    return true;
}

pathwalk::Descriptor openWhereItStands(const std::string& path, const pathwalk::PathEnd& end, int flags, bool& replaced,
                                       std::string& error) {
    replaced = false;
    if (hasOtherNamesInASharedFolder(path, end, end.st, error)) return pathwalk::Descriptor();
    pathwalk::Descriptor fd = pathwalk::openWalked(end, flags, replaced);
    if (replaced) return pathwalk::Descriptor();
    if (!fd.valid()) {
        error = pathwalk::refusal("open", path, std::strerror(errno));
        return fd;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        error = pathwalk::refusal("open", path, std::strerror(errno));
        return pathwalk::Descriptor();
    }
    if (hasOtherNamesInASharedFolder(path, end, st, error)) return pathwalk::Descriptor();
    return fd;
}

}  // namespace tazu::host
