#ifndef TAZU_IXO2_STEPS_CHECKNDHZUSATZINFO_H
#define TAZU_IXO2_STEPS_CHECKNDHZUSATZINFO_H

#include "tazuixo2/steps/INutzdatenProcessingStep.h"

namespace tazu::ixo2 {

// Zusatz/Info texts beginning with "#!" are reserved for the mapping
// information the plug-in adds itself.
class CheckNdhZusatzInfo : public INutzdatenProcessingStep {
public:
    CheckNdhZusatzInfo() = default;
    ~CheckNdhZusatzInfo() override = default;
    int run(const plugin2::iface::IProcessingParameters& parameters, IXODaten& block,
            const ProcessingContext& context, plugin2::iface::IResultCollector& collector) override;

};

} // namespace tazu::ixo2

#endif
