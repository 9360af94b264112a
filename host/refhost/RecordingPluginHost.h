/*
 * Connects a plug-in's initialisation calls to a PluginRecord: what the plug-in reports is stored
 * there for later lookups, and nothing is acted on at once.
 */
#ifndef TAZU_REFHOST_RECORDINGPLUGINHOST_H
#define TAZU_REFHOST_RECORDINGPLUGINHOST_H

#include "refhost/PluginRecord.h"
#include "tazu/plugin2/iface/IPluginHost.h"

namespace tazu::refhost {

// The IPluginHost handed to tazu_plugin2_initialize: writes what the
// plug-in reports into its record.
class RecordingPluginHost final : public plugin2::iface::IPluginHost {
public:
    // Keeps a reference, so the record must outlive this object.
    explicit RecordingPluginHost(PluginRecord& record) : record_(record) {}
    ~RecordingPluginHost() override = default;

    void setVersions(const std::string& productVersion, const std::string& fileVersion,
                     const std::string& apiVersion) override;
    // Appends without looking for duplicates and returns 0 each time.
    int registerService(int serviceType, const std::string& getterName, const std::string& datenartId,
                        const plugin2::iface::PluginProperties& properties) override;

private:
    PluginRecord& record_;
};

} // namespace tazu::refhost

#endif
