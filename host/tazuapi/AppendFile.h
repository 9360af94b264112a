#ifndef TAZU_TAZUAPI_APPENDFILE_H
#define TAZU_TAZUAPI_APPENDFILE_H

#include "pathwalk/Descriptor.h"
#include "tazu/plugin2/iface/IfaceApi.h"

#include <string>

namespace tazu::host {

// Opens path for appending where it stands, under the same rules as an
// output that replaceFile writes (one walk of the path, its refusals, a
// document being read never written into): a regular file, a FIFO or a
// device is opened as it is, a missing file is made with 0666 less the
// umask, a name of one of the caller's descriptors is a copy of that
// descriptor. A regular file with other names in a sticky, world-writable
// folder is refused (see openWhereItStands). Invalid with error naming path where it cannot be opened.
TAZU_IFACE_API pathwalk::Descriptor openForAppending(const std::string& path, std::string& error);

}  // namespace tazu::host

#endif
