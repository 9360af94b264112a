#ifndef TAZU_IXO2_STEPS_CHECKTOLKDATEN_H
#define TAZU_IXO2_STEPS_CHECKTOLKDATEN_H

#include "ruleruntime/meta/IMetaDatenartVZApp.h"
#include "tazuixo2/steps/INutzdatenProcessingStep.h"

#include <string>

namespace tazu::ixo2 {

// The document-retrieval data of a block: allowed for the data type at
// all, TolkId, VerifikationsId and ReferenzId formats, ReferenzIds only
// where the model permits them, with a value, and unique in the block.
class CheckTolkDaten : public INutzdatenProcessingStep {
public:
    explicit CheckTolkDaten(const morvelrules_48_0::IMetaDatenartVZApp& meta);
    ~CheckTolkDaten() override = default;

    int run(const plugin2::iface::IProcessingParameters& parameters, IXODaten& block,
            const ProcessingContext& context, plugin2::iface::IResultCollector& collector) override;

private:
    const morvelrules_48_0::IMetaDatenartVZApp& meta;
};

// True for the data types whose cases may carry document-retrieval data.
bool istTolkDatenartZugelassen(const std::string& datenartId);
// "rc" + day 001..366 + 26 characters + check character.
bool isGueltigeTolkId(const std::string& tolkId);
// A version-4 UUID; on false the reason goes to fehler.
bool pruefeUuidFormat(const std::string& text, std::string& fehler);

} // namespace tazu::ixo2

#endif
