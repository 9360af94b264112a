#ifndef TAZU_IXO2_STEPS_PROCESSINGCONTEXT_H
#define TAZU_IXO2_STEPS_PROCESSINGCONTEXT_H

#include "tazu/plugin2/iface/IDefdaten.h"
#include "tazu/plugin2/iface/IHostContext.h"

namespace tazu::ixo2 {

// What every step gets besides the request: the host context (the handle
// for the host factories) and the host's definition data. Owns neither.
class ProcessingContext {
public:
    ProcessingContext(plugin2::iface::IHostContext* hostContext, plugin2::iface::IDefdaten* defdaten)
        : hostContext(hostContext), defdaten(defdaten) {}

    plugin2::iface::IHostContext* getHostContext() const { return hostContext; }
    // May be null when the host passed none.
    plugin2::iface::IDefdaten* getDefdaten() const { return defdaten; }

private:
    plugin2::iface::IHostContext* hostContext;
    plugin2::iface::IDefdaten* defdaten;
};

} // namespace tazu::ixo2

#endif
