#ifndef TAZU_TAZUAPI_PROGRESSOBJECT_H
#define TAZU_TAZUAPI_PROGRESSOBJECT_H

#include "tazu/plugin2/iface/IProgress.h"

#include <functional>

namespace tazu::host {

// Called for every progress report: phase, done, total.
using ProgressSink = std::function<void(int, int, int)>;

// A progress object handed to a plug-in; forwards to the sink of its context.
class TAZU_IFACE_API ProgressObject final : public plugin2::iface::IProgress {
public:
    explicit ProgressObject(ProgressSink sink);
    ~ProgressObject() override;
    void report(int phase, int done, int total) override;

    // Objects alive now; the plug-ins must delete every one they create.
    static int liveCount();

private:
    ProgressSink sink_;
};

} // namespace tazu::host

#endif
