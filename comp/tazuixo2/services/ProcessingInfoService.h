#ifndef TAZU_IXO2_SERVICES_PROCESSINGINFOSERVICE_H
#define TAZU_IXO2_SERVICES_PROCESSINGINFOSERVICE_H

#include "tazu/plugin2/iface/IProcessingInfoService.h"
#include "tazuixo2/services/BasePluginService.h"
#include "tazuixo2/services/SettingsList.h"

#include <map>
#include <string>

namespace tazu::ixo2 {

// Hands the plug-in's settings to the host; the first value of a key wins.
class ProcessingInfoService : public BasePluginService<plugin2::iface::IProcessingInfoService> {
public:
    explicit ProcessingInfoService(plugin2::iface::IHostContext* context);
    ~ProcessingInfoService() override;
    bool getValue(const std::string& key, std::string& value) const override;
    void setValue(const std::string& key, const std::string& value) override;

private:
    std::map<std::string, std::string> values;
};

// Sets every pair in list order; null stays null.
ProcessingInfoService* fillProcessingInfoService(ProcessingInfoService* service, const SettingsList& settings);

} // namespace tazu::ixo2

#endif
