#ifndef TAZU_TAZUAPI_TEMPORARYFILE_H
#define TAZU_TAZUAPI_TEMPORARYFILE_H

#include "tazu/plugin2/iface/IfaceApi.h"

#include <string>

namespace tazu::host {

// A new, empty file beside the file it is to replace, removed again on
// every way out but the rename that puts it in place: its destructor
// removes it, and removeAll removes every one that is open for a signal
// handler, which the library never installs itself. Owned by the thread
// that made it; removeAll may be called from any thread and from a signal
// handler.
class TAZU_IFACE_API TemporaryFile {
public:
    // Makes ".NAME.XXXXXX" (mode 0600) in folder ("" for the current one,
    // else with its slash), NAME cut short where the folder's limit on a
    // name's length asks for it. made() tells whether it was made, errno
    // why not.
    TemporaryFile(const std::string& folder, const std::string& name);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool made() const { return fd_ >= 0; }
    // The descriptor it was made with, open until close().
    int descriptor() const { return fd_; }
    // Closes the descriptor; false with errno where a write it held back
    // fails.
    bool close();
    // Renames it to path, after which it is no temporary file any more;
    // false with errno where the rename fails.
    bool renameTo(const std::string& path);

    // Removes every temporary file that is open in this process. Safe in
    // a signal handler: it makes system calls only.
    static void removeAll() noexcept;

private:
    std::string path_;
    int fd_ = -1;
    int slot_ = -1;
};

}  // namespace tazu::host

#endif
