#include "refhost/Commands.h"
#include "refhost/JsonWriter.h"

#include <iostream>

namespace tazu::refhost {

namespace {

const char* serviceTypeName(int type) {
    switch (type) {
    case 1:
        return "select list";
    case 2:
        return "data processing";
    case 4:
        return "processing information";
    case 7:
        return "schema resolver";
    default:
        return "unknown";
    }
}

void writeJson(const PluginRegistry& registry) {
    JsonWriter json;
    json.beginObject();
    json.key("directory");
    json.value(registry.directory());
    json.key("plugins");
    json.beginArray();
    for (const auto& lib : registry.plugins()) {
        const PluginRecord& r = lib->record();
        json.beginObject();
        json.key("name");
        json.value(r.name);
        json.key("path");
        json.value(r.path);
        json.key("initialized");
        json.value(r.initialized);
        if (!r.error.empty()) {
            json.key("error");
            json.value(r.error);
        }
        json.key("productVersion");
        json.value(r.productVersion);
        json.key("fileVersion");
        json.value(r.fileVersion);
        json.key("apiVersion");
        json.value(r.apiVersion);
        json.key("types");
        json.beginArray();
        for (int t : r.types)
            json.value(t);
        json.endArray();
        json.key("registrations");
        json.beginArray();
        for (const Registration& reg : r.registrations) {
            json.beginObject();
            json.key("type");
            json.value(reg.serviceType);
            json.key("getter");
            json.value(reg.getterName);
            json.key("dataTypeId");
            json.value(reg.datenartId);
            json.key("properties");
            json.beginObject();
            for (const auto& [k, v] : reg.properties) {
                json.key(k);
                json.value(v);
            }
            json.endObject();
            json.endObject();
        }
        json.endArray();
        json.endObject();
    }
    json.endArray();
    json.endObject();
    std::cout << json.text() << "\n";
}

void writeText(const PluginRegistry& registry) {
    std::cout << "plug-in directory: " << registry.directory() << "\n";
    for (const auto& lib : registry.plugins()) {
        const PluginRecord& r = lib->record();
        std::cout << r.name << " (" << r.path << ")";
        if (!r.initialized) {
            std::cout << ": not usable: " << r.error << "\n";
            continue;
        }
        std::cout << "\n  product version " << r.productVersion << ", file version " << r.fileVersion
                  << ", API version " << r.apiVersion << "\n  types:";
        for (int t : r.types)
            std::cout << " " << t;
        std::cout << "\n";
        for (const Registration& reg : r.registrations) {
            std::cout << "  service " << reg.serviceType << " (" << serviceTypeName(reg.serviceType) << ") "
                      << reg.getterName << " for " << reg.datenartId << "\n";
            for (const auto& [k, v] : reg.properties)
                std::cout << "    " << k << " = " << v << "\n";
        }
    }
}

} // namespace

int runPlugins(HostSession& session, const Options& options) {
    const PluginRegistry& registry = session.registry();
    if (!registry.error().empty())
        std::cerr << "tazu: " << registry.error() << "\n";
    if (options.json)
        writeJson(registry);
    else
        writeText(registry);
    return registry.error().empty() ? kExitValid : kExitCannotRun;
}

} // namespace tazu::refhost
