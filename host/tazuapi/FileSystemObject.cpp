#include "tazuapi/FileSystemObject.h"

#include "tazuapi/CallerDescriptors.h"
#include "tazuapi/PathWalk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <iterator>

namespace tazu::host {

namespace {

std::atomic<int> live{0};

using Kind = PathEnd::Kind;

bool walked(const std::string& path, PathEnd& end) {
    std::string ignored;
    return !path.empty() && walkPath(path, end, ignored);
}

}  // namespace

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
    if (path != path_) created_.forget();
    path_ = path;
}

bool FileSystemObject::createFile() {
    PathEnd end;
    if (!walked(path_, end) || end.kind != Kind::Missing) return false;
    created_ = CreatedFile(end.folder.get(), end.name);
    return created_.made();
}

bool FileSystemObject::removeFile(int) {
    if (created_.made()) return created_.remove();
    PathEnd end;
    if (!walked(path_, end) || end.kind == Kind::Missing || end.kind == Kind::Folder ||
        end.kind == Kind::CallerDescriptor)
        return false;
    // The rule for shared folders holds for every kind of entry, a socket or
    // a device too; and only what the walk found is removed (its node is
    // held open, so its inode number names no other file meanwhile).
    if (!mayUse(end.folderStat, end.st)) return false;
    struct stat now {};
    if (::fstatat(end.folder.get(), end.name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 || now.st_dev != end.st.st_dev ||
        now.st_ino != end.st.st_ino)
        return false;
    pathStep("unlinkat", end.name);
    return ::unlinkat(end.folder.get(), end.name.c_str(), 0) == 0;
}

bool FileSystemObject::readFile(std::string& content) const {
    if (path_.empty()) return false;
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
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
    static constexpr int kModes[] = {0, 2, 4, 6};
    if (std::find(std::begin(kModes), std::end(kModes), mode) == std::end(kModes)) return false;
    PathEnd end;
    if (!walked(path_, end) || end.kind == Kind::Missing) return false;
    const int wanted = (mode & 2 ? W_OK : 0) | (mode & 4 ? R_OK : 0);
    if (end.kind == Kind::CallerDescriptor) return descriptorAllows(end.descriptor, wanted);
    if (wanted == 0) return true;
    if (end.kind == Kind::Folder) return false;
    if ((wanted & W_OK) && !mayWriteWalked(end)) return false;
    return !(wanted & R_OK) || ::faccessat(end.node.get(), "", R_OK, AT_EMPTY_PATH | AT_EACCESS) == 0;
}

int FileSystemObject::liveCount() {
    return live.load();
}

}  // namespace tazu::host
