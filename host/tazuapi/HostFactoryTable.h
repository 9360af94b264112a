#ifndef TAZU_TAZUAPI_HOSTFACTORYTABLE_H
#define TAZU_TAZUAPI_HOSTFACTORYTABLE_H

#include "tazu/plugin2/iface/HostFactories.h"

namespace tazu::host {

// The factories that getFactoryFuncById hands to the plug-ins. Empty until
// a host installs them (HostEnvironment does), so a plug-in loaded by a
// bare test sees no host objects and runs with its features disabled.
class TAZU_IFACE_API HostFactoryTable {
public:
    static plugin2::iface::UntypedFactory get(int id);
    // Installs a factory (null removes it); answers the one it replaced.
    static plugin2::iface::UntypedFactory set(int id, plugin2::iface::UntypedFactory factory);
};

} // namespace tazu::host

#endif
