#include "pathwalk/PathWalk.h"

#include "pathwalk/CallerDescriptors.h"
#include "pathwalk/ShownName.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/statfs.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <deque>

namespace tazu::pathwalk {

namespace {

// As many links as the kernel follows in one path before it gives up.
constexpr int kMaxLinks = 40;

PathStepHook& stepHook() {
    static PathStepHook hook;
    return hook;
}

std::string reason(int error) {
    return std::strerror(error);
}

// The parts of a path; a path that ends in a slash names a folder, which
// its last part "." says.
void splitInto(const std::string& text, std::deque<std::string>& parts) {
    std::deque<std::string> split;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t slash = text.find('/', start);
        const std::size_t stop = slash == std::string::npos ? text.size() : slash;
        if (stop > start) split.push_back(text.substr(start, stop - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    if (!text.empty() && text.back() == '/') split.push_back(".");
    parts.insert(parts.begin(), split.begin(), split.end());
}

bool readLink(int link, std::string& target) {
    std::string buffer(256, '\0');
    for (;;) {
        const ssize_t n = ::readlinkat(link, "", buffer.data(), buffer.size());
        if (n < 0) return false;
        if (static_cast<std::size_t>(n) < buffer.size()) {
            buffer.resize(static_cast<std::size_t>(n));
            target = buffer;
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

bool sameNode(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether folder is the folder at the path of this process's, or at that
// of the calling thread's.
bool isOwn(int folder, const char* process, const char* thread) {
    struct stat at {};
    if (::fstat(folder, &at) != 0) return false;
    for (const char* own : {process, thread}) {
        struct stat st {};
        if (::stat(own, &st) == 0 && sameNode(st, at)) return true;
    }
    return false;
}

// Whether folder is this process's folder of descriptors, which /dev/fd
// and /proc/self/fd (and /proc/thread-self/fd) lead to.
bool isOwnDescriptorFolder(int folder) {
    struct statfs fs {};
    if (::fstatfs(folder, &fs) != 0 || fs.f_type != PROC_SUPER_MAGIC) return false;
    return isOwn(folder, "/proc/self/fd", "/proc/thread-self/fd");
}

// A number as the kernel writes one in a folder of descriptors: digits
// without a leading zero (there is no "01" there, only "1").
bool isDescriptorNumber(const std::string& name) {
    return !name.empty() && name.size() <= 9 && name.find_first_not_of("0123456789") == std::string::npos &&
           (name.size() == 1 || name.front() != '0');
}

// Whether folder is this process's own folder in /proc (/proc/self, or
// /proc/thread-self for the calling thread), whose cwd and root stand for
// this process's current folder and root.
bool isOwnProcessFolder(int folder) {
    return isOwn(folder, "/proc/self", "/proc/thread-self");
}

// A link of /proc that the kernel follows to what a process holds open
// (its descriptors, its folder, its program): its text is an absolute
// path that may name another file by now, or "pipe:[N]" and the like.
bool standsForAnOpenFile(int folder, const std::string& text) {
    struct statfs fs {};
    if (::fstatfs(folder, &fs) != 0 || fs.f_type != PROC_SUPER_MAGIC) return false;
    return text.empty() || text.front() == '/' || text.find(':') != std::string::npos;
}

PathEnd::Kind kindOf(mode_t mode) {
    if (S_ISREG(mode)) return PathEnd::Kind::File;
    if (S_ISFIFO(mode)) return PathEnd::Kind::Fifo;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return PathEnd::Kind::Device;
    if (S_ISSOCK(mode)) return PathEnd::Kind::Socket;
    return PathEnd::Kind::Folder;
}

class Walk {
public:
    Walk(const std::string& path, const char* verb, PathEnd& end, std::string& error)
        : path_(path), verb_(verb), end_(end), error_(error) {}

    bool run() {
        if (path_.empty()) return fail(verb_, ENOENT);
        const bool absolute = path_.front() == '/';
        pathStep("open", absolute ? "/" : ".");
        folder_ = Descriptor(::open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!folder_.valid()) return fail(verb_, errno);
        folderText_ = absolute ? "/" : "";
        splitInto(path_, parts_);
        while (!parts_.empty()) {
            const std::string part = parts_.front();
            parts_.pop_front();
            const bool last = parts_.empty();
            if (part == "." || part == "..") {
                if (last) return endInFolder();
                if (part == ".." && !up()) return false;
                continue;
            }
            if (!step(part, last)) return false;
            if (done_) return true;
        }
        return endInFolder();
    }

private:
    bool fail(std::string text) {
        error_ = std::move(text);
        return false;
    }

    // "cannot VERB P: reason", P the path as given.
    bool fail(const char* verb, int why) { return fail(refusal(verb, path_, reason(why))); }

    // "it" for the path itself, "the KIND F" for a name links led to.
    std::string shown(const char* kind, const std::string& part) const {
        return followed_ || !parts_.empty() ? std::string("the ") + kind + " " + shownName(folderText_ + part) : "it";
    }

    bool up() {
        pathStep("openat", "..");
        Descriptor parent(::openat(folder_.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!parent.valid()) return fail(verb_, errno);
        folder_ = std::move(parent);
        folderText_ += "../";
        return true;
    }

    bool endInFolder() {
        end_.kind = PathEnd::Kind::Folder;
        done_ = true;
        return true;
    }

    bool step(const std::string& part, bool last) {
        if (isOwnDescriptorFolder(folder_.get())) {
            // Nothing is made among the descriptors, and a name that is no
            // number as the kernel writes one (01) names none.
            if (!isDescriptorNumber(part)) return fail(verb_, ENOENT);
            return last ? endInDescriptor(part) : enterDescriptor(part);
        }
        pathStep("openat", part);
        Descriptor node(::openat(folder_.get(), part.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!node.valid()) {
            if (last && errno == ENOENT) return endAt(part, std::move(node), PathEnd::Kind::Missing);
            return fail(verb_, errno);
        }
        struct stat st {};
        if (::fstat(node.get(), &st) != 0) return fail(verb_, errno);
        if (S_ISLNK(st.st_mode)) return follow(part, node, st);
        if (S_ISDIR(st.st_mode)) {
            if (last) return endInFolder();
            folder_ = std::move(node);
            folderText_ += part + "/";
            return true;
        }
        if (!last) return fail(verb_, ENOTDIR);
        end_.st = st;
        const PathEnd::Kind kind = kindOf(st.st_mode);
        if (kind == PathEnd::Kind::File || kind == PathEnd::Kind::Fifo) {
            struct stat folder {};
            if (::fstat(folder_.get(), &folder) != 0) return fail("open", errno);
            if (!mayUse(folder, st))
                return fail(refusal(
                    "open", path_,
                    inSharedFolder(shown(kind == PathEnd::Kind::File ? "file" : "FIFO", part), kOwnedByNeither)));
        }
        return endAt(part, std::move(node), kind);
    }

    bool endAt(const std::string& part, Descriptor node, PathEnd::Kind kind) {
        if (::fstat(folder_.get(), &end_.folderStat) != 0) return fail(verb_, errno);
        end_.kind = kind;
        end_.name = part;
        end_.node = std::move(node);
        end_.shown = shown("file", part);
        end_.folder = std::move(folder_);
        done_ = true;
        return true;
    }

    bool endInDescriptor(const std::string& part) {
        const int fd = std::atoi(part.c_str());
        if (!isCallerDescriptor(fd) || ::fstat(fd, &end_.st) != 0) return fail("open", EBADF);
        end_.kind = PathEnd::Kind::CallerDescriptor;
        end_.descriptor = fd;
        end_.name = part;
        done_ = true;
        return true;
    }

    // A caller's descriptor that is a folder, named as a folder part
    // (/dev/fd/3/out): the walk goes on in that folder, through a copy of
    // the descriptor, whatever its name is by now.
    bool enterDescriptor(const std::string& part) {
        const int fd = std::atoi(part.c_str());
        struct stat st {};
        if (!isCallerDescriptor(fd) || ::fstat(fd, &st) != 0) return fail("open", EBADF);
        if (!S_ISDIR(st.st_mode)) return fail(verb_, ENOTDIR);
        Descriptor copy(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
        if (!copy.valid()) return fail(verb_, errno);
        folder_ = std::move(copy);
        folderText_ += part + "/";
        return true;
    }

    // This process's cwd or root link in /proc/self (or /proc/thread-self):
    // the walk goes on in the folder it stands for, the current folder or
    // the root, opened as such rather than by the link's text.
    bool enterOwnFolder(const std::string& part) {
        const char* const folder = part == "cwd" ? "." : "/";
        pathStep("open", folder);
        Descriptor opened(::open(folder, O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!opened.valid()) return fail(verb_, errno);
        folder_ = std::move(opened);
        folderText_ += part + "/";
        followed_ = true;
        if (parts_.empty()) return endInFolder();
        return true;
    }

    bool follow(const std::string& part, const Descriptor& link, const struct stat& st) {
        struct stat folder {};
        const std::string which = shown("link", part);
        if (::fstat(folder_.get(), &folder) != 0 || !mayUse(folder, st))
            return fail(refusal("follow", path_, inSharedFolder(which, kOwnedByNeither)));
        if (++links_ > kMaxLinks) return fail("follow", ELOOP);
        std::string target;
        pathStep("readlinkat", part);
        if (!readLink(link.get(), target)) return fail(refusal("read the link", folderText_ + part, reason(errno)));
        if (standsForAnOpenFile(folder_.get(), target)) {
            if ((part == "cwd" || part == "root") && isOwnProcessFolder(folder_.get())) return enterOwnFolder(part);
            return fail(refusal("follow", path_, which + " stands for a file a process holds open"));
        }
        if (target.empty()) return fail(verb_, ENOENT);
        followed_ = true;
        if (target.front() == '/') {
            pathStep("open", "/");
            folder_ = Descriptor(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
            if (!folder_.valid()) return fail(verb_, errno);
            folderText_ = "/";
        }
        splitInto(target, parts_);
        if (parts_.empty()) return endInFolder();
        return true;
    }

    const std::string& path_;
    const char* const verb_;
    PathEnd& end_;
    std::string& error_;
    Descriptor folder_;
    std::string folderText_;
    std::deque<std::string> parts_;
    int links_ = 0;
    bool followed_ = false;
    bool done_ = false;
};

}  // namespace

const char* const kOwnedByNeither = "belongs to neither this user nor the folder's owner";

std::string refusal(const std::string& verb, const std::string& path, const std::string& why) {
    return "cannot " + verb + " " + shownName(path) + ": " + why;
}

std::string inSharedFolder(const std::string& which, const char* because) {
    return which + " stands in a sticky, world-writable folder and " + because;
}

bool isSharedFolder(const struct stat& folder) {
    return (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
}

bool mayUse(const struct stat& folder, const struct stat& node) {
    return !isSharedFolder(folder) || node.st_uid == ::geteuid() || node.st_uid == folder.st_uid;
}

void setPathStepHook(PathStepHook hook) {
    stepHook() = std::move(hook);
}

void pathStep(const char* call, const std::string& part) {
    if (const PathStepHook& hook = stepHook()) hook(call, part);
}

Descriptor openWalked(const PathEnd& end, int flags, bool& replaced) {
    replaced = false;
    pathStep("openat", end.name);
    Descriptor fd(::openat(end.folder.get(), end.name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
    if (!fd.valid()) return fd;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return Descriptor();
    if (!sameNode(st, end.st)) {
        replaced = true;
        return Descriptor();
    }
    return fd;
}

bool mayWriteWalked(const PathEnd& end) {
    if (::faccessat(end.node.get(), "", W_OK, AT_EMPTY_PATH | AT_EACCESS) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A kernel that cannot ask a descriptor: asked by name, not followed.
    pathStep("faccessat", end.name);
    return ::faccessat(end.folder.get(), end.name.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) == 0;
}

bool walkPath(const std::string& path, const char* verb, PathEnd& end, std::string& error) {
    end = PathEnd{};
    return Walk(path, verb, end, error).run();
}

}  // namespace tazu::pathwalk
