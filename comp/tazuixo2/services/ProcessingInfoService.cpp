/*
 * Copies a settings list into a map and answers the host's key lookups from it; a miss leaves the
 * caller's value untouched.
 */
#include "tazuixo2/services/ProcessingInfoService.h"

namespace tazu::ixo2 {

ProcessingInfoService::ProcessingInfoService(plugin2::iface::IHostContext* context) : BasePluginService(context) {}

ProcessingInfoService::~ProcessingInfoService() = default;

bool ProcessingInfoService::getValue(const std::string& key, std::string& value) const {
    const auto it = values.find(key);
    if (it == values.end())
        return false;
    value = it->second;
    return true;
}

void ProcessingInfoService::setValue(const std::string& key, const std::string& value) {
    // emplace does not overwrite: after the pairs a=1 and a=2, the map still holds a=1.
    values.emplace(key, value);
}

// Gives back the pointer it received, so creating and filling can be one expression.
ProcessingInfoService* fillProcessingInfoService(ProcessingInfoService* service, const SettingsList& settings) {
    if (!service)
        return nullptr;
    for (const auto& pair : settings)
        service->setValue(pair.first, pair.second);
    return service;
}

} // namespace tazu::ixo2
