#ifndef TAZU_PLUGIN2_IFACE_IPLUGINHOST_H
#define TAZU_PLUGIN2_IFACE_IPLUGINHOST_H

#include "tazu/plugin2/iface/IfaceApi.h"

#include <map>
#include <string>

namespace tazu::plugin2::iface {

// Service types of registerService.
enum ServiceType : int {
    ServiceSelectList = 1,
    ServiceDataProcessing = 2,
    ServiceProcessingInfo = 4,
    ServiceSchemaResolver = 7,
};

// Properties that accompany a registration ("Datenart", "Version", ...).
using PluginProperties = std::map<std::string, std::string>;

// The host as a plug-in sees it during tazu_plugin2_initialize. Host-owned.
class TAZU_IFACE_API IPluginHost {
public:
    virtual void setVersions(const std::string& productVersion, const std::string& fileVersion,
                             const std::string& apiVersion) = 0;
    // getterName is the plain export name of the service's getter, which
    // the host looks up in the plug-in. 0 when recorded.
    virtual int registerService(int serviceType, const std::string& getterName, const std::string& datenartId,
                                const PluginProperties& properties) = 0;

protected:
    virtual ~IPluginHost();
};

} // namespace tazu::plugin2::iface

#endif
