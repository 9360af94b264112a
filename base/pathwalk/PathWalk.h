#ifndef TAZU_PATHWALK_PATHWALK_H
#define TAZU_PATHWALK_PATHWALK_H

#include "pathwalk/Descriptor.h"
#include "pathwalk/PathWalkApi.h"

#include <sys/stat.h>

#include <functional>
#include <string>

namespace tazu::pathwalk {

// Where an output path leads, found by one walk of it, part by part, from
// the current folder or from "/". Every step after the walk goes through
// its descriptors and never through the path again, so that whatever
// another user puts at a name along the path meanwhile is not followed.
struct PathEnd {
    enum class Kind {
        Missing,  // nothing at name yet
        File,     // a regular file
        Fifo,
        Device,  // a character or block device
        Socket,
        Folder,            // the path ends in a folder ("." and ".." too)
        CallerDescriptor,  // a name of one of the caller's descriptors
    };
    Kind kind = Kind::Missing;
    // The folder that holds name, opened O_PATH (all kinds but Folder and
    // CallerDescriptor).
    Descriptor folder;
    struct stat folderStat {};
    // The last name, one part without a slash.
    std::string name;
    // What stands at name, opened O_PATH | O_NOFOLLOW, and its status
    // (File, Fifo, Device, Socket); st also for CallerDescriptor.
    Descriptor node;
    struct stat st {};
    // CallerDescriptor: the descriptor, to be written through a copy.
    int descriptor = -1;
    // How messages name the end: "it" where the path names it itself,
    // "the file F" where links led to it.
    std::string shown;
};

// Walks path. At every link, a folder part as well as the last part, the
// rule for shared folders is kept whatever the machine's setting
// (fs.protected_symlinks): a link that stands in a sticky, world-writable
// folder and belongs to neither this process's user nor the folder's owner
// is not followed, nor is one whose folder cannot be looked at; likewise a
// FIFO or regular file at the end that stands in such a folder and belongs
// to neither is refused (fs.protected_fifos, fs.protected_regular). A link
// the kernel follows by what it stands for (/proc/PID/fd/N and the like)
// is not followed by its text, but this process's own cwd and root under
// /proc/self and /proc/thread-self are followed as the current folder and
// the root; the caller's own descriptors are reached as such (/dev/stdout,
// /dev/fd/N, /proc/self/fd/N), one that is a folder as that folder
// (/dev/fd/3/out), and another descriptor number of this process is refused
// as not open. A descriptor is the caller's while the number still names
// the file it named when the descriptors were recorded. False with error naming
// path as given where the walk is refused or fails: "cannot VERB P: ...",
// verb that of what the caller was asked to do ("create", "open", ...),
// except where the walk's own step was refused ("cannot follow P: ...",
// "cannot read the link L: ...") or what stands at the end cannot be
// opened ("cannot open P: ...").
TAZU_PATHWALK_API bool walkPath(const std::string& path, const char* verb, PathEnd& end, std::string& error);

// Opens what the walk found at end.name (a File, Fifo, Device or Socket)
// through end.folder, with flags and O_NOFOLLOW. Invalid with errno where it
// cannot be opened; invalid with replaced set where another file stands at
// the name by now.
TAZU_PATHWALK_API Descriptor openWalked(const PathEnd& end, int flags, bool& replaced);

// Whether this process may write what the walk found (its effective user,
// as an open for writing would be judged); errno why not.
TAZU_PATHWALK_API bool mayWriteWalked(const PathEnd& end);

// A folder where other users may put names that this process must not
// follow or write into: sticky and world-writable.
TAZU_PATHWALK_API bool isSharedFolder(const struct stat& folder);

// How every refusal of a path reads, the walk's and those of the steps
// after it: "cannot VERB P: WHY", P shown as messages show names.
TAZU_PATHWALK_API std::string refusal(const std::string& verb, const std::string& path, const std::string& why);

// What a refusal by the rule for shared folders says of an entry, which
// names it ("it", "the file F"): "WHICH stands in a sticky, world-writable
// folder and BECAUSE"; because is kOwnedByNeither where the rule itself
// refuses it.
TAZU_PATHWALK_API std::string inSharedFolder(const std::string& which, const char* because);
TAZU_PATHWALK_API extern const char* const kOwnedByNeither;

// The rule for shared folders, for any kind of entry: false where folder
// is sticky and world-writable and node belongs to neither this process's
// user nor the folder's owner. Makes system calls only (a signal handler
// may ask).
TAZU_PATHWALK_API bool mayUse(const struct stat& folder, const struct stat& node);

// A seam for tests: called before each system call of the walk and of the
// steps after it that names a part of the path, with the call's name and
// the part. The race tests change the folder there; nothing else sets it.
using PathStepHook = std::function<void(const char* call, const std::string& part)>;
TAZU_PATHWALK_API void setPathStepHook(PathStepHook hook);
TAZU_PATHWALK_API void pathStep(const char* call, const std::string& part);

}  // namespace tazu::pathwalk

#endif
