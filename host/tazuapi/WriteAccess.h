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

}  // namespace tazu::host

#endif
