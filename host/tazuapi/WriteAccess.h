#ifndef TAZU_TAZUAPI_WRITEACCESS_H
#define TAZU_TAZUAPI_WRITEACCESS_H

#include "tazu/plugin2/iface/IfaceApi.h"
#include "tazuapi/FileCheckAnswer.h"

#include <string>

namespace tazu::host {

// Why a plug-in's check of an output at path refused it, told from the
// last answer of that check's file objects: its refusal, as it was at the
// time; else, where its checks all passed, the plug-in's own check that
// the file can be taken for this process alone refused it, which says
// nothing to the host, and is asked again of the path checked last (path
// where none was): what the walk finds there now (a folder, a socket, a
// file it may not write), or that another program holds a lock on the
// file; and where none of that stands in the way by now, that the file
// was changed while it was checked. Never empty.
TAZU_IFACE_API std::string whyCheckRefused(const FileCheckAnswer& answer, const std::string& path);

}  // namespace tazu::host

#endif
