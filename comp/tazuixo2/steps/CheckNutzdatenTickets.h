#ifndef TAZU_IXO2_STEPS_CHECKNUTZDATENTICKETS_H
#define TAZU_IXO2_STEPS_CHECKNUTZDATENTICKETS_H

#include "tazuixo2/steps/IProcessingStep.h"

namespace tazu::ixo2 {

// Every data-block ticket of a request must be unique.
class CheckNutzdatenTickets : public IProcessingStep {
public:
    CheckNutzdatenTickets() = default;
    ~CheckNutzdatenTickets() override = default;
    int run(plugin2::iface::IProcessingRequest& request, const ProcessingContext& context,
            plugin2::iface::IResultCollector& collector) override;

};

} // namespace tazu::ixo2

#endif
