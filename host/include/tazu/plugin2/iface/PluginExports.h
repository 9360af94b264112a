#ifndef TAZU_PLUGIN2_IFACE_PLUGINEXPORTS_H
#define TAZU_PLUGIN2_IFACE_PLUGINEXPORTS_H

#include "tazu/plugin2/iface/IHostContext.h"
#include "tazu/plugin2/iface/IMorvelDataProcessingService.h"
#include "tazu/plugin2/iface/IPluginHost.h"
#include "tazu/plugin2/iface/IProcessingInfoService.h"
#include "tazu/plugin2/iface/ISchemaResolverService.h"
#include "tazu/plugin2/iface/ISelectListService.h"

#include <list>

// Functions a plug-in exports with C linkage, and how the host calls them.
// A plug-in declares its exports with TAZU_PLUGIN_EXPORT, e.g.
//   extern "C" TAZU_PLUGIN_EXPORT bool tazu_plugin2_initialize(IPluginHost* host);
#define TAZU_PLUGIN_EXPORT __attribute__((visibility("default")))

namespace tazu::plugin2::iface {

inline constexpr const char* kInitializeExport = "tazu_plugin2_initialize";
inline constexpr const char* kGetTypesExport = "tazu_plugin_get_types";

// tazu_plugin2_initialize: reports versions, registers services; true on success.
using InitializeFunc = bool (*)(IPluginHost* host);
// tazu_plugin_get_types: appends the plug-in's type numbers to the list.
using GetTypesFunc = void (*)(std::list<int>& types);

// The service getters, looked up by the names the plug-in registered.
// Each takes over the context and answers a new service the host deletes.
using DataProcessingGetter = IMorvelDataProcessingService* (*)(IHostContext* context);
using ProcessingInfoGetter = IProcessingInfoService* (*)(IHostContext* context);
using SchemaResolverGetter = ISchemaResolverService* (*)(IHostContext* context);
using SelectListGetter = ISelectListService* (*)(IHostContext* context);

} // namespace tazu::plugin2::iface

#endif
