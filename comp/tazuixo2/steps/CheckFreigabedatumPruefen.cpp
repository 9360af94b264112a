#include "tazuixo2/steps/CheckFreigabedatumPruefen.h"

#include "tazuixo2/logging/Logging.h"

namespace tazu::ixo2 {

bool CheckFreigabedatumPruefen::evaluate(const morvelrules_48_0::IDaten*, const morvelrules_48_0::RtExternalIdentifier&,
                                         const std::set<morvelrules_48_0::RtInternalIdentifier>&,
                                         const std::set<morvelrules_48_0::RtExternalIdentifier>&,
                                         const morvelrules_48_0::ILogger*) const {
    const plugin2::iface::IProcessingParameters* parameters = getRequest();
    if (parameters && (parameters->isSendRequested() || parameters->isSendAuthenticatedRequested()))
        return true;
    logLine(2, "Pruefungen zum Freigabedatum werden deaktiviert, da kein Versand angefordert worden ist");
    return false;
}

std::unique_ptr<IxoApplikationsbedingung> makeCheckFreigabedatumPruefen() {
    return std::make_unique<CheckFreigabedatumPruefen>();
}

} // namespace tazu::ixo2
