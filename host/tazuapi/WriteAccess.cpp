#include "tazuapi/WriteAccess.h"

#include "pathwalk/CallerDescriptors.h"
#include "pathwalk/FileLock.h"
#include "pathwalk/PathWalk.h"
#include "pathwalk/ShownName.h"
#include "tazuapi/FileSystemObject.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace tazu::host {

namespace {

// Why the regular file at path cannot be taken for this process alone;
// empty where it can by now.
std::string whyNotTakenAlone(const std::string& path) {
    pathwalk::PathEnd end;
    std::string error;
    if (!pathwalk::walkPath(path, "create", end, error)) return error;
    if (end.kind != pathwalk::PathEnd::Kind::File) return std::string();
    switch (pathwalk::checkLock(end)) {
        case pathwalk::LockCheck::Free:
            break;
        case pathwalk::LockCheck::Replaced:
            return pathwalk::refusal("open", path, "it was replaced by another file while it was opened");
        case pathwalk::LockCheck::Held:
            return pathwalk::refusal("open", path, "another program holds a lock on it");
        case pathwalk::LockCheck::Failed:
            return pathwalk::refusal("open", path, std::strerror(errno));
    }
    return std::string();
}

}  // namespace

std::string whyUnwritable(const std::string& path) {
    pathwalk::PathEnd end;
    std::string error;
    if (!pathwalk::walkPath(path, "create", end, error)) return error;
    switch (end.kind) {
        case pathwalk::PathEnd::Kind::CallerDescriptor:
            return pathwalk::descriptorAllows(end.descriptor, W_OK)
                       ? std::string()
                       : pathwalk::refusal("open", path, std::strerror(errno));
        case pathwalk::PathEnd::Kind::Folder:
            return pathwalk::refusal("open", path, std::strerror(EISDIR));
        case pathwalk::PathEnd::Kind::Socket:
            return pathwalk::refusal("open", path, std::strerror(ENXIO));
        case pathwalk::PathEnd::Kind::Missing:
            // The file would be made in its folder.
            if (::faccessat(end.folder.get(), ".", W_OK | X_OK, AT_EACCESS) != 0)
                return pathwalk::refusal("create", path, std::strerror(errno));
            return std::string();
        case pathwalk::PathEnd::Kind::File:
        case pathwalk::PathEnd::Kind::Fifo:
        case pathwalk::PathEnd::Kind::Device:
            return pathwalk::mayWriteWalked(end) ? std::string()
                                                 : pathwalk::refusal("open", path, std::strerror(errno));
    }
    return std::string();
}

std::string whyCheckRefused(const std::string& path) {
    const FileSystemObject::Answer last = FileSystemObject::lastAnswer();
    if (!last.refusal.empty()) return last.refusal;
    const std::string checked = last.path.empty() ? path : last.path;
    if (std::string why = whyNotTakenAlone(checked); !why.empty()) return why;
    return pathwalk::refusal("open", checked, "it was changed while it was checked");
}

}  // namespace tazu::host
