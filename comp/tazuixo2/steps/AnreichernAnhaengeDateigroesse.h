#ifndef TAZU_IXO2_STEPS_ANREICHERNANHAENGEDATEIGROESSE_H
#define TAZU_IXO2_STEPS_ANREICHERNANHAENGEDATEIGROESSE_H

#include "tazuixo2/steps/INutzdatenProcessingStep.h"

#include <string>

namespace tazu::ixo2 {

// Adds the decoded size of every attachment as "Dateigroesse" beside its
// Base64 "Dateiinhalt", so that the rules can test sizes.
class AnreichernAnhaengeDateigroesse : public INutzdatenProcessingStep {
public:
    explicit AnreichernAnhaengeDateigroesse(std::string prefix = "/Anhaenge/Anhaenge/Anhang/");
    ~AnreichernAnhaengeDateigroesse() override = default;
    int run(const plugin2::iface::IProcessingParameters& parameters, IXODaten& block,
            const ProcessingContext& context, plugin2::iface::IResultCollector& collector) override;

private:
    const std::string prefix;
};

} // namespace tazu::ixo2

#endif
