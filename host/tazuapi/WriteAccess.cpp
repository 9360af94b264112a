#include "tazuapi/WriteAccess.h"

#include "tazuapi/CallerDescriptors.h"
#include "tazuapi/PathWalk.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace tazu::host {

namespace {

std::string because(const std::string& what, int error) {
    return what + ": " + std::strerror(error);
}

}  // namespace

std::string whyUnwritable(const std::string& path) {
    PathEnd end;
    std::string error;
    if (!walkPath(path, end, error)) return error;
    switch (end.kind) {
        case PathEnd::Kind::CallerDescriptor:
            return descriptorAllows(end.descriptor, W_OK) ? std::string() : because("cannot open " + path, errno);
        case PathEnd::Kind::Folder:
            return because("cannot open " + path, EISDIR);
        case PathEnd::Kind::Socket:
            return because("cannot open " + path, ENXIO);
        case PathEnd::Kind::Missing:
            // The file would be made in its folder.
            if (::faccessat(end.folder.get(), ".", W_OK | X_OK, AT_EACCESS) != 0)
                return because("cannot create " + path, errno);
            return std::string();
        case PathEnd::Kind::File:
        case PathEnd::Kind::Fifo:
        case PathEnd::Kind::Device:
            return mayWriteWalked(end) ? std::string() : because("cannot open " + path, errno);
    }
    return std::string();
}

}  // namespace tazu::host
