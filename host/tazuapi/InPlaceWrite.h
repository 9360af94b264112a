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

// Writes what content (a descriptor open for reading) holds from its start
// over the file open at fd, as its new content, and closes fd; path is the
// file as the caller named it, for the messages. The file keeps its node,
// and with it its owner, group, mode, extended attributes and other names.
//
// Nothing of the file changes until the content is finished and the file
// has the room it needs: first that room is reserved behind the old
// content (fallocate, the file's length left as it is), so that a full
// file system or a quota refuses here, and the file is as it was, byte for
// byte. Then the content is written over the old from its start, and what
// is left of the old behind it cut off, with the ending signals held back
// all the while: a signal sent meanwhile ends the program once the file
// holds all of the new content. Where the file system reserves no room
// (EOPNOTSUPP), the part of the content beyond the old file's length is
// written first, behind the old content, and cut off again where that
// fails; the file is then as it was too. A failure inside the copy (an I/O
// error), or in the sync after it, after which the file holds the new
// content in part or not for certain, says so; only what cannot be held
// back (SIGKILL, the C library's signals 32 and 33) or the machine
// stopping can end the program there. The file is synced before it is
// closed.
bool writeInPlace(pathwalk::Descriptor& fd, int content, const std::string& path, std::string& error);

}  // namespace tazu::host

#endif
