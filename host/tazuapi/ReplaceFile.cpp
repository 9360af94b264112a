#include "tazuapi/ReplaceFile.h"

#include "tazuapi/FollowLinks.h"
#include "tazuapi/OutputFile.h"
#include "tazuapi/TemporaryFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace tazu::host {

namespace {

using Fill = std::function<bool(OutputFile& out, std::string& error)>;

// A descriptor closed once, by close() where its result matters.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

std::string reason(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// Fills an open descriptor that is written into as it stands; closing it
// reports what the system held back.
bool fillInto(Descriptor& fd, const std::string& path, const Fill& fill, std::string& error) {
    if (fd.get() < 0) {
        error = reason("cannot open " + path);
        return false;
    }
    OutputFile out(fd.get(), path);
    if (!fill(out, error)) return false;
    if (!fd.close()) {
        error = reason("cannot write " + path);
        return false;
    }
    return true;
}

// /dev/stdout and its kind: the descriptor as the program was given it,
// its offset and its appending kept, through a copy of it.
bool intoDescriptor(const std::string& path, int descriptor, const Fill& fill, std::string& error) {
    Descriptor fd(::fcntl(descriptor, F_DUPFD_CLOEXEC, 0));
    return fillInto(fd, path, fill, error);
}

// A FIFO, a device or a socket, opened where it stands: name ends the
// chain of links followed already, so a link put in its place since is
// not followed, and a regular file found there instead is left alone.
bool intoOpened(const std::string& path, const std::string& name, const Fill& fill, std::string& error) {
    Descriptor fd(::open(name.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW));
    struct stat st {};
    if (fd.get() >= 0 && (::fstat(fd.get(), &st) != 0 || S_ISREG(st.st_mode))) {
        error = "cannot open " + path + ": it was replaced by a regular file while it was opened";
        return false;
    }
    return fillInto(fd, path, fill, error);
}

// The file the kernel reaches at path where the text of its links names
// another or none, opened as ">" opens it.
bool intoReached(const std::string& path, const Fill& fill, std::string& error) {
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY));
    return fillInto(fd, path, fill, error);
}

// The owner, group and permissions the new file gets: the old file's as
// far as this process may give them.
bool takeOver(int fd, const struct stat* old) {
    if (!old) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return ::fchmod(fd, 0666 & ~mask) == 0;
    }
    bool both = ::fchown(fd, old->st_uid, old->st_gid) == 0;
    if (!both) ::fchown(fd, static_cast<uid_t>(-1), old->st_gid);
    // A set-ID file of someone else's would become this process's.
    const mode_t mode = old->st_mode & (both ? 07777 : 01777);
    return ::fchmod(fd, mode) == 0;
}

// A crash after the rename must not lose the new name: the folder holds it.
bool syncFolder(const std::string& folder, std::string& error) {
    const std::string name = folder.empty() ? std::string(".") : folder;
    const Descriptor fd(::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A folder that can be written but not read cannot be opened to sync;
    // the rename is done all the same.
    if (fd.get() < 0) return true;
    // EINVAL: the file system does not sync folders.
    if (::fsync(fd.get()) != 0 && errno != EINVAL) {
        error = reason("cannot sync the folder " + name);
        return false;
    }
    return true;
}

// file, the end of path's links, replaced by a new file.
bool replaceWhole(const std::string& path, const std::string& file, const Fill& fill, std::string& error) {
    struct stat old {};
    const bool replacing = ::stat(file.c_str(), &old) == 0;
    if (replacing && S_ISREG(old.st_mode) && ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0) {
        error = reason("cannot open " + path);
        return false;
    }
    const std::string dir = folderOf(file);
    TemporaryFile temporary(dir, file.substr(dir.size()));
    if (!temporary.made()) {
        error = reason("cannot create a temporary file in " + (dir.empty() ? std::string(".") : dir));
        return false;
    }
    OutputFile out(temporary.descriptor(), path);
    if (!fill(out, error)) return false;
    if (!takeOver(temporary.descriptor(), replacing ? &old : nullptr)) {
        error = reason("cannot set the permissions of " + path);
        return false;
    }
    if (::fsync(temporary.descriptor()) != 0 || !temporary.close()) {
        error = reason("cannot write " + path);
        return false;
    }
    if (!temporary.renameTo(file)) {
        error = reason("cannot replace " + path);
        return false;
    }
    return syncFolder(dir, error);
}

}  // namespace

bool replaceFile(const std::string& path, const Fill& fill, std::string& error) {
    LinkEnd end;
    if (!followLinks(path, end, error)) return false;
    if (end.descriptor >= 0) return intoDescriptor(path, end.descriptor, fill, error);
    struct stat reached {};
    struct stat named {};
    const bool exists = ::stat(path.c_str(), &reached) == 0;
    // The kernel follows some links by what they stand for, not by their
    // text: /proc/PID/fd/N of a file deleted since names no file by its
    // text. What the text names is then another file or none, so the file
    // the kernel reaches is written into.
    if (exists &&
        (::lstat(end.name.c_str(), &named) != 0 || named.st_dev != reached.st_dev || named.st_ino != reached.st_ino))
        return intoReached(path, fill, error);
    // A FIFO, a device or a socket renamed over would be gone, and whoever
    // waits on it would get nothing.
    if (exists && !S_ISREG(reached.st_mode) && !S_ISDIR(reached.st_mode))
        return intoOpened(path, end.name, fill, error);
    return replaceWhole(path, end.name, fill, error);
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
