#ifndef TAZU_IXO2_STEPS_CHECKEMPFAENGER_H
#define TAZU_IXO2_STEPS_CHECKEMPFAENGER_H

#include "tazu/plugin2/iface/IDefdaten.h"
#include "tazuixo2/services/DataProcessingInfo.h"
#include "tazuixo2/steps/INutzdatenProcessingStep.h"

#include <string>

namespace tazu::ixo2 {

// The header's receiver must fit the receiver kind of the data type
// ("validReceiver": 'F' tax office, 'L' Land, 'C' / 'O' fixed receivers,
// 'X' not checked).
class CheckEmpfaenger : public INutzdatenProcessingStep {
public:
    explicit CheckEmpfaenger(const DataProcessingInfo& info);
    explicit CheckEmpfaenger(char validReceiver);
    ~CheckEmpfaenger() override = default;

    int run(const plugin2::iface::IProcessingParameters& parameters, IXODaten& block,
            const ProcessingContext& context, plugin2::iface::IResultCollector& collector) override;
    // Both values trimmed; defdaten may be null (every number and Land code
    // then counts as unknown).
    virtual int pruefeEmpfaenger(const std::string& empfaenger, const std::string& empfaengerId,
                                 const plugin2::iface::IDefdaten* defdaten) const;

private:
    const std::string validReceiver;
};

} // namespace tazu::ixo2

#endif
