#include "tazuapi/FollowLinks.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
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

}  // namespace

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool followLinks(const std::string& path, std::string& named, std::string& error) {
    std::string current = path;
    for (int links = 0; links <= kMaxLinks; ++links) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            named = current;
            return true;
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
