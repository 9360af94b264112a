#include "tazuapi/FollowLinks.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace tazu::host {

namespace {

// As many links as the kernel follows in one path before it gives up.
constexpr int kMaxLinks = 40;

bool readLink(const std::string& link, std::string& target) {
    std::string buffer(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink(link.c_str(), buffer.data(), buffer.size());
        if (n < 0) return false;
        if (static_cast<std::size_t>(n) < buffer.size()) {
            buffer.resize(static_cast<std::size_t>(n));
            target = buffer;
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

std::string realFolder(const std::string& folder) {
    char real[PATH_MAX];
    return ::realpath(folder.empty() ? "." : folder.c_str(), real) ? std::string(real) : std::string();
}

// N where name is a number in the folder of this process's descriptors,
// which /dev/fd and /proc/self/fd (and /proc/thread-self/fd) are.
int descriptorOf(const std::string& name) {
    const std::string folder = folderOf(name);
    const std::string number = name.substr(folder.size());
    if (number.empty() || number.size() > 9 || number.find_first_not_of("0123456789") != std::string::npos) return -1;
    const std::string real = realFolder(folder);
    if (real.empty() || (real != realFolder("/proc/self/fd") && real != realFolder("/proc/thread-self/fd"))) return -1;
    return std::atoi(number.c_str());
}

// A link in a sticky, world-writable folder is followed only where it is
// this user's or the folder owner's.
bool mayFollow(const std::string& link, const struct stat& linkStat) {
    struct stat folder {};
    const std::string name = folderOf(link);
    if (::stat(name.empty() ? "." : name.c_str(), &folder) != 0) return true;
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || linkStat.st_uid == ::geteuid() || linkStat.st_uid == folder.st_uid;
}

}  // namespace

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool followLinks(const std::string& path, LinkEnd& end, std::string& error) {
    std::string current = path;
    for (int links = 0; links <= kMaxLinks; ++links) {
        if (const int descriptor = descriptorOf(current); descriptor >= 0) {
            end = {current, descriptor};
            return true;
        }
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            end = {current, -1};
            return true;
        }
        if (!mayFollow(current, st)) {
            // The path itself is named once; a link further down its chain
            // is named beside it.
            error = "cannot follow " + path + ": " + (current == path ? "it" : "the link " + current) +
                    " stands in a sticky, world-writable folder and belongs to neither this user nor the folder's "
                    "owner";
            return false;
        }
        std::string target;
        if (!readLink(current, target)) {
            error = "cannot read the link " + current + ": " + std::strerror(errno);
            return false;
        }
        current = !target.empty() && target.front() == '/' ? target : folderOf(current) + target;
    }
    error = "cannot follow " + path + ": " + std::strerror(ELOOP);
    return false;
}

}  // namespace tazu::host
