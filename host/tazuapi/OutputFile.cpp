#include "tazuapi/OutputFile.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace tazu::host {

OutputFile::OutputFile(const std::string& path)
    : path_(path), fd_(::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC)) {
    if (fd_ < 0) error_ = "cannot open " + path_ + ": " + std::strerror(errno);
}

OutputFile::~OutputFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool OutputFile::write(const void* data, std::size_t size) {
    if (!error_.empty()) return false;
    const char* next = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd_, next, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error_ = "cannot write " + path_ + ": " + std::strerror(errno);
            return false;
        }
        next += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool OutputFile::close() {
    if (fd_ < 0) return false;
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && error_.empty()) error_ = "cannot write " + path_ + ": " + std::strerror(errno);
    return error_.empty();
}

}  // namespace tazu::host
