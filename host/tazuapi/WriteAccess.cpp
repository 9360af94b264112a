#include "tazuapi/WriteAccess.h"

#include "tazuapi/CallerDescriptors.h"
#include "tazuapi/FileSystemObject.h"
#include "tazuapi/PathWalk.h"
#include "tazuapi/ShownName.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace tazu::host {

namespace {

std::string because(const std::string& what, int error) {
    return what + ": " + std::strerror(error);
}

// Whether a program other than this one holds a lock on the file open at
// fd: flock's, or a record lock of fcntl.
bool lockedByAnother(int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return errno == EWOULDBLOCK;
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    const bool locked = ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    ::flock(fd, LOCK_UN);
    return locked;
}

// Why the regular file at path cannot be taken for this process alone;
// empty where it can by now.
std::string whyNotTakenAlone(const std::string& path) {
    PathEnd end;
    std::string error;
    if (!walkPath(path, end, error)) return error;
    if (end.kind != PathEnd::Kind::File) return std::string();
    bool replaced = false;
    const Descriptor fd = openWalked(end, O_RDWR, replaced);
    if (replaced) return "cannot open " + shownName(path) + ": it was replaced by another file while it was opened";
    if (!fd.valid()) return because("cannot open " + shownName(path), errno);
    if (lockedByAnother(fd.get())) return "cannot open " + shownName(path) + ": another program holds a lock on it";
    return std::string();
}

}  // namespace

std::string whyUnwritable(const std::string& path) {
    PathEnd end;
    std::string error;
    if (!walkPath(path, end, error)) return error;
    switch (end.kind) {
        case PathEnd::Kind::CallerDescriptor:
            return descriptorAllows(end.descriptor, W_OK) ? std::string()
                                                          : because("cannot open " + shownName(path), errno);
        case PathEnd::Kind::Folder:
            return because("cannot open " + shownName(path), EISDIR);
        case PathEnd::Kind::Socket:
            return because("cannot open " + shownName(path), ENXIO);
        case PathEnd::Kind::Missing:
            // The file would be made in its folder.
            if (::faccessat(end.folder.get(), ".", W_OK | X_OK, AT_EACCESS) != 0)
                return because("cannot create " + shownName(path), errno);
            return std::string();
        case PathEnd::Kind::File:
        case PathEnd::Kind::Fifo:
        case PathEnd::Kind::Device:
            return mayWriteWalked(end) ? std::string() : because("cannot open " + shownName(path), errno);
    }
    return std::string();
}

std::string whyCheckRefused(const std::string& path) {
    const FileSystemObject::Answer last = FileSystemObject::lastAnswer();
    if (!last.refusal.empty()) return last.refusal;
    const std::string checked = last.path.empty() ? path : last.path;
    if (std::string why = whyNotTakenAlone(checked); !why.empty()) return why;
    return "cannot open " + shownName(checked) + ": it was changed while it was checked";
}

}  // namespace tazu::host
