#ifndef TAZU_IXO2_SERVICES_PLUGINREGISTRATION_H
#define TAZU_IXO2_SERVICES_PLUGINREGISTRATION_H

#include "ruleruntime/meta/IIXValidator.h"
#include "tazu/plugin2/iface/IPluginHost.h"

#include <list>
#include <string>

namespace tazu::ixo2 {

// The export names and identifier under which a plug-in registers its
// four services.
struct PluginServiceNames {
    std::string datenartId;
    std::string selectListGetter;
    std::string processingInfoGetter;
    std::string schemaResolverGetter;
    std::string dataProcessingGetter;
};

// The text behind the "=" of a version marker ("§TAZUVERSIONPROD=39, 2, 6, 0");
// the whole text when it has no "=".
std::string versionFromMarker(const char* marker);

// "Label-Information", "Branch-Information", "Datenart", "Version" or
// "Veranlagungszeitraum" from the validator's meta values (each only when
// it is a non-empty text), and "IXO Runtime-Version" = "48_0".
plugin2::iface::PluginProperties buildPluginProperties(const morvelrules_48_0::IIXValidator& validator);

// template file name + "*" + template version.
std::string buildDruckvorlageInfo(const std::string& dateiname, const std::string& version);

// Reports the versions and registers the services in the order select
// list, processing information, schema resolver, data processing; the
// data-processing registration carries "Druckvorlage-Information" when
// druckvorlageInfo is not empty. Never throws; answers true.
bool initializePlugin(plugin2::iface::IPluginHost* host, const morvelrules_48_0::IIXValidator& validator,
                      const PluginServiceNames& names, const std::string& productVersion,
                      const std::string& fileVersion, const std::string& druckvorlageInfo = std::string());

// tazu_plugin_get_types: appends 2.
void appendPluginType(std::list<int>& types);

} // namespace tazu::ixo2

#endif
