#ifndef TAZU_IXO2_SERVICES_MORVELDATAPROCESSINGSERVICE_H
#define TAZU_IXO2_SERVICES_MORVELDATAPROCESSINGSERVICE_H

#include "tazu/plugin2/iface/IMorvelDataProcessingService.h"
#include "tazuixo2/services/BasePluginService.h"
#include "tazuixo2/services/DataProcessingInfo.h"
#include "tazuixo2/services/SettingsList.h"

namespace tazu::ixo2 {

// Base of every data type's data-processing service: owns the host
// context and keeps the settings view. The case operations are the data
// type's; each must answer a code and let no exception out (guardedCall).
class MorvelDataProcessingService : public BasePluginService<plugin2::iface::IMorvelDataProcessingService> {
public:
    MorvelDataProcessingService(const SettingsList& settings, plugin2::iface::IHostContext* context);
    ~MorvelDataProcessingService() override;

    virtual const DataProcessingInfo& getDataProcessingInfo() const { return info; }
    virtual DataProcessingInfo& getDataProcessingInfo() { return info; }

private:
    class Info : public DataProcessingInfo {
    public:
        using DataProcessingInfo::DataProcessingInfo;
    };
    Info info;
};

} // namespace tazu::ixo2

#endif
