#include "refhost/RecordingPluginHost.h"

namespace tazu::refhost {

void RecordingPluginHost::setVersions(const std::string& productVersion, const std::string& fileVersion,
                                      const std::string& apiVersion) {
    record_.productVersion = productVersion;
    record_.fileVersion = fileVersion;
    record_.apiVersion = apiVersion;
}

int RecordingPluginHost::registerService(int serviceType, const std::string& getterName,
                                         const std::string& datenartId,
                                         const plugin2::iface::PluginProperties& properties) {
    // The map is the plug-in's and goes away after the call: keep a copy.
    record_.registrations.push_back(Registration{serviceType, getterName, datenartId, properties});
    return 0;
}

} // namespace tazu::refhost
