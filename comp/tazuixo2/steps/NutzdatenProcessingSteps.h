#ifndef TAZU_IXO2_STEPS_NUTZDATENPROCESSINGSTEPS_H
#define TAZU_IXO2_STEPS_NUTZDATENPROCESSINGSTEPS_H

#include "tazuixo2/steps/Composite.h"
#include "tazuixo2/steps/INutzdatenProcessingStep.h"

#include <string>

namespace tazu::ixo2 {

// The per-block step list; logs its start and end only when it has a name.
class NutzdatenProcessingSteps : public Composite<INutzdatenProcessingStep> {
public:
    NutzdatenProcessingSteps() = default;
    explicit NutzdatenProcessingSteps(std::string name);
    int run(const plugin2::iface::IProcessingParameters& parameters, IXODaten& block,
            const ProcessingContext& context, plugin2::iface::IResultCollector& collector) override;

private:
    const std::string name;
};

} // namespace tazu::ixo2

#endif
