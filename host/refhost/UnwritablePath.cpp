#include "refhost/UnwritablePath.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace tazu::refhost {

namespace {

// Asks with the program's effective rights, which its open would meet.
bool mayAccess(const std::string& path, int mode) {
    return ::faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::string whyUnwritable(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        // What opening it for writing answers, told without opening it:
        // opening a FIFO or a device, or a file someone watches, is not
        // without effect.
        if (S_ISDIR(st.st_mode)) return "cannot open " + path + ": " + std::strerror(EISDIR);
        if (S_ISSOCK(st.st_mode)) return "cannot open " + path + ": " + std::strerror(ENXIO);
        if (!mayAccess(path, W_OK)) return "cannot open " + path + ": " + std::strerror(errno);
        return std::string();
    }
    // A folder on the way that is a file, or that may not be searched.
    if (errno != ENOENT) return "cannot create " + path + ": " + std::strerror(errno);
    // The file would be made in its folder.
    if (!mayAccess(folderOf(path), W_OK | X_OK)) return "cannot create " + path + ": " + std::strerror(errno);
    return std::string();
}

}  // namespace tazu::refhost
