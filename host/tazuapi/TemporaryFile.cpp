#include "tazuapi/TemporaryFile.h"

#include "pathwalk/PathWalk.h"
#include "tazuapi/EndingSignalsHeld.h"

#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

namespace tazu::host {

namespace {

MadeFile madeAt(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return MadeFile{};
    return MadeFile{st.st_dev, st.st_ino};
}

// Removes name from folder where it still is the file made; a few system
// calls, so a signal handler may call it. ENOENT where another file, or
// none, stands there. The file made is held open by its owner while it is
// recorded, so its inode number names no other file meanwhile. The rule
// for shared folders holds here too: what belongs to neither this user nor
// the folder's owner is not removed (EPERM).
bool removeMade(int folder, const char* name, const MadeFile& made) {
    struct stat st {};
    if (::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
    if (st.st_dev != made.device || st.st_ino != made.inode) {
        errno = ENOENT;
        return false;
    }
    struct stat at {};
    if (::fstat(folder, &at) != 0) return false;
    if (!pathwalk::mayUse(at, st)) {
        errno = EPERM;
        return false;
    }
    return ::unlinkat(folder, name, 0) == 0;
}

// A second descriptor of the file made, which keeps its inode in use (and
// so its number from being handed to another file) while it is recorded.
pathwalk::Descriptor heldOpen(int fd) {
    return pathwalk::Descriptor(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
}

// The files to remove on an ending signal, where a signal handler reads
// them: fixed slots of a folder's descriptor, a name of plain characters
// and the file made there, each claimed and released by an atomic state,
// so that no lock and no allocation stands between the handler and the
// names. A slot the handler has removed the file of stays taken, marked so,
// until its owner lets go of it: neither the owner nor a later signal
// removes what stands at the name by then.
constexpr int kSlots = 64;
enum SlotState : int { kFree, kFilling, kRecorded, kRemoved };

struct Slot {
    std::atomic<int> state{kFree};
    int folder = -1;
    char name[NAME_MAX + 1];
    MadeFile made;
};
static_assert(std::atomic<int>::is_always_lock_free);

Slot slots[kSlots];

// A slot holding folder, name and the file made there, or -1 where all
// are taken or name does not fit; such a file is still removed on every
// way out but a signal.
int record(int folder, const std::string& name, const MadeFile& made) {
    if (name.size() > NAME_MAX) return -1;
    for (int i = 0; i < kSlots; ++i) {
        int expected = kFree;
        if (!slots[i].state.compare_exchange_strong(expected, kFilling, std::memory_order_acquire)) continue;
        slots[i].folder = folder;
        std::memcpy(slots[i].name, name.c_str(), name.size() + 1);
        slots[i].made = made;
        slots[i].state.store(kRecorded, std::memory_order_release);
        return i;
    }
    return -1;
}

void forgetSlot(int slot) {
    if (slot >= 0) slots[slot].state.store(kFree, std::memory_order_release);
}

bool removedOnSignal(int slot) {
    return slot >= 0 && slots[slot].state.load(std::memory_order_acquire) == kRemoved;
}

// ".NAME." within the folder's limit on a name's length, less the six
// characters that make it unique, NAME cut at a character's start where it
// must be cut.
std::string temporaryStem(int folder, const std::string& name) {
    const long limit = ::fpathconf(folder, _PC_NAME_MAX);
    const std::size_t room = static_cast<std::size_t>(limit > 8 ? limit : NAME_MAX) - 8;
    std::size_t keep = name.size() < room ? name.size() : room;
    while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
    return "." + name.substr(0, keep) + ".";
}

// Six characters of the kind mkstemp puts in place of XXXXXX.
std::string uniqueSuffix() {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char random[6] = {};
    if (::getrandom(random, sizeof random, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof random)) {
        static std::atomic<unsigned> counter{0};
        const unsigned seed = static_cast<unsigned>(::getpid()) * 2654435761u + counter.fetch_add(7919);
        for (std::size_t i = 0; i < sizeof random; ++i) random[i] = static_cast<unsigned char>(seed >> (i * 5));
    }
    std::string suffix(sizeof random, 'X');
    for (std::size_t i = 0; i < sizeof random; ++i) suffix[i] = letters[random[i] % (sizeof letters - 1)];
    return suffix;
}

}  // namespace

TemporaryFile::TemporaryFile(int folder, const std::string& name, mode_t mode)
    : folder_(::fcntl(folder, F_DUPFD_CLOEXEC, 0)) {
    if (!folder_.valid()) return;
    const std::string stem = temporaryStem(folder_.get(), name);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = stem + uniqueSuffix();
        const EndingSignalsHeld held;
        pathwalk::pathStep("openat", candidate);
        pathwalk::Descriptor fd(::openat(folder_.get(), candidate.c_str(),
                                         O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, mode));
        if (fd.valid()) {
            made_ = madeAt(fd.get());
            held_ = heldOpen(fd.get());
            fd_ = std::move(fd);
            name_ = std::move(candidate);
            slot_ = record(folder_.get(), name_, made_);
            return;
        }
        if (errno != EEXIST) return;
    }
}

TemporaryFile::~TemporaryFile() {
    fd_ = pathwalk::Descriptor();
    if (name_.empty()) return;
    const int saved = errno;
    const EndingSignalsHeld held;
    if (!removedOnSignal(slot_)) removeMade(folder_.get(), name_.c_str(), made_);
    forgetSlot(slot_);
    held_ = pathwalk::Descriptor();
    errno = saved;
}

bool TemporaryFile::renameTo(const std::string& name, bool noReplace) {
    const EndingSignalsHeld held;
    pathwalk::pathStep("renameat", name);
    int done = noReplace ? ::renameat2(folder_.get(), name_.c_str(), folder_.get(), name.c_str(), RENAME_NOREPLACE)
                         : ::renameat(folder_.get(), name_.c_str(), folder_.get(), name.c_str());
    // A file system without RENAME_NOREPLACE: the walk found nothing there.
    if (done != 0 && noReplace && errno == EINVAL)
        done = ::renameat(folder_.get(), name_.c_str(), folder_.get(), name.c_str());
    if (done != 0) return false;
    forgetSlot(slot_);
    slot_ = -1;
    name_.clear();
    held_ = pathwalk::Descriptor();
    return true;
}

void TemporaryFile::removeAll() noexcept {
    for (Slot& slot : slots) {
        if (slot.state.load(std::memory_order_acquire) != kRecorded) continue;
        removeMade(slot.folder, slot.name, slot.made);
        int recorded = kRecorded;
        slot.state.compare_exchange_strong(recorded, kRemoved, std::memory_order_acq_rel);
    }
}

CreatedFile::CreatedFile(int folder, const std::string& name) : folder_(::fcntl(folder, F_DUPFD_CLOEXEC, 0)) {
    if (!folder_.valid()) return;
    const EndingSignalsHeld held;
    pathwalk::pathStep("openat", name);
    pathwalk::Descriptor fd(
        ::openat(folder_.get(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666));
    if (!fd.valid()) return;
    name_ = name;
    made_ = madeAt(fd.get());
    held_ = heldOpen(fd.get());
    slot_ = record(folder_.get(), name_, made_);
    if (!fd.close()) {
        const int why = errno;
        remove();
        errno = why;
    }
}

CreatedFile::CreatedFile(CreatedFile&& other) noexcept
    : folder_(std::move(other.folder_)),
      name_(std::move(other.name_)),
      made_(other.made_),
      held_(std::move(other.held_)),
      slot_(std::exchange(other.slot_, -1)) {
    other.name_.clear();
}

CreatedFile& CreatedFile::operator=(CreatedFile&& other) noexcept {
    if (this != &other) {
        forget();
        folder_ = std::move(other.folder_);
        name_ = std::move(other.name_);
        other.name_.clear();
        made_ = other.made_;
        held_ = std::move(other.held_);
        slot_ = std::exchange(other.slot_, -1);
    }
    return *this;
}

bool CreatedFile::remove() {
    if (name_.empty()) return true;
    const EndingSignalsHeld held;
    if (removedOnSignal(slot_)) {
        forget();
        errno = ENOENT;
        return false;
    }
    pathwalk::pathStep("unlinkat", name_);
    if (removeMade(folder_.get(), name_.c_str(), made_)) {
        forget();
        return true;
    }
    // Gone from its name, the file made is nobody's to remove any more: what
    // stands there by now is another's.
    if (errno == ENOENT) forget();
    return false;
}

void CreatedFile::forget() {
    forgetSlot(slot_);
    slot_ = -1;
    name_.clear();
    held_ = pathwalk::Descriptor();
}

}  // namespace tazu::host
