/*
 * Answers questions about one path and makes or removes the file there. The checking calls first
 * walk the path to its end, then decide by the kind of thing found and act through the folder or
 * node the walk opened, not through the path again. Each outcome passes through answer(), which
 * overwrites the shared record, so a refusal must be read before the next check by any object
 * sharing it.
 */
#include "tazuapi/FileSystemObject.h"

#include "pathwalk/CallerDescriptors.h"
#include "pathwalk/PathWalk.h"
#include "pathwalk/ShownName.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <utility>

namespace tazu::host {

namespace {

std::atomic<int> live{0};

using Kind = pathwalk::PathEnd::Kind;

}  // namespace

// Returns yes, so callers can record and return in one expression; a true answer also clears the
// refusal left by an earlier one.
bool FileSystemObject::answer(bool yes, std::string refusal) const {
    answer_->path = path_;
    answer_->refusal = yes ? std::string() : std::move(refusal);
    return yes;
}

bool FileSystemObject::refuse(const char* verb, int error) const {
    return answer(false, pathwalk::refusal(verb, path_, std::strerror(error)));
}

bool FileSystemObject::walked(const char* verb, pathwalk::PathEnd& end) const {
    std::string refusal;
    if (path_.empty()) return refuse(verb, ENOENT);
    return pathwalk::walkPath(path_, verb, end, refusal) || answer(false, refusal);
}

FileSystemObject::FileSystemObject(SharedFileCheckAnswer answer)
    : answer_(answer ? std::move(answer) : std::make_shared<FileCheckAnswer>()) {
    ++live;
}

FileSystemObject::~FileSystemObject() {
    --live;
}

const std::string& FileSystemObject::getPath() const {
    return path_;
}

void FileSystemObject::setPath(const std::string& path) {
    // A made file belongs to the path it was made at. If it were kept across a change of path,
    // removeFile would act on it instead of on the new path.
    if (path != path_) created_.forget();
    path_ = path;
}

bool FileSystemObject::createFile() {
    pathwalk::PathEnd end;
    if (!walked("create", end)) return false;
    if (end.kind != Kind::Missing) return refuse("create", EEXIST);
    created_ = CreatedFile(end.folder.get(), end.name);
    return created_.made() ? answer(true) : refuse("create", errno);
}

bool FileSystemObject::removeFile(int) {
    // A file this object made is removed through its own record, without a walk or the
    // shared-folder rule.
    if (created_.made()) return created_.remove() ? answer(true) : refuse("remove", errno);
    pathwalk::PathEnd end;
    if (!walked("remove", end)) return false;
    switch (end.kind) {
        case Kind::Missing:
            return refuse("remove", ENOENT);
        case Kind::Folder:
            return refuse("remove", EISDIR);
        case Kind::CallerDescriptor:
            return refuse("remove", EBADF);
        default:
            break;
    }
    // The rule for shared folders holds for every kind of entry, a socket or
    // a device too; and only what the walk found is removed (its node is
    // held open, so its inode number names no other file meanwhile).
    if (!pathwalk::mayUse(end.folderStat, end.st))
        return answer(false,
                      pathwalk::refusal("remove", path_, pathwalk::inSharedFolder("it", pathwalk::kOwnedByNeither)));
    // The entry is looked up again just before the unlink and compared by device and inode. Links
    // are not followed, so a link put there since the walk counts as another file.
    struct stat now {};
    if (::fstatat(end.folder.get(), end.name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0) return refuse("remove", errno);
    if (now.st_dev != end.st.st_dev || now.st_ino != end.st.st_ino)
        return answer(false, pathwalk::refusal("remove", path_, "another file stands there by now"));
    pathwalk::pathStep("unlinkat", end.name);
    return ::unlinkat(end.folder.get(), end.name.c_str(), 0) == 0 ? answer(true) : refuse("remove", errno);
}

// Records no answer: after a false here, lastAnswer() still tells of an earlier check.
bool FileSystemObject::readFile(std::string& content) const {
    if (path_.empty()) return false;
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    // Gathered apart and swapped in at the end, so a read that fails halfway leaves the caller's
    // content unchanged.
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
    if (std::find(std::begin(kModes), std::end(kModes), mode) == std::end(kModes)) return refuse("open", EINVAL);
    pathwalk::PathEnd end;
    if (!walked("open", end)) return false;
    if (end.kind == Kind::Missing) return refuse("open", ENOENT);
    // Mode 6 has both bits and asks for W_OK and R_OK; mode 0 leaves wanted at 0, so a folder
    // passes it but is refused with EISDIR for 2, 4 or 6.
    const int wanted = (mode & 2 ? W_OK : 0) | (mode & 4 ? R_OK : 0);
    if (end.kind == Kind::CallerDescriptor)
        return pathwalk::descriptorAllows(end.descriptor, wanted) ? answer(true) : refuse("open", errno);
    if (wanted == 0) return answer(true);
    if (end.kind == Kind::Folder) return refuse("open", EISDIR);
    if ((wanted & W_OK) && !pathwalk::mayWriteWalked(end)) return refuse("open", errno);
    // The empty name with AT_EMPTY_PATH tests the node the walk holds open, and AT_EACCESS uses
    // the effective IDs, as an open would, not the real ones.
    if ((wanted & R_OK) && ::faccessat(end.node.get(), "", R_OK, AT_EMPTY_PATH | AT_EACCESS) != 0)
        return refuse("open", errno);
    return answer(true);
}

int FileSystemObject::liveCount() {
    return live.load();
}

}  // namespace tazu::host
