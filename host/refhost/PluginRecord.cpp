/*
 * Answers questions about a plug-in from its registrations, searched in the order they were made,
 * so the first match wins.
 */
#include "refhost/PluginRecord.h"

namespace tazu::refhost {

namespace {

// An empty value counts as absent, so a later registration can still supply the key.
std::string property(const std::vector<Registration>& regs, const char* key) {
    for (const Registration& r : regs) {
        const auto it = r.properties.find(key);
        if (it != r.properties.end() && !it->second.empty())
            return it->second;
    }
    return std::string();
}

} // namespace

const Registration* PluginRecord::find(int serviceType) const {
    for (const Registration& r : registrations)
        if (r.serviceType == serviceType)
            return &r;
    return nullptr;
}

std::string PluginRecord::datenart() const {
    return property(registrations, "Datenart");
}

std::string PluginRecord::version() const {
    // Every registration is searched for "Version" before any is asked for "Veranlagungszeitraum".
    const std::string v = property(registrations, "Version");
    return v.empty() ? property(registrations, "Veranlagungszeitraum") : v;
}

std::string PluginRecord::datenartId() const {
    return registrations.empty() ? std::string() : registrations.front().datenartId;
}

} // namespace tazu::refhost
