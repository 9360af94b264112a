#include "tazuapi/WriteAccess.h"

#include "tazuapi/CallerDescriptors.h"
#include "tazuapi/FileSystemObject.h"
#include "tazuapi/PathWalk.h"
#include "tazuapi/ShownName.h"
#include "util/port/FileLock.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace tazu::host {

namespace {

std::string because(const std::string& what, int error) {
    return what + ": " + std::strerror(error);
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
    if (!util::port::noLockHeld(fd.get()) && errno == EWOULDBLOCK)
        return "cannot open " + shownName(path) + ": another program holds a lock on it";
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
