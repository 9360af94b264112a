#ifndef TAZU_PLUGIN2_IFACE_IHOSTCONTEXT_H
#define TAZU_PLUGIN2_IFACE_IHOSTCONTEXT_H

#include "tazu/plugin2/iface/IfaceApi.h"

namespace tazu::plugin2::iface {

// The host's handle for one service instance. Opaque to the plug-ins: they
// only pass it back to the host factories. A service getter receives a new
// context and the service deletes it in its own destructor.
class TAZU_IFACE_API IHostContext {
public:
    virtual ~IHostContext();
};

} // namespace tazu::plugin2::iface

#endif
