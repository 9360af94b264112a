#ifndef TAZU_TAZUAPI_UNNAMEDFILE_H
#define TAZU_TAZUAPI_UNNAMEDFILE_H

#include "pathwalk/Descriptor.h"

namespace tazu::host {

// A file without a name, open for reading and writing, that holds the
// content of a file written in place until it is finished and copied over
// the old one: a memory file (memfd_create), or where the system makes
// none, an unnamed file in the temporary folder (O_TMPFILE in $TMPDIR, or
// /tmp). Nothing of it is left once its descriptor is closed, whatever
// ends the program. Owned by the thread that made it.
class UnnamedFile {
public:
    UnnamedFile();
    UnnamedFile(const UnnamedFile&) = delete;
    UnnamedFile& operator=(const UnnamedFile&) = delete;

    // made() tells whether it was made, errno why not.
    bool made() const { return fd_.valid(); }
    int descriptor() const { return fd_.get(); }

private:
    pathwalk::Descriptor fd_;
};

}  // namespace tazu::host

#endif
