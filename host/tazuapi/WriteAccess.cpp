#include "tazuapi/WriteAccess.h"

#include "pathwalk/CallerDescriptors.h"
#include "pathwalk/FileLock.h"
#include "pathwalk/PathWalk.h"

#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace tazu::host {

namespace {

// Why the plug-ins' own check that the file at path can be taken for this
// process alone refuses it by now, asked as that check asks it: what the
// walk finds there, whether it may be written, and for a regular file
// whether another holds a lock on it. Empty where nothing stands in the
// way.
std::string whyNotTakenAlone(const std::string& path) {
    pathwalk::PathEnd end;
    std::string error;
    if (!pathwalk::walkPath(path, "open", end, error)) return error;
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
            // It stood there when it was checked: a change since.
            return std::string();
        case pathwalk::PathEnd::Kind::Fifo:
        case pathwalk::PathEnd::Kind::Device:
        case pathwalk::PathEnd::Kind::File:
            if (!pathwalk::mayWriteWalked(end)) return pathwalk::refusal("open", path, std::strerror(errno));
            break;
    }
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

std::string whyCheckRefused(const FileCheckAnswer& answer, const std::string& path) {
    if (!answer.refusal.empty()) return answer.refusal;
    const std::string checked = answer.path.empty() ? path : answer.path;
    if (std::string why = whyNotTakenAlone(checked); !why.empty()) return why;
    return pathwalk::refusal("open", checked, "it was changed while it was checked");
}

}  // namespace tazu::host
