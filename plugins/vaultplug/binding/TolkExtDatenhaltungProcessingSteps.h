#ifndef TAZU_TOLK_TOLKEXTDATENHALTUNGPROCESSINGSTEPS_H
#define TAZU_TOLK_TOLKEXTDATENHALTUNGPROCESSINGSTEPS_H

#include <string>

#include "tazuixo2/IProcessingStep.h"
#include "tazuixo2/ProcessingSteps.h"

namespace morvelrules_48_0 {
class IIXValidator;
}

namespace tazu::ixo2 {
class DataProcessingInfo;
}

namespace tazu::tolk {

// The processing of one TolkExtDatenhaltungCheck request: block count and
// ticket checks, per block the header, marker and document-retrieval
// checks and the validation, and finally the receiver of the transfer
// header.
class TolkExtDatenhaltungProcessingSteps : public ixo2::IProcessingStep {
public:
    TolkExtDatenhaltungProcessingSteps(morvelrules_48_0::IIXValidator& validator,
                                       const ixo2::DataProcessingInfo& info);

    int run(plugin2::iface::IProcessingRequest& request, const ixo2::ProcessingContext& context,
            plugin2::iface::IResultCollector& collector) override;
    int countSteps(const std::string& name) const override;

private:
    ixo2::ProcessingSteps verarbeitung;
};

}  // namespace tazu::tolk

#endif
