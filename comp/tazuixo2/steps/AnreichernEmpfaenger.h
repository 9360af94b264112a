#ifndef TAZU_IXO2_STEPS_ANREICHERNEMPFAENGER_H
#define TAZU_IXO2_STEPS_ANREICHERNEMPFAENGER_H

#include "tazuixo2/steps/IProcessingStep.h"

namespace tazu::ixo2 {

// Sets the receiver of the host's transfer header from the first block.
class AnreichernEmpfaenger : public IProcessingStep {
public:
    AnreichernEmpfaenger() = default;
    ~AnreichernEmpfaenger() override = default;
    int run(plugin2::iface::IProcessingRequest& request, const ProcessingContext& context,
            plugin2::iface::IResultCollector& collector) override;

};

} // namespace tazu::ixo2

#endif
