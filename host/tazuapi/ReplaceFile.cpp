#include "tazuapi/ReplaceFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tazu::host {

namespace {

mode_t newFileMode(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0)
        return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

std::string reason(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

} // namespace

bool replaceFile(const std::string& path,
                 const std::function<bool(const std::string& temporary, std::string& error)>& fill,
                 std::string& error) {
    const std::size_t slash = path.find_last_of('/');
    const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string temporary = dir + "." + name + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        error = reason("cannot create a temporary file in " + (dir.empty() ? std::string(".") : dir));
        return false;
    }
    bool ok = ::fchmod(fd, newFileMode(path)) == 0;
    if (!ok)
        error = reason("cannot set the permissions of " + temporary);
    ::close(fd);
    if (ok)
        ok = fill(temporary, error);
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = reason("cannot replace " + path);
        ok = false;
    }
    if (!ok)
        ::unlink(temporary.c_str());
    return ok;
}

bool replaceFileWith(const std::string& path, const std::string& content, std::string& error) {
    return replaceFile(
        path,
        [&content](const std::string& temporary, std::string& why) {
            const int fd = ::open(temporary.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
            if (fd < 0) {
                why = reason("cannot open " + temporary);
                return false;
            }
            std::size_t done = 0;
            while (done < content.size()) {
                const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n < 0) {
                    why = reason("cannot write " + temporary);
                    ::close(fd);
                    return false;
                }
                done += static_cast<std::size_t>(n);
            }
            if (::fsync(fd) != 0 || ::close(fd) != 0) {
                why = reason("cannot write " + temporary);
                return false;
            }
            return true;
        },
        error);
}

} // namespace tazu::host
