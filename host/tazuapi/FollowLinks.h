#ifndef TAZU_TAZUAPI_FOLLOWLINKS_H
#define TAZU_TAZUAPI_FOLLOWLINKS_H

#include <string>

namespace tazu::host {

// Where a chain of symbolic links at path ends.
struct LinkEnd {
    // The first name that is no link, or names nothing (path itself where
    // it is no link).
    std::string name;
    // Where the chain reaches a name of this process's own descriptors
    // (/dev/stdout, /dev/fd/N, /proc/self/fd/N): N, and name is that
    // name. -1 otherwise.
    int descriptor = -1;
};

// Follows the chain of links at path. A relative link is read from the
// folder of the link that holds it, as the kernel reads it. False with
// error set where a link cannot be read, the chain does not end (ELOOP),
// or a link may not be followed: one that stands in a sticky,
// world-writable folder and belongs to neither this process's user nor
// the folder's owner, which another user may have planted there; the
// kernel's own rule for such folders (fs.protected_symlinks), kept here
// whatever the machine's setting.
bool followLinks(const std::string& path, LinkEnd& end, std::string& error);

// The folder part of path with its slash, empty for a name alone.
std::string folderOf(const std::string& path);

}  // namespace tazu::host

#endif
