#ifndef TAZU_TAZUAPI_SHOWNNAME_H
#define TAZU_TAZUAPI_SHOWNNAME_H

// How a message shows a name lives in the port beside the walk, whose
// messages show names too; see there.
#include "util/port/ShownName.h"

namespace tazu::host {
using util::port::shownName;
}  // namespace tazu::host

#endif
