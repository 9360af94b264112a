#ifndef TAZU_TAZUAPI_INPUTDOCUMENTS_H
#define TAZU_TAZUAPI_INPUTDOCUMENTS_H

#include "tazu/plugin2/iface/IfaceApi.h"

#include <sys/stat.h>

namespace tazu::host {

// The files a run reads its documents from, which no output of the run is
// written over, whatever name the output was made with. Safe from any
// thread.

// Records the file st describes as a document being read.
TAZU_IFACE_API void addInputDocument(const struct stat& st);

// Whether st describes a file recorded as a document being read.
TAZU_IFACE_API bool isInputDocument(const struct stat& st);

}  // namespace tazu::host

#endif
