/*
 * Lists the plug-ins of the session's registry on standard output, as JSON or as text. runPlugins
 * reports a directory error on standard error, picks the form and sets the exit status. Both
 * writers walk the same records in registry order, but they treat a plug-in that failed to
 * initialise differently: JSON gives whatever its record holds, text gives only the reason.
 */
#include "pathwalk/ShownName.h"
#include "refhost/Commands.h"
#include "refhost/JsonWriter.h"

#include <iostream>

namespace tazu::refhost {

namespace {

// Used by the text form alone, which prints the number beside the name, so a type that falls to
// "unknown" can still be told apart.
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
    json.member("directory", registry.directory());
    json.key("plugins");
    json.beginArray();
    for (const auto& lib : registry.plugins()) {
        const PluginRecord& r = lib->record();
        json.beginObject();
        json.member("name", r.name);
        json.member("path", r.path);
        json.member("initialized", r.initialized);
        // The key is left out when there is no error, so readers must not expect it in each
        // object.
        if (!r.error.empty()) {
            json.member("error", r.error);
        }
        json.member("productVersion", r.productVersion);
        json.member("fileVersion", r.fileVersion);
        json.member("apiVersion", r.apiVersion);
        json.key("types");
        json.beginArray();
        for (int t : r.types)
            json.value(t);
        json.endArray();
        json.key("registrations");
        json.beginArray();
        for (const Registration& reg : r.registrations) {
            json.beginObject();
            json.member("type", reg.serviceType);
            json.member("getter", reg.getterName);
            json.member("dataTypeId", reg.datenartId);
            json.key("properties");
            json.beginObject();
            // The plug-in's own property names become the keys of this object, so its keys vary
            // from one registration to the next.
            for (const auto& [k, v] : reg.properties) {
                json.member(k, v);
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
    std::cout << "plug-in directory: " << pathwalk::shownName(registry.directory()) << "\n";
    for (const auto& lib : registry.plugins()) {
        const PluginRecord& r = lib->record();
        std::cout << pathwalk::shownName(r.name) << " (" << pathwalk::shownName(r.path) << ")";
        if (!r.initialized) {
            // The loader's reason names the file as it is.
            std::cout << ": not usable: " << pathwalk::shownLine(r.error) << "\n";
            // Versions, types and registrations are skipped here, even if some were recorded
            // before the failure.
            continue;
        }
        // The numbers the plug-in's tazu_plugin_get_types appended, as it
        // gave them: a list, not a count; the registrations are counted on
        // the next line.
        std::cout << "\n  product version " << r.productVersion << ", file version " << r.fileVersion
                  << ", API version " << r.apiVersion << "\n  plug-in type numbers (tazu_plugin_get_types):";
        for (int t : r.types)
            std::cout << " " << t;
        if (r.types.empty()) std::cout << " none";
        // Only a count of exactly 1 takes the singular: "0 service registrations", "1 service
        // registration", "2 service registrations".
        std::cout << "\n  " << r.registrations.size() << " service registration"
                  << (r.registrations.size() == 1 ? "" : "s") << ":\n";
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
    // Goes to standard error so that the JSON on standard output stays parseable. The listing
    // still follows, with no plug-ins in it.
    if (!registry.error().empty())
        std::cerr << "tazu: " << registry.error() << "\n";
    if (options.json)
        writeJson(registry);
    else
        writeText(registry);
    // Only a directory error changes the status; a plug-in that failed to load is listed and the
    // command still returns kExitValid.
    return registry.error().empty() ? kExitValid : kExitCannotRun;
}

} // namespace tazu::refhost
