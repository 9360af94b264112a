#include "tazuapi/OutputFile.h"

#include "pathwalk/ShownName.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <ctime>

namespace tazu::host {

namespace {

// SIGPIPE held back in this thread while a write runs; one that the write
// raised is taken back, so that the write answers EPIPE and the program's
// own disposition of SIGPIPE stays as it is for everything else.
class BrokenPipeHeld {
public:
    BrokenPipeHeld() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipe_, &before_);
    }
    ~BrokenPipeHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    BrokenPipeHeld(const BrokenPipeHeld&) = delete;
    BrokenPipeHeld& operator=(const BrokenPipeHeld&) = delete;

    // After a write: a SIGPIPE it raised is taken back. A write cut short
    // by the reader going away raises one too, though it answers what it
    // wrote; the next write answers EPIPE.
    void takeBack() {
        sigset_t pending;
        if (wasPending_ || sigpending(&pending) != 0 || sigismember(&pending, SIGPIPE) != 1) return;
        const timespec now{};
        while (sigtimedwait(&pipe_, nullptr, &now) < 0 && errno == EINTR) {
        }
    }

private:
    sigset_t pipe_;
    sigset_t before_;
    bool wasPending_ = false;
};

bool mayBreak(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode));
}

}  // namespace

OutputFile::OutputFile(int fd, std::string name) : fd_(fd), name_(std::move(name)), mayBreak_(mayBreak(fd)) {}

bool OutputFile::writeSome(const char* data, std::size_t size, std::size_t& written) const {
    ssize_t n = 0;
    if (mayBreak_) {
        BrokenPipeHeld held;
        n = ::write(fd_, data, size);
        const int why = errno;
        held.takeBack();
        errno = why;
    } else {
        n = ::write(fd_, data, size);
    }
    written = n < 0 ? 0 : static_cast<std::size_t>(n);
    return n >= 0;
}

bool OutputFile::write(const void* data, std::size_t size) {
    if (failed()) return false;
    const char* next = static_cast<const char*>(data);
    while (size > 0) {
        std::size_t n = 0;
        if (!writeSome(next, size, n)) {
            if (errno == EINTR) continue;
            error_ = "cannot write " + pathwalk::shownName(name_) + ": " + std::strerror(errno);
            return false;
        }
        next += n;
        size -= n;
    }
    return true;
}

}  // namespace tazu::host
