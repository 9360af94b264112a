#ifndef TAZU_TAZUAPI_CALLERDESCRIPTORS_H
#define TAZU_TAZUAPI_CALLERDESCRIPTORS_H

// The caller's descriptors are recorded once in the process, by the path
// walk's library, which the plug-ins' port shares; see there.
#include "tazuapi/Descriptor.h"
#include "util/port/CallerDescriptors.h"

namespace tazu::host {
using util::port::adoptOpenDescriptors;
using util::port::descriptorAllows;
using util::port::isCallerDescriptor;
using util::port::writableCopy;
}  // namespace tazu::host

#endif
