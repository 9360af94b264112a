#ifndef TAZU_PLUGIN2_IFACE_IFACEAPI_H
#define TAZU_PLUGIN2_IFACE_IFACEAPI_H

// The host library and the plug-ins are built with hidden visibility and
// meet through dlopen. Every interface class whose vtable or typeinfo is
// shared across that boundary, and every function the host exports, must
// be visible, or dynamic_cast, catch and the plug-ins' imports break.
#define TAZU_IFACE_API __attribute__((visibility("default")))

#endif
