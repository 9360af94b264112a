/*
 * Announces a plug-in to its host: first the versions, then four services that share one property
 * map built from the validator's meta values. A meta value that is missing or not a text costs
 * only its own entry. An exception during the announcement is logged and ends it at that point, so
 * services registered before it stay announced and later ones are left out.
 */
#include "tazuixo2/services/PluginRegistration.h"

#include "tazuixo2/logging/Logging.h"
#include "tazuixo2/validator/MetaAccess.h"

namespace tazu::ixo2 {

namespace iface = plugin2::iface;

namespace {

// The meta value as text; empty for an absent key, another type or a
// validator that refuses the key.
std::string metaValueText(const morvelrules_48_0::IIXValidator& validator, const std::string& key) {
    try {
        std::string text;
        return tryMetaText(validator.getWert(key), text) ? text : std::string();
    } catch (...) {
        return std::string();
    }
}

void insertIfText(iface::PluginProperties& map, const morvelrules_48_0::IIXValidator& validator,
                  const std::string& key, const std::string& metaKey) {
    const std::string value = metaValueText(validator, metaKey);
    if (!value.empty())
        map.emplace(key, value);
}

} // namespace

// Cuts at the first "=" only: "A=1=2" gives "1=2", "A=" gives an empty text, and a null marker
// counts as empty.
std::string versionFromMarker(const char* marker) {
    const std::string text = marker ? marker : "";
    const std::size_t pos = text.find('=');
    return pos == std::string::npos ? text : text.substr(pos + 1);
}

iface::PluginProperties buildPluginProperties(const morvelrules_48_0::IIXValidator& validator) {
    iface::PluginProperties map;
    // The published names differ from the meta keys: "Version" is read for "Label-Information",
    // while the published "Version" below comes from "AppVersion".
    insertIfText(map, validator, "Label-Information", "Version");
    insertIfText(map, validator, "Branch-Information", "BranchUrsprung");
    insertIfText(map, validator, "Datenart", "Datenart");
    try {
        bool isBool = false;
        const bool vzBasiert = metaBool(validator.getWert("VZbasiert"), isBool);
        // Without a boolean "VZbasiert" neither the period nor the application version is entered,
        // as nothing tells which one applies.
        if (isBool) {
            if (vzBasiert)
                insertIfText(map, validator, "Veranlagungszeitraum", "VZ");
            else
                insertIfText(map, validator, "Version", "AppVersion");
        }
    } catch (...) {
        // An unknown key only leaves the entry out.
    }
    // Placed behind the catch, so this entry is present even when the lookup above throws.
    map.emplace("IXO Runtime-Version", "48_0");
    return map;
}

std::string buildDruckvorlageInfo(const std::string& dateiname, const std::string& version) {
    return dateiname + "*" + version;
}

bool initializePlugin(iface::IPluginHost* host, const morvelrules_48_0::IIXValidator& validator,
                      const PluginServiceNames& names, const std::string& productVersion,
                      const std::string& fileVersion, const std::string& druckvorlageInfo) {
    if (!host)
        return true;
    try {
        host->setVersions(productVersion, fileVersion, "39.2.0.0");
        iface::PluginProperties map = buildPluginProperties(validator);
        host->registerService(iface::ServiceSelectList, names.selectListGetter, names.datenartId, map);
        host->registerService(iface::ServiceProcessingInfo, names.processingInfoGetter, names.datenartId, map);
        host->registerService(iface::ServiceSchemaResolver, names.schemaResolverGetter, names.datenartId, map);
        // Added after the first three registrations, because the same map is passed to each; set
        // earlier, the entry would go out with them too.
        if (!druckvorlageInfo.empty())
            map["Druckvorlage-Information"] = druckvorlageInfo;
        host->registerService(iface::ServiceDataProcessing, names.dataProcessingGetter, names.datenartId, map);
    } catch (const std::exception& e) {
        logLine(4, "Interner Fehler: Initialisierung des Plugins gescheitert: ", e.what());
    } catch (...) {
        logLine(4, "Interner Fehler: Initialisierung des Plugins gescheitert");
    }
    // A missing host and a failed registration answer true as well, so callers cannot tell them
    // from success by the result; a failure shows in the log.
    return true;
}

void appendPluginType(std::list<int>& types) {
    types.push_back(2);
}

} // namespace tazu::ixo2
