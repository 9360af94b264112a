#ifndef TAZU_TAZUAPI_INPUTDOCUMENTS_H
#define TAZU_TAZUAPI_INPUTDOCUMENTS_H

#include "pathwalk/PathWalk.h"
#include "tazu/plugin2/iface/IfaceApi.h"

#include <sys/stat.h>

namespace tazu::host {

// The files a run reads its documents from, which no output of the run is
// written over, whatever name the output was made with. Safe from any
// thread.

// Whether st describes a file a document is read from, and so recorded
// as being read: a regular file, or a FIFO or pipe, which is read as a
// stream to its end. A device or a folder is no document.
inline bool isDocumentFile(const struct stat& st) {
    return S_ISREG(st.st_mode) || S_ISFIFO(st.st_mode);
}

// Records the file st describes as a document being read.
TAZU_IFACE_API void addInputDocument(const struct stat& st);

// Whether st describes a file recorded as a document being read.
TAZU_IFACE_API bool isInputDocument(const struct stat& st);

// Whether an output at path, where the walk of it ended, would be written
// over a document being read: a file or a FIFO, or a caller's descriptor
// of one; error says so, naming path.
bool writesOverInputDocument(const std::string& path, const pathwalk::PathEnd& end, std::string& error);

}  // namespace tazu::host

#endif
