#ifndef TAZU_KAPESTINVSTG_CHECKVERSION_H
#define TAZU_KAPESTINVSTG_CHECKVERSION_H

#include "ruleruntime/meta/IMetaDatenartVZApp.h"
#include "tazuixo2/steps/INutzdatenProcessingStep.h"

namespace tazu::kapestinvstg {

// A meta value of the version check has another type than the check reads.
constexpr int kVersionNichtInMeta = 610001042;

// Compares the payload version of a data block with the data type's
// version: "VZ" for an assessment-year based type, "AppVersion" otherwise.
// An A12 model expects the version itself, an older one the version
// without its leading 'v'. Answers 0, 610001032 (no usable version in the
// meta information), 610001042 (a meta value of another type) or 610001044
// (the block's version does not fit). Keeps no state between blocks.
class CheckVersion : public ixo2::INutzdatenProcessingStep {
public:
    explicit CheckVersion(const morvelrules_48_0::IMetaDatenartVZApp& meta) : meta(meta) {}

    int run(const plugin2::iface::IProcessingParameters& parameters, ixo2::IXODaten& block,
            const ixo2::ProcessingContext& context, plugin2::iface::IResultCollector& collector) override;

private:
    const morvelrules_48_0::IMetaDatenartVZApp& meta;
};

}  // namespace tazu::kapestinvstg

#endif
