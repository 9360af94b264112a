#ifndef TAZU_IXO2_STEPS_PROCESSINGSTEPS_H
#define TAZU_IXO2_STEPS_PROCESSINGSTEPS_H

#include "tazuixo2/steps/Composite.h"
#include "tazuixo2/steps/IProcessingStep.h"

#include <string>

namespace tazu::ixo2 {

// The request-level step list: runs its steps in order, combines their
// codes by severity and stops at the first fatal one.
class ProcessingSteps : public Composite<IProcessingStep> {
public:
    explicit ProcessingSteps(std::string name);
    int run(plugin2::iface::IProcessingRequest& request, const ProcessingContext& context,
            plugin2::iface::IResultCollector& collector) override;
    const std::string& getName() const { return name; }

private:
    const std::string name;
};

} // namespace tazu::ixo2

#endif
