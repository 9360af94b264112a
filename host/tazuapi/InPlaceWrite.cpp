#include "tazuapi/InPlaceWrite.h"

#include "pathwalk/ShownName.h"

#include <sys/stat.h>
#include <cerrno>
#include <cstring>

namespace tazu::host {

namespace {

// Whether st, a file at the end of the walk, is one that is not written
// where it stands; error says why.
bool hasOtherNamesInASharedFolder(const std::string& path, const pathwalk::PathEnd& end, const struct stat& st,
                                  std::string& error) {
    if (!S_ISREG(st.st_mode) || st.st_nlink <= 1 || !pathwalk::isSharedFolder(end.folderStat)) return false;
    error = pathwalk::refusal("open", path, pathwalk::inSharedFolder(end.shown, "has other names (hard links)"));
    return true;
}

}  // namespace

pathwalk::Descriptor openWhereItStands(const std::string& path, const pathwalk::PathEnd& end, int flags, bool& replaced,
                                       std::string& error) {
    replaced = false;
    if (hasOtherNamesInASharedFolder(path, end, end.st, error)) return pathwalk::Descriptor();
    pathwalk::Descriptor fd = pathwalk::openWalked(end, flags, replaced);
    if (replaced) return pathwalk::Descriptor();
    if (!fd.valid()) {
        error = pathwalk::refusal("open", path, std::strerror(errno));
        return fd;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        error = pathwalk::refusal("open", path, std::strerror(errno));
        return pathwalk::Descriptor();
    }
    if (hasOtherNamesInASharedFolder(path, end, st, error)) return pathwalk::Descriptor();
    return fd;
}

}  // namespace tazu::host
