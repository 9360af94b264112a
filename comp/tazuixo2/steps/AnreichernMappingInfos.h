#ifndef TAZU_IXO2_STEPS_ANREICHERNMAPPINGINFOS_H
#define TAZU_IXO2_STEPS_ANREICHERNMAPPINGINFOS_H

#include "ruleruntime/meta/IMetaDatenartVZApp.h"
#include "tazuixo2/steps/INutzdatenProcessingStep.h"

#include <string>

namespace tazu::ixo2 {

// Appends the data type's mapping information to the Zusatz/Info texts.
// Throws std::runtime_error for a meta model without eXML schema version.

// "#!" + Datenart + "_" + (VZ or AppVersion) + "_" + Version (+ "_branch").
std::string buildMappingInfo(const morvelrules_48_0::IMetaDatenartVZApp& meta);

class AnreichernMappingInfos : public INutzdatenProcessingStep {
public:
    explicit AnreichernMappingInfos(const morvelrules_48_0::IMetaDatenartVZApp& meta);
    ~AnreichernMappingInfos() override = default;
    int run(const plugin2::iface::IProcessingParameters& parameters, IXODaten& block,
            const ProcessingContext& context, plugin2::iface::IResultCollector& collector) override;

    const std::string& getMappingInfo() const { return mappingInfo; }

private:
    const std::string mappingInfo;
};

} // namespace tazu::ixo2

#endif
