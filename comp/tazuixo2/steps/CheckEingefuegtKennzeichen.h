#ifndef TAZU_IXO2_STEPS_CHECKEINGEFUEGTKENNZEICHEN_H
#define TAZU_IXO2_STEPS_CHECKEINGEFUEGTKENNZEICHEN_H

#include "ruleruntime/meta/IMetaDatenartVZApp.h"
#include "tazuixo2/steps/INutzdatenProcessingStep.h"

namespace tazu::ixo2 {

// No payload field may be one the meta model marks as inserted ("J" or "P").
class CheckEingefuegtKennzeichen : public INutzdatenProcessingStep {
public:
    explicit CheckEingefuegtKennzeichen(const morvelrules_48_0::IMetaDatenartVZApp& meta);
    ~CheckEingefuegtKennzeichen() override = default;
    int run(const plugin2::iface::IProcessingParameters& parameters, IXODaten& block,
            const ProcessingContext& context, plugin2::iface::IResultCollector& collector) override;

private:
    const morvelrules_48_0::IMetaDatenartVZApp& meta;
};

} // namespace tazu::ixo2

#endif
