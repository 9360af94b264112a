#ifndef TAZU_REFHOST_PLUGINRECORD_H
#define TAZU_REFHOST_PLUGINRECORD_H

#include "tazu/plugin2/iface/IPluginHost.h"

#include <list>
#include <string>
#include <vector>

namespace tazu::refhost {

struct Registration {
    int serviceType = 0;
    std::string getterName;
    std::string datenartId;
    plugin2::iface::PluginProperties properties;
};

// What a plug-in told the host when it was initialised.
struct PluginRecord {
    std::string path;
    std::string name; // file name without "lib" and ".so"
    bool loaded = false;
    bool initialized = false;
    std::string error; // why loading or initialising failed
    std::string productVersion;
    std::string fileVersion;
    std::string apiVersion;
    std::vector<Registration> registrations;
    std::list<int> types;

    // The registration of that service type, or null.
    const Registration* find(int serviceType) const;
    // "Datenart" of the registrations' properties; empty when none says.
    std::string datenart() const;
    // "Version" or "Veranlagungszeitraum"; empty when none says.
    std::string version() const;
    // The data-type identifier of the first registration.
    std::string datenartId() const;
};

} // namespace tazu::refhost

#endif
