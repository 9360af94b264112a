#ifndef TAZU_TAZUAPI_PATHWALK_H
#define TAZU_TAZUAPI_PATHWALK_H

// The walk of an output path lives once, in the port, so that the plug-ins'
// probe and the host's writes resolve a name by the same rules; see there.
#include "tazuapi/CallerDescriptors.h"
#include "util/port/PathWalk.h"

namespace tazu::host {
using util::port::isSharedFolder;
using util::port::kSharedFolderRefusal;
using util::port::mayUse;
using util::port::mayWriteWalked;
using util::port::openWalked;
using util::port::PathEnd;
using util::port::pathStep;
using util::port::PathStepHook;
using util::port::setPathStepHook;
using util::port::walkPath;
}  // namespace tazu::host

#endif
