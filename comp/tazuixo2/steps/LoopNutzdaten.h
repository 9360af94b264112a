#ifndef TAZU_IXO2_STEPS_LOOPNUTZDATEN_H
#define TAZU_IXO2_STEPS_LOOPNUTZDATEN_H

#include "tazuixo2/steps/INutzdatenProcessingStep.h"
#include "tazuixo2/steps/IProcessingStep.h"

#include <memory>

namespace tazu::ixo2 {

// Runs one per-block step (in practice a NutzdatenProcessingSteps) for
// every data block of the request.
class LoopNutzdaten : public IProcessingStep {
public:
    explicit LoopNutzdaten(std::unique_ptr<INutzdatenProcessingStep> inner);
    explicit LoopNutzdaten(INutzdatenProcessingStep* inner);
    int run(plugin2::iface::IProcessingRequest& request, const ProcessingContext& context,
            plugin2::iface::IResultCollector& collector) override;
    int countSteps(const std::string& name) const override;

private:
    const std::unique_ptr<INutzdatenProcessingStep> inner;
};

} // namespace tazu::ixo2

#endif
