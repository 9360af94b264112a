#ifndef TAZU_IXO2_STEPS_CHECKPRINTWRITEACCESS_H
#define TAZU_IXO2_STEPS_CHECKPRINTWRITEACCESS_H

#include "tazuixo2/steps/IProcessingStep.h"

namespace tazu::ixo2 {

// Before a printout: every PDF the print run will write can be written.
// The check leaves no file behind that it created itself.
class CheckPrintWriteAccess : public IProcessingStep {
public:
    CheckPrintWriteAccess() = default;
    ~CheckPrintWriteAccess() override = default;
    int run(plugin2::iface::IProcessingRequest& request, const ProcessingContext& context,
            plugin2::iface::IResultCollector& collector) override;

};

} // namespace tazu::ixo2

#endif
