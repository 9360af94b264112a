#ifndef TAZU_TAZUAPI_WRITEACCESS_H
#define TAZU_TAZUAPI_WRITEACCESS_H

#include "tazu/plugin2/iface/IfaceApi.h"

#include <string>

namespace tazu::host {

// Why an output could not be written at path, told without opening or
// making anything there (opening a FIFO or a device, or a file someone
// watches, is not without effect): the walk's refusal, or what an open for
// writing would answer. Empty where nothing stands in the way.
TAZU_IFACE_API std::string whyUnwritable(const std::string& path);

// Why a plug-in's check of an output at path refused it, where nothing
// stands in the way by now (whyUnwritable is empty): the refusal a
// FileSystemObject answered last, as it was at the time; else, where its
// checks all passed, the plug-in's own check that the file can be taken
// for this process alone refused it: why the file the walk finds at that
// path cannot be opened for reading and writing, or that another program
// holds a lock on it; and where none of that stands in the way either,
// that the file was changed while it was checked. Never empty.
TAZU_IFACE_API std::string whyCheckRefused(const std::string& path);

}  // namespace tazu::host

#endif
