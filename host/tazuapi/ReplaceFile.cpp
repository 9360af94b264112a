#include "tazuapi/ReplaceFile.h"

#include "pathwalk/CallerDescriptors.h"
#include "pathwalk/PathWalk.h"
#include "pathwalk/ShownName.h"
#include "tazuapi/FileAttributes.h"
#include "tazuapi/InPlaceWrite.h"
#include "tazuapi/InputDocuments.h"
#include "tazuapi/OutputFile.h"
#include "tazuapi/TemporaryFile.h"
#include "tazuapi/UnnamedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace tazu::host {

namespace {

using Fill = std::function<bool(OutputFile& out, std::string& error)>;
using Kind = pathwalk::PathEnd::Kind;

std::string reason(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// Fills an open descriptor that is written into as it stands; closing it
// reports what the system held back.
bool fillInto(pathwalk::Descriptor& fd, const std::string& path, const Fill& fill, std::string& error) {
    OutputFile out(fd.get(), path);
    if (!fill(out, error)) return false;
    if (!fd.close()) {
        error = reason("cannot write " + pathwalk::shownName(path));
        return false;
    }
    return true;
}

// /dev/stdout and its kind: the descriptor as the program was given it,
// its offset and its appending kept, through a copy of it.
bool intoDescriptor(const std::string& path, const pathwalk::PathEnd& end, const Fill& fill, std::string& error) {
    pathwalk::Descriptor fd = pathwalk::writableCopy(end.descriptor);
    if (!fd.valid()) {
        error = reason("cannot open " + pathwalk::shownName(path));
        return false;
    }
    return fillInto(fd, path, fill, error);
}

// What the walk found at the name, opened for writing where it stands;
// invalid with error where it cannot be, or where another file stands
// there by now.
pathwalk::Descriptor openForWriting(const std::string& path, const pathwalk::PathEnd& end, std::string& error) {
    bool replaced = false;
    pathwalk::Descriptor fd = openWhereItStands(path, end, O_WRONLY, replaced, error);
    if (replaced)
        error = "cannot open " + pathwalk::shownName(path) + ": it was replaced by another file while it was opened";
    return fd;
}

// A FIFO, a device or a socket, written into where the walk found it.
bool intoOpened(const std::string& path, const pathwalk::PathEnd& end, const Fill& fill, std::string& error) {
    pathwalk::Descriptor fd = openForWriting(path, end, error);
    return fd.valid() && fillInto(fd, path, fill, error);
}

// A file that may be written itself but not replaced (its folder takes no
// temporary file, or refuses the rename): written in place, as ">" writes
// it, once its new content is finished. Where the folder takes no
// temporary file, the content is made in an unnamed one elsewhere first.
bool inPlace(const std::string& path, const pathwalk::PathEnd& end, const Fill& fill, std::string& error) {
    pathwalk::Descriptor fd = openForWriting(path, end, error);
    if (!fd.valid()) return false;
    const UnnamedFile content;
    if (!content.made()) {
        error = reason("cannot write " + pathwalk::shownName(path));
        return false;
    }
    OutputFile out(content.descriptor(), path);
    if (!fill(out, error)) return false;
    return writeInPlace(fd, content.descriptor(), path, error);
}

// The same, with the content finished already in a file open as content.
bool inPlaceFrom(const std::string& path, const pathwalk::PathEnd& end, int content, std::string& error) {
    pathwalk::Descriptor fd = openForWriting(path, end, error);
    return fd.valid() && writeInPlace(fd, content, path, error);
}

// A crash after the rename must not lose the new name: the folder holds it.
bool syncFolder(const std::string& path, const pathwalk::PathEnd& end, std::string& error) {
    const pathwalk::Descriptor fd(::openat(end.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A folder that can be written but not read cannot be opened to sync;
    // the rename is done all the same.
    if (!fd.valid()) return true;
    // EINVAL: the file system does not sync folders.
    if (::fsync(fd.get()) != 0 && errno != EINVAL) {
        error = reason("cannot sync the folder of " + pathwalk::shownName(path));
        return false;
    }
    return true;
}

// A regular file, or none, replaced by a new file.
bool replaceWhole(const std::string& path, const pathwalk::PathEnd& end, const Fill& fill, std::string& error) {
    const bool replacing = end.kind == Kind::File;
    if (replacing && !pathwalk::mayWriteWalked(end)) {
        error = reason("cannot open " + pathwalk::shownName(path));
        return false;
    }
    // A file that replaces another is its owner's alone until it has the
    // old file's permissions: with the umask's, anyone the old file kept
    // out could open it while it is filled and read the new content.
    TemporaryFile temporary(end.folder.get(), end.name, replacing ? 0600 : 0666);
    if (!temporary.made()) {
        if (replacing && (errno == EACCES || errno == EPERM)) return inPlace(path, end, fill, error);
        error = reason("cannot create " + pathwalk::shownName(path));
        return false;
    }
    OutputFile out(temporary.descriptor(), path);
    if (!fill(out, error)) return false;
    // A new file has 0666 less the umask, as the kernel made it. The old
    // file's extended attributes are read through a descriptor of it that
    // may read them (an O_PATH one may not); one that cannot be opened so
    // has attributes unknown. Another's lease on it is not waited for.
    if (replacing) {
        bool replaced = false;
        const pathwalk::Descriptor old = pathwalk::openWalked(end, O_RDONLY | O_NONBLOCK, replaced);
        if (!takeOverAttributes(temporary.descriptor(), old.get(), end.st)) {
            error = reason("cannot set the permissions of " + pathwalk::shownName(path));
            return false;
        }
    }
    if (::fsync(temporary.descriptor()) != 0 || !temporary.close()) {
        error = reason("cannot write " + pathwalk::shownName(path));
        return false;
    }
    // Where the walk found nothing, nothing that stands there by now is
    // replaced.
    if (!temporary.renameTo(end.name, !replacing)) {
        // The sticky rule refuses to replace a file that is neither this
        // user's nor in this user's folder; one this user may write is
        // written in place.
        if (replacing && temporary.content() >= 0 && (errno == EPERM || errno == EACCES))
            return inPlaceFrom(path, end, temporary.content(), error);
        error = reason("cannot replace " + pathwalk::shownName(path));
        return false;
    }
    return syncFolder(path, end, error);
}

}  // namespace

bool replaceFile(const std::string& path, const Fill& fill, std::string& error) {
    pathwalk::PathEnd end;
    if (!pathwalk::walkPath(path, "create", end, error)) return false;
    if (writesOverInputDocument(path, end, error)) return false;
    switch (end.kind) {
        case Kind::CallerDescriptor:
            return intoDescriptor(path, end, fill, error);
        // A FIFO, a device or a socket renamed over would be gone, and whoever
        // waits on it would get nothing.
        case Kind::Fifo:
        case Kind::Device:
        case Kind::Socket:
            return intoOpened(path, end, fill, error);
        case Kind::Folder:
            errno = EISDIR;
            error = reason("cannot replace " + pathwalk::shownName(path));
            return false;
        case Kind::File:
        case Kind::Missing:
            break;
    }
    return replaceWhole(path, end, fill, error);
}

bool replaceFileWith(const std::string& path, const std::string& content, std::string& error) {
    return replaceFile(
        path,
        [&content](OutputFile& out, std::string& why) {
            if (out.write(content.data(), content.size())) return true;
            why = out.error();
            return false;
        },
        error);
}

}  // namespace tazu::host
