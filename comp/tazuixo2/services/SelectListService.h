#ifndef TAZU_IXO2_SERVICES_SELECTLISTSERVICE_H
#define TAZU_IXO2_SERVICES_SELECTLISTSERVICE_H

#include "ruleruntime/meta/IIXValidator.h"
#include "ruleruntime/meta/IMetaDatenartVZApp.h"
#include "tazu/plugin2/iface/ISelectListService.h"
#include "tazuixo2/services/BasePluginService.h"

#include <string>

namespace tazu::ixo2 {

// The value lists of the data type's open enumerations
// ("NichtAbgeschlosseneEnumeration") as a "TazuGetAuswahlListen" document.
class SelectListService : public BasePluginService<plugin2::iface::ISelectListService> {
public:
    SelectListService(morvelrules_48_0::IIXValidator& validator, plugin2::iface::IHostContext* context);
    ~SelectListService() override;
    // 0, 610001008 (no list) or 610001032; never throws.
    int getSelectList(const std::string& feldkennung, std::string& xml) override;

private:
    int collect(const std::string& feldkennung, std::string& xml) const;
    const morvelrules_48_0::IMetaDatenartVZApp* const meta;
};

} // namespace tazu::ixo2

#endif
