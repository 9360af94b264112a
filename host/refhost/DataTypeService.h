#ifndef TAZU_REFHOST_DATATYPESERVICE_H
#define TAZU_REFHOST_DATATYPESERVICE_H

#include "pathwalk/ShownName.h"
#include "refhost/HostSession.h"
#include "refhost/PluginServices.h"

#include <iostream>
#include <memory>
#include <string>

namespace tazu::refhost {

// The plug-in that serves the data type a command names; null once the
// reason is on standard error.
inline const PluginLibrary* dataTypePlugin(HostSession& session, const std::string& datatype) {
    const PluginLibrary* plugin = session.registry().findByName(datatype);
    if (!plugin) std::cerr << "tazu: no plug-in for data type " << pathwalk::quotedName(datatype) << "\n";
    return plugin;
}

// A service of that plug-in, made by one of the getters of PluginServices;
// null once the reason is on standard error.
template <class Service>
std::unique_ptr<Service> dataTypeService(HostSession& session, const PluginLibrary& plugin,
                                         const std::string& datatype,
                                         std::unique_ptr<Service> (PluginServices::*getter)() const) {
    try {
        return (PluginServices(plugin, session.environment()).*getter)();
    } catch (const std::exception& e) {
        std::cerr << "tazu: " << pathwalk::shownName(datatype) << ": " << e.what() << "\n";
        return nullptr;
    }
}

// Both: the service a command about one data type needs.
template <class Service>
std::unique_ptr<Service> dataTypeService(HostSession& session, const std::string& datatype,
                                         std::unique_ptr<Service> (PluginServices::*getter)() const) {
    const PluginLibrary* plugin = dataTypePlugin(session, datatype);
    return plugin ? dataTypeService(session, *plugin, datatype, getter) : nullptr;
}

} // namespace tazu::refhost

#endif
