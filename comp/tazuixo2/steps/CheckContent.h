#ifndef TAZU_IXO2_STEPS_CHECKCONTENT_H
#define TAZU_IXO2_STEPS_CHECKCONTENT_H

#include "tazuixo2/steps/INutzdatenProcessingStep.h"
#include "tazuixo2/model/IXODaten.h"

#include <string>
#include <vector>

namespace tazu::ixo2 {

// One header value of the block, trimmed, must be one of the allowed
// values ("," ":" ";" separate them).
class CheckContent : public INutzdatenProcessingStep {
public:
    using Accessor = const std::string& (IXODaten::*)() const;

    // Reports a coded error to the host and answers 610001002.
    CheckContent(std::string valueName, Accessor accessor, const std::string& allowedValues, int hostErrorCode,
                 std::string errorText);
    // No host report; answers resultCode.
    CheckContent(std::string valueName, Accessor accessor, const std::string& allowedValues, int resultCode);
    ~CheckContent() override = default;

    int run(const plugin2::iface::IProcessingParameters& parameters, IXODaten& block,
            const ProcessingContext& context, plugin2::iface::IResultCollector& collector) override;

private:
    const std::string valueName;
    const Accessor accessor;
    const std::vector<std::string> allowed;
    const int hostErrorCode;
    const std::string errorText;
    const int resultCode;
};

} // namespace tazu::ixo2

#endif
