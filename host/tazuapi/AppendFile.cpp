/*
 * Opens a path for appending by walking it first and then choosing, by what stands at its end,
 * whether to copy a descriptor, create a file or open the one found. Between the walk and the open
 * another process may change the path, so a lost race restarts the loop with a fresh walk.
 */
#include "tazuapi/AppendFile.h"

#include "pathwalk/CallerDescriptors.h"
#include "pathwalk/PathWalk.h"
#include "pathwalk/ShownName.h"
#include "tazuapi/InPlaceWrite.h"
#include "tazuapi/InputDocuments.h"

#include <fcntl.h>
#include <cerrno>
#include <cstring>

namespace tazu::host {

namespace {

using Kind = pathwalk::PathEnd::Kind;

// Where the walk found nothing and another file is made there meanwhile,
// the path is walked again, so often at the most.
constexpr int kWalks = 8;

// The error number comes in by value, read from errno before the message is built.
pathwalk::Descriptor fail(const char* verb, const std::string& path, int why, std::string& error) {
    error = pathwalk::refusal(verb, path, std::strerror(why));
    return pathwalk::Descriptor();
}

}  // namespace

pathwalk::Descriptor openForAppending(const std::string& path, std::string& error) {
    for (int walk = 0; walk < kWalks; ++walk) {
        pathwalk::PathEnd end;
        if (!pathwalk::walkPath(path, "open", end, error)) return pathwalk::Descriptor();
        // Asked again after each walk, since the path may by then lead to a document being read.
        if (writesOverInputDocument(path, end, error)) return pathwalk::Descriptor();
        switch (end.kind) {
            case Kind::CallerDescriptor: {
                pathwalk::Descriptor fd = pathwalk::writableCopy(end.descriptor);
                if (!fd.valid()) return fail("open", path, errno, error);
                return fd;
            }
            case Kind::Folder:
                return fail("open", path, EISDIR, error);
            case Kind::Missing: {
                pathwalk::pathStep("openat", end.name);
                // O_EXCL makes the open fail with EEXIST if something was put there since the
                // walk. Without it that file would be opened unchecked; with it the next walk
                // examines it.
                pathwalk::Descriptor fd(
                    ::openat(end.folder.get(), end.name.c_str(),
                             O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666));
                if (fd.valid()) return fd;
                if (errno == EEXIST) continue;
                return fail("create", path, errno, error);
            }
            case Kind::File:
            case Kind::Fifo:
            case Kind::Device:
            case Kind::Socket: {
                bool replaced = false;
                pathwalk::Descriptor fd = openWhereItStands(path, end, O_WRONLY | O_APPEND, replaced, error);
                if (replaced) continue;
                return fd;
            }
        }
    }
    // Reached only when all kWalks attempts lost the race.
    error = pathwalk::refusal("open", path, "it is replaced by another file again and again while it is opened");
    return pathwalk::Descriptor();
}

}  // namespace tazu::host
