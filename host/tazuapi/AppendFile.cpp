#include "tazuapi/AppendFile.h"

#include "tazuapi/CallerDescriptors.h"
#include "tazuapi/InPlaceWrite.h"
#include "tazuapi/InputDocuments.h"
#include "tazuapi/PathWalk.h"
#include "tazuapi/ShownName.h"

#include <fcntl.h>
#include <cerrno>
#include <cstring>

namespace tazu::host {

namespace {

using Kind = PathEnd::Kind;

// Where the walk found nothing and another file is made there meanwhile,
// the path is walked again, so often at the most.
constexpr int kWalks = 8;

Descriptor fail(const std::string& what, int why, std::string& error) {
    error = what + ": " + std::strerror(why);
    return Descriptor();
}

}  // namespace

Descriptor openForAppending(const std::string& path, std::string& error) {
    for (int walk = 0; walk < kWalks; ++walk) {
        PathEnd end;
        if (!walkPath(path, end, error)) return Descriptor();
        if (writesOverInputDocument(path, end, error)) return Descriptor();
        switch (end.kind) {
            case Kind::CallerDescriptor: {
                Descriptor fd = writableCopy(end.descriptor);
                if (!fd.valid()) return fail("cannot open " + shownName(path), errno, error);
                return fd;
            }
            case Kind::Folder:
                return fail("cannot open " + shownName(path), EISDIR, error);
            case Kind::Missing: {
                pathStep("openat", end.name);
                Descriptor fd(::openat(end.folder.get(), end.name.c_str(),
                                       O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                                       0666));
                if (fd.valid()) return fd;
                if (errno == EEXIST) continue;
                return fail("cannot create " + shownName(path), errno, error);
            }
            case Kind::File:
            case Kind::Fifo:
            case Kind::Device:
            case Kind::Socket: {
                bool replaced = false;
                Descriptor fd = openWhereItStands(path, end, O_WRONLY | O_APPEND, replaced, error);
                if (replaced) continue;
                return fd;
            }
        }
    }
    error = "cannot open " + shownName(path) + ": it is replaced by another file again and again while it is opened";
    return Descriptor();
}

}  // namespace tazu::host
