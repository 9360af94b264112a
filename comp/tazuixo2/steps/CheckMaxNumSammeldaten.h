#ifndef TAZU_IXO2_STEPS_CHECKMAXNUMSAMMELDATEN_H
#define TAZU_IXO2_STEPS_CHECKMAXNUMSAMMELDATEN_H

#include "tazuixo2/services/DataProcessingInfo.h"
#include "tazuixo2/steps/IProcessingStep.h"

#include <cstdint>

namespace tazu::ixo2 {

// Limits the number of data blocks per request ("allowMultipleData").
class CheckMaxNumSammeldaten : public IProcessingStep {
public:
    CheckMaxNumSammeldaten(const DataProcessingInfo& info, int blockErrorCode);
    ~CheckMaxNumSammeldaten() override = default;
    int run(plugin2::iface::IProcessingRequest& request, const ProcessingContext& context,
            plugin2::iface::IResultCollector& collector) override;

private:
    const std::uint32_t maximum;
    const int blockErrorCode;
};

} // namespace tazu::ixo2

#endif
