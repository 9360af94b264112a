#ifndef TAZU_PLUGIN2_IFACE_INUTZDATEN_H
#define TAZU_PLUGIN2_IFACE_INUTZDATEN_H

#include "tazu/plugin2/iface/IfaceApi.h"

namespace tazu::plugin2::iface {

// The data blocks of one request as the plug-in loaded them. Made by the
// plug-in, handed to the request, which deletes it through this virtual
// destructor (before the plug-in is unloaded).
class TAZU_IFACE_API INutzdaten {
public:
    virtual ~INutzdaten();
    // Writes the content to the host logger.
    virtual void dump() const = 0;
};

} // namespace tazu::plugin2::iface

#endif
