#ifndef TAZU_IXO2_STEPS_CHECKANHAENGEVERSION_H
#define TAZU_IXO2_STEPS_CHECKANHAENGEVERSION_H

#include "tazuixo2/steps/INutzdatenProcessingStep.h"

#include <string>

namespace tazu::ixo2 {

// The attachment version of a block must be the allowed one (or none).
class CheckAnhaengeVersion : public INutzdatenProcessingStep {
public:
    explicit CheckAnhaengeVersion(std::string allowed);
    ~CheckAnhaengeVersion() override = default;
    int run(const plugin2::iface::IProcessingParameters& parameters, IXODaten& block,
            const ProcessingContext& context, plugin2::iface::IResultCollector& collector) override;

private:
    const std::string allowed;
};

} // namespace tazu::ixo2

#endif
