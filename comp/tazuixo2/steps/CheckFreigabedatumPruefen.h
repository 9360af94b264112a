#ifndef TAZU_IXO2_STEPS_CHECKFREIGABEDATUMPRUEFEN_H
#define TAZU_IXO2_STEPS_CHECKFREIGABEDATUMPRUEFEN_H

#include "tazuixo2/validator/IxoApplikationsbedingung.h"

#include <memory>

namespace tazu::ixo2 {

// "TAZU_DV_Freigabedatum_pruefen": the release-date rules apply only when
// the case is to be sent.
class CheckFreigabedatumPruefen : public IxoApplikationsbedingung {
public:
    static constexpr const char* kName = "TAZU_DV_Freigabedatum_pruefen";

    bool evaluate(const morvelrules_48_0::IDaten* runInput, const morvelrules_48_0::RtExternalIdentifier& identifier,
                  const std::set<morvelrules_48_0::RtInternalIdentifier>& partialIdentifiers,
                  const std::set<morvelrules_48_0::RtExternalIdentifier>& erroneousFields,
                  const morvelrules_48_0::ILogger* logger) const override;
};

std::unique_ptr<IxoApplikationsbedingung> makeCheckFreigabedatumPruefen();

} // namespace tazu::ixo2

#endif
