#ifndef TAZU_IXO2_PLUGIN_DATATYPESERVICES_H
#define TAZU_IXO2_PLUGIN_DATATYPESERVICES_H

#include <list>

#include "tazuixo2/plugin/DataTypeDefinition.h"
#include "tazuixo2/services/PluginRegistration.h"

namespace tazu::plugin2::iface {
class IPluginHost;
class IProcessingInfoService;
class ISchemaResolverService;
class ISelectListService;
}  // namespace tazu::plugin2::iface

// The exports of a data-type plug-in, the same for every data type. None
// lets an exception out: a getter that fails logs why and answers null.
// The getters hand the new service to the host, which deletes it.
namespace tazu::ixo2::kit {

bool initialize(const DataTypeDefinition& definition, const PluginServiceNames& getters,
                plugin2::iface::IPluginHost* host) noexcept;
plugin2::iface::IMorvelDataProcessingService* dataProcessingService(const DataTypeDefinition& definition,
                                                                     const char* getter,
                                                                     plugin2::iface::IHostContext* context) noexcept;
plugin2::iface::IProcessingInfoService* processingInfoService(const DataTypeDefinition& definition,
                                                              const char* getter,
                                                              plugin2::iface::IHostContext* context) noexcept;
plugin2::iface::ISchemaResolverService* schemaResolverService(const DataTypeDefinition& definition,
                                                              const char* getter,
                                                              plugin2::iface::IHostContext* context) noexcept;
plugin2::iface::ISelectListService* selectListService(const DataTypeDefinition& definition, const char* getter,
                                                      plugin2::iface::IHostContext* context) noexcept;

}  // namespace tazu::ixo2::kit

#endif
