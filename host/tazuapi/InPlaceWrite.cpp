#include "tazuapi/InPlaceWrite.h"

#include "tazuapi/ShownName.h"

#include <sys/stat.h>
#include <cerrno>
#include <cstring>

namespace tazu::host {

namespace {

// Whether st, a file at the end of the walk, is one that is not written
// where it stands; error says why.
bool hasOtherNamesInASharedFolder(const std::string& path, const PathEnd& end, const struct stat& st,
                                  std::string& error) {
    if (!S_ISREG(st.st_mode) || st.st_nlink <= 1 || !isSharedFolder(end.folderStat)) return false;
    error = "cannot open " + shownName(path) + ": " + end.shown +
            " stands in a sticky, world-writable folder and has other names (hard links)";
    return true;
}

}  // namespace

Descriptor openWhereItStands(const std::string& path, const PathEnd& end, int flags, bool& replaced,
                             std::string& error) {
    replaced = false;
    if (hasOtherNamesInASharedFolder(path, end, end.st, error)) return Descriptor();
    Descriptor fd = openWalked(end, flags, replaced);
    if (replaced) return Descriptor();
    if (!fd.valid()) {
        error = "cannot open " + shownName(path) + ": " + std::strerror(errno);
        return fd;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        error = "cannot open " + shownName(path) + ": " + std::strerror(errno);
        return Descriptor();
    }
    if (hasOtherNamesInASharedFolder(path, end, st, error)) return Descriptor();
    return fd;
}

}  // namespace tazu::host
