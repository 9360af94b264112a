// Exports of the test plug-in, as a data-type plug-in has them.
#include "TestServices.h"

#include "tazu/plugin2/iface/PluginExports.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#ifndef TESTPLUG_VERSION
#define TESTPLUG_VERSION "1"
#endif

namespace iface = tazu::plugin2::iface;

extern "C" {

TAZU_PLUGIN_EXPORT bool tazu_plugin2_initialize(iface::IPluginHost* host) {
    const std::string id = std::string("TestDatenart_") + TESTPLUG_VERSION;
    host->setVersions("1, 2, 3, 4", "2026, 1, 2, 3", "39.2.0.0");
    iface::PluginProperties properties = {{"Datenart", "TestDatenart"},
                                          {"IXO Runtime-Version", "48_0"},
                                          {"Label-Information", "2.0"},
                                          {"Version", TESTPLUG_VERSION}};
    host->registerService(iface::ServiceSelectList, "testplug_get_selectlist", id, properties);
    host->registerService(iface::ServiceProcessingInfo, "testplug_get_processinginfo", id, properties);
    host->registerService(iface::ServiceSchemaResolver, "testplug_get_schemaresolver", id, properties);
    properties["Druckvorlage-Information"] = "test_vorlage.xml*2.0";
    host->registerService(iface::ServiceDataProcessing, "testplug_get_dataprocessing", id, properties);
    return true;
}

TAZU_PLUGIN_EXPORT void tazu_plugin_get_types(std::list<int>& types) {
    types.push_back(2);
}

TAZU_PLUGIN_EXPORT iface::IMorvelDataProcessingService* testplug_get_dataprocessing(iface::IHostContext* c) {
    return new testplug::TestDataProcessingService(c);
}

TAZU_PLUGIN_EXPORT iface::IProcessingInfoService* testplug_get_processinginfo(iface::IHostContext* c) {
    return new testplug::TestProcessingInfoService(c);
}

TAZU_PLUGIN_EXPORT iface::ISchemaResolverService* testplug_get_schemaresolver(iface::IHostContext* c) {
    return new testplug::TestSchemaResolverService(c);
}

// TESTPLUG_SELECTLIST_GETTER=null or =throw make this getter fail, the
// second after the context was taken over and deleted, as a service whose
// construction fails half-way would do.
TAZU_PLUGIN_EXPORT iface::ISelectListService* testplug_get_selectlist(iface::IHostContext* c) {
    const char* mode = std::getenv("TESTPLUG_SELECTLIST_GETTER");
    if (mode && std::string(mode) == "null")
        return nullptr;
    if (mode && std::string(mode) == "throw") {
        delete c;
        throw std::runtime_error("select-list service cannot be built");
    }
    return new testplug::TestSelectListService(c);
}

// For the host's tests: services and data lists alive in the plug-in.
TAZU_PLUGIN_EXPORT int testplug_live_services() {
    return testplug::liveServices().load();
}

TAZU_PLUGIN_EXPORT int testplug_live_nutzdaten() {
    return testplug::liveNutzdaten().load();
}

} // extern "C"
