#include "tazuapi/ReplaceFile.h"

#include "tazuapi/FollowLinks.h"
#include "tazuapi/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tazu::host {

namespace {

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

mode_t newFileMode(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Where the content goes: a file to replace in its own folder, or path
// itself to write into.
struct Destination {
    std::string file;
    bool direct = false;
};

bool destinationOf(const std::string& path, Destination& destination, std::string& error) {
    struct stat reached {};
    const bool exists = ::stat(path.c_str(), &reached) == 0;
    // A FIFO, a device or a socket renamed over would be gone, and whoever
    // waits on it would get nothing.
    if (exists && !S_ISREG(reached.st_mode) && !S_ISDIR(reached.st_mode)) {
        destination = {path, true};
        return true;
    }
    if (!followLinks(path, destination.file, error)) return false;
    // The kernel follows some links by what they stand for, not by their
    // text: /proc/self/fd/N of a file deleted since names no file by its
    // text. What the text names is then another file or none, so the file
    // the kernel reaches is written into.
    struct stat named {};
    if (exists && (::lstat(destination.file.c_str(), &named) != 0 || named.st_dev != reached.st_dev ||
                   named.st_ino != reached.st_ino))
        destination = {path, true};
    return true;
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

bool replaceWhole(const std::string& path, const std::function<bool(const std::string& file, std::string& error)>& fill,
                  std::string& error) {
    const std::string dir = folderOf(path);
    std::string temporary = dir + "." + path.substr(dir.size()) + ".XXXXXX";
    Descriptor fd(::mkstemp(temporary.data()));
    if (fd.get() < 0) {
        error = reason("cannot create a temporary file in " + (dir.empty() ? std::string(".") : dir));
        return false;
    }
    bool ok = ::fchmod(fd.get(), newFileMode(path)) == 0;
    if (!ok) error = reason("cannot set the permissions of " + temporary);
    // fill opens the file by its name; this descriptor stays on the same
    // file to sync what fill wrote.
    if (ok) ok = fill(temporary, error);
    if (ok && (::fsync(fd.get()) != 0 || !fd.close())) {
        error = reason("cannot write " + temporary);
        ok = false;
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = reason("cannot replace " + path);
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    return syncFolder(dir, error);
}

}  // namespace

bool replaceFile(const std::string& path, const std::function<bool(const std::string& file, std::string& error)>& fill,
                 std::string& error) {
    Destination destination;
    if (!destinationOf(path, destination, error)) return false;
    return destination.direct ? fill(destination.file, error) : replaceWhole(destination.file, fill, error);
}

bool replaceFileWith(const std::string& path, const std::string& content, std::string& error) {
    return replaceFile(
        path,
        [&content](const std::string& file, std::string& why) {
            OutputFile out(file);
            if (!out.write(content.data(), content.size()) || !out.close()) {
                why = out.error();
                return false;
            }
            return true;
        },
        error);
}

}  // namespace tazu::host
