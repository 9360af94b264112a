#include "pathwalk/CallerDescriptors.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace tazu::pathwalk {

namespace {

// A descriptor as it was recorded: its number and the file it named then,
// so that the number opened anew for another file is not the caller's.
struct Recorded {
    int fd;
    dev_t device;
    ino_t inode;
    bool operator<(const Recorded& other) const { return fd < other.fd; }
};

std::mutex guard;
std::vector<Recorded>& recorded() {
    static std::vector<Recorded> descriptors;
    return descriptors;
}

// The numbers in /proc/self/fd, without the one the listing itself holds.
bool listed(std::vector<int>& out) {
    DIR* dir = ::opendir("/proc/self/fd");
    if (!dir) return false;
    const int own = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        char* end = nullptr;
        const long n = std::strtol(entry->d_name, &end, 10);
        if (end != entry->d_name && *end == '\0' && n >= 0 && n != own) out.push_back(static_cast<int>(n));
    }
    ::closedir(dir);
    return true;
}

// Without /proc: every number below the limit on open descriptors, asked.
void probed(std::vector<int>& out) {
    rlimit limit{};
    const rlim_t highest = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
                               ? std::min<rlim_t>(limit.rlim_cur, 1 << 16)
                               : 1024;
    for (int fd = 0; fd < static_cast<int>(highest); ++fd)
        if (::fcntl(fd, F_GETFD) >= 0) out.push_back(fd);
}

// Taken as the library is loaded.
const bool takenAtLoad = (adoptOpenDescriptors(), true);

}  // namespace

void adoptOpenDescriptors() {
    std::vector<int> open;
    if (!listed(open)) probed(open);
    std::vector<Recorded> found;
    found.reserve(open.size());
    for (const int fd : open) {
        struct stat st {};
        if (::fstat(fd, &st) == 0) found.push_back(Recorded{fd, st.st_dev, st.st_ino});
    }
    std::sort(found.begin(), found.end());
    const std::lock_guard<std::mutex> lock(guard);
    recorded().swap(found);
}

bool isCallerDescriptor(int fd) {
    (void)takenAtLoad;
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    const std::lock_guard<std::mutex> lock(guard);
    const auto at = std::lower_bound(recorded().begin(), recorded().end(), Recorded{fd, 0, 0});
    return at != recorded().end() && at->fd == fd && at->device == st.st_dev && at->inode == st.st_ino;
}

bool descriptorAllows(int fd, int access) {
    const int flags = ::fcntl(fd, F_GETFL);
    const int mode = flags & O_ACCMODE;
    const bool reads = flags >= 0 && (mode == O_RDONLY || mode == O_RDWR);
    const bool writes = flags >= 0 && (mode == O_WRONLY || mode == O_RDWR);
    if ((!(access & R_OK) || reads) && (!(access & W_OK) || writes)) return true;
    errno = EBADF;
    return false;
}

Descriptor writableCopy(int fd) {
    if (!descriptorAllows(fd, W_OK)) return Descriptor();
    return Descriptor(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
}

}  // namespace tazu::pathwalk
