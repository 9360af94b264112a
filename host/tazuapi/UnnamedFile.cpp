#include "tazuapi/UnnamedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <cerrno>
#include <cstdlib>

namespace tazu::host {

namespace {

const char* temporaryFolder() {
    const char* folder = std::getenv("TMPDIR");
    return folder != nullptr && folder[0] == '/' ? folder : "/tmp";
}

}  // namespace

UnnamedFile::UnnamedFile() : fd_(::memfd_create("tazu-content", MFD_CLOEXEC)) {
    if (fd_.valid()) return;
    // A kernel without memory files, or a sandbox that refuses them.
    if (errno != ENOSYS && errno != EPERM && errno != EACCES) return;
    fd_ = pathwalk::Descriptor(::open(temporaryFolder(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
}

}  // namespace tazu::host
