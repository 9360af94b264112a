#ifndef TAZU_PLUGIN2_IFACE_IPROGRESS_H
#define TAZU_PLUGIN2_IFACE_IPROGRESS_H

#include "tazu/plugin2/iface/IfaceApi.h"

namespace tazu::plugin2::iface {

// Phases a plug-in reports.
enum ProgressPhase : int { ProgressLoading = 10, ProgressWritingBack = 20, ProgressBlockLoop = 30 };

// A progress display (factory id 4). The plug-in that created it deletes it.
class TAZU_IFACE_API IProgress {
public:
    virtual ~IProgress();
    virtual void report(int phase, int done, int total) = 0;
};

} // namespace tazu::plugin2::iface

#endif
