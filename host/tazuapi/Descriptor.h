#ifndef TAZU_TAZUAPI_DESCRIPTOR_H
#define TAZU_TAZUAPI_DESCRIPTOR_H

// The descriptor type lives with the path walk in the port; the host's
// code names it as its own.
#include "util/port/Descriptor.h"

namespace tazu::host {
using util::port::Descriptor;
}  // namespace tazu::host

#endif
