#ifndef TAZU_TAZUAPI_TEMPORARYFILE_H
#define TAZU_TAZUAPI_TEMPORARYFILE_H

#include "pathwalk/Descriptor.h"
#include "tazu/plugin2/iface/IfaceApi.h"

#include <sys/types.h>

#include <string>

namespace tazu::host {

// The file made at a name, told apart from one another process put at the
// name after it was removed or renamed away: it is removed only while it
// stands there itself. Its owner holds a descriptor of it open meanwhile,
// so that its inode number is not handed to another file.
struct MadeFile {
    dev_t device = 0;
    ino_t inode = 0;
};

// A new, empty file beside the file it is to replace, removed again on
// every way out but the rename that puts it in place: its destructor
// removes it, and removeAll removes every one that is open for a signal
// handler, which the library never installs itself. It is made and
// renamed through a descriptor of its folder, never by a path. Owned by
// the thread that made it; removeAll may be called from any thread and
// from a signal handler.
class TAZU_IFACE_API TemporaryFile {
public:
    // Makes ".NAME.XXXXXX" in folder (a descriptor, copied), NAME cut short
    // where the folder's limit on a name's length asks for it, with mode
    // less the umask, as the kernel applies it. made() tells whether it was
    // made, errno why not.
    TemporaryFile(int folder, const std::string& name, mode_t mode = 0666);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool made() const { return fd_.valid(); }
    // The descriptor it was made with, open until close().
    int descriptor() const { return fd_.get(); }
    // Closes the descriptor; false with errno where a write it held back
    // fails.
    bool close() { return fd_.close(); }
    // A descriptor of it that stays open after close() until it is renamed
    // away or removed, to read back what was written; -1 where none could
    // be had.
    int content() const { return held_.get(); }
    // Renames it to name in its folder, after which it is no temporary file
    // any more; with noReplace, only where nothing stands at name (EEXIST
    // otherwise). False with errno where the rename fails.
    bool renameTo(const std::string& name, bool noReplace);

    // Removes every temporary file that is open in this process, and every
    // CreatedFile not yet removed or forgotten, each where it still stands
    // at its name itself: once removed so, neither removeAll nor its owner
    // removes what stands at the name afterwards. Safe in a signal handler:
    // it makes system calls only.
    static void removeAll() noexcept;

private:
    pathwalk::Descriptor folder_;
    std::string name_;
    MadeFile made_;
    // Open while it is recorded, after close() too.
    pathwalk::Descriptor held_;
    pathwalk::Descriptor fd_;
    int slot_ = -1;
};

// A file the program makes at a name the user gave, only to see that it
// can be made there, and removes again: on an ending signal too, as a
// temporary file, until remove() or forget() (the file is to stay). Made
// and removed through a descriptor of its folder.
class TAZU_IFACE_API CreatedFile {
public:
    CreatedFile() = default;
    // Makes name in folder (a descriptor, copied), empty, where nothing
    // stands there; made() tells whether it was made, errno why not.
    CreatedFile(int folder, const std::string& name);
    ~CreatedFile() { forget(); }
    CreatedFile(CreatedFile&& other) noexcept;
    CreatedFile& operator=(CreatedFile&& other) noexcept;
    CreatedFile(const CreatedFile&) = delete;
    CreatedFile& operator=(const CreatedFile&) = delete;

    bool made() const { return !name_.empty(); }
    // Removes it; false with errno where it cannot be removed. Where another
    // file, or none, stands at its name by now, nothing is removed: false
    // with ENOENT, and it is forgotten.
    bool remove();
    // Leaves it where it is, no longer to be removed on a signal.
    void forget();

private:
    pathwalk::Descriptor folder_;
    std::string name_;
    MadeFile made_;
    // Open while it is recorded.
    pathwalk::Descriptor held_;
    int slot_ = -1;
};

}  // namespace tazu::host

#endif
