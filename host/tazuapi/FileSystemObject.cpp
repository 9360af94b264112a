#include "tazuapi/FileSystemObject.h"
#include "tazuapi/FollowLinks.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tazu::host {

namespace {
std::atomic<int> live{0};
}

FileSystemObject::FileSystemObject() {
    ++live;
}

FileSystemObject::~FileSystemObject() {
    --live;
}

const std::string& FileSystemObject::getPath() const {
    return path_;
}

void FileSystemObject::setPath(const std::string& path) {
    path_ = path;
}

// O_EXCL and unlink do not follow a link; the name the link names is made
// and removed, so that a link set up for a file that is still to come
// stays while the file is probed. A descriptor's name is neither made nor
// removed.
namespace {
bool linkEnd(const std::string& path, std::string& named) {
    LinkEnd end;
    std::string ignored;
    if (path.empty() || !followLinks(path, end, ignored) || end.descriptor >= 0) return false;
    named = end.name;
    return true;
}
}  // namespace

bool FileSystemObject::createFile() {
    std::string named;
    if (!linkEnd(path_, named)) return false;
    const int fd = ::open(named.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    return ::close(fd) == 0;
}

bool FileSystemObject::removeFile(int) {
    std::string named;
    return linkEnd(path_, named) && ::unlink(named.c_str()) == 0;
}

bool FileSystemObject::readFile(std::string& content) const {
    if (path_.empty())
        return false;
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            return false;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    content.swap(text);
    return true;
}

bool FileSystemObject::checkAccess(int mode) const {
    if (path_.empty())
        return false;
    switch (mode) {
    case 0:
        return ::access(path_.c_str(), F_OK) == 0;
    case 2:
        return ::access(path_.c_str(), W_OK) == 0;
    case 4:
        return ::access(path_.c_str(), R_OK) == 0;
    case 6:
        return ::access(path_.c_str(), R_OK | W_OK) == 0;
    default:
        return false;
    }
}

int FileSystemObject::liveCount() {
    return live.load();
}

} // namespace tazu::host
