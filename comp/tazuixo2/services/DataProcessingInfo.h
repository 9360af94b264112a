#ifndef TAZU_IXO2_SERVICES_DATAPROCESSINGINFO_H
#define TAZU_IXO2_SERVICES_DATAPROCESSINGINFO_H

#include "tazuixo2/services/SettingsList.h"

#include <cstdint>

namespace tazu::ixo2 {

// The data-processing service's view of its settings list.
class DataProcessingInfo {
public:
    explicit DataProcessingInfo(SettingsList settings) : settings(std::move(settings)) {}

    virtual const SettingsList& getSettings() const { return settings; }
    virtual SettingsList& getSettings() { return settings; }

    // "allowMultipleData": the most data blocks per request, 1 when absent;
    // throws the conversion error for a text that is no unsigned number.
    std::uint32_t allowMultipleData() const;
    // "validReceiver": the receiver kind, 'F' when absent or empty.
    char validReceiver() const;

protected:
    ~DataProcessingInfo() = default;

private:
    SettingsList settings;
};

} // namespace tazu::ixo2

#endif
