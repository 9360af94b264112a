#ifndef TAZU_TAZUAPI_INPLACEWRITE_H
#define TAZU_TAZUAPI_INPLACEWRITE_H

#include "pathwalk/Descriptor.h"
#include "pathwalk/PathWalk.h"

#include <string>

namespace tazu::host {

// Opens what the walk found at path for writing where it stands (appended
// to, or written in place of a replacement), with flags, through the
// walk's folder and identity checked as openWalked opens it. A regular
// file with other names (hard links) that stands in a sticky,
// world-writable folder is refused, before it is opened and again as it
// was opened, whatever the machine's setting (fs.protected_hardlinks):
// another user may have given a file of this process's user that name, to
// have this process write into a file it never named. Invalid with error
// naming path otherwise; with replaced set, and no error, where another
// file stands at the name by now.
pathwalk::Descriptor openWhereItStands(const std::string& path, const pathwalk::PathEnd& end, int flags, bool& replaced,
                                       std::string& error);

}  // namespace tazu::host

#endif
