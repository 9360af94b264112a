#ifndef TAZU_TAZUAPI_FILEATTRIBUTES_H
#define TAZU_TAZUAPI_FILEATTRIBUTES_H

#include <sys/stat.h>

namespace tazu::host {

// Gives a new file, open as fd, what the file it replaces had, as far as
// this process may give it: owner and group (the group alone, or neither,
// where it may not), the extended attributes (the access ACL among them),
// and the permissions, set-user-ID and set-group-ID only where both owner
// and group were kept. Never wider permissions than the old file had:
// where its ACL cannot be given, the group's bits are those its ACL gave
// the owning group; where its attributes cannot be read at all, and the
// file system keeps ACLs, the group gets none, as the ACL's group entry is
// unknown; and an ACL the new file took from its folder's default ACL is
// taken away where the old file's is not given. old is the old file open
// for reading (the attributes are read through it, never by a name), or
// -1 where it cannot be opened so, and st its status. False with errno
// where the permissions cannot be set.
bool takeOverAttributes(int fd, int old, const struct stat& st);

}  // namespace tazu::host

#endif
