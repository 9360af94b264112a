#include "tazuapi/TemporaryFile.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <cstring>

namespace tazu::host {

namespace {

// The temporary files that are open, where a signal handler reads them:
// fixed slots of plain characters, each claimed and released by an atomic
// state, so that no lock and no allocation stands between the handler and
// the names.
constexpr int kSlots = 64;
enum SlotState : int { kFree, kFilling, kRecorded };

struct Slot {
    std::atomic<int> state{kFree};
    char path[PATH_MAX];
};
static_assert(std::atomic<int>::is_always_lock_free);

Slot slots[kSlots];

// A slot holding path, or -1 where all are taken or path does not fit;
// such a file is still removed on every way out but a signal.
int record(const std::string& path) {
    if (path.size() >= PATH_MAX) return -1;
    for (int i = 0; i < kSlots; ++i) {
        int expected = kFree;
        if (!slots[i].state.compare_exchange_strong(expected, kFilling, std::memory_order_acquire)) continue;
        std::memcpy(slots[i].path, path.c_str(), path.size() + 1);
        slots[i].state.store(kRecorded, std::memory_order_release);
        return i;
    }
    return -1;
}

void forget(int slot) {
    if (slot >= 0) slots[slot].state.store(kFree, std::memory_order_release);
}

// Holds back the signals that end the program and remove the temporary
// files, while a file is made and recorded or renamed and forgotten: in
// between, a handler would leave it behind or remove a name already in
// place.
class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t ending;
        sigemptyset(&ending);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&ending, signal);
        pthread_sigmask(SIG_BLOCK, &ending, &before_);
    }
    ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t before_;
};

// ".NAME.XXXXXX" within the folder's limit on a name's length, NAME cut
// at a character's start where it must be cut.
std::string temporaryName(const std::string& folder, const std::string& name) {
    const long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    const std::size_t room = static_cast<std::size_t>(limit > 8 ? limit : NAME_MAX) - 8;
    std::size_t keep = name.size() < room ? name.size() : room;
    while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
    return "." + name.substr(0, keep) + ".XXXXXX";
}

}  // namespace

TemporaryFile::TemporaryFile(const std::string& folder, const std::string& name)
    : path_(folder + temporaryName(folder, name)) {
    const SignalsHeld held;
    fd_ = ::mkostemp(path_.data(), O_CLOEXEC);
    if (fd_ >= 0) {
        slot_ = record(path_);
        return;
    }
    const int why = errno;
    path_.clear();
    errno = why;
}

TemporaryFile::~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (path_.empty()) return;
    const int saved = errno;
    ::unlink(path_.c_str());
    forget(slot_);
    errno = saved;
}

bool TemporaryFile::close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
}

bool TemporaryFile::renameTo(const std::string& path) {
    const SignalsHeld held;
    if (::rename(path_.c_str(), path.c_str()) != 0) return false;
    forget(slot_);
    path_.clear();
    return true;
}

void TemporaryFile::removeAll() noexcept {
    for (Slot& slot : slots)
        if (slot.state.load(std::memory_order_acquire) == kRecorded) ::unlink(slot.path);
}

}  // namespace tazu::host
