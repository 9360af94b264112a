/*
 * Defines the interface of the steps that work on a single data block.
 */
#ifndef TAZU_IXO2_STEPS_INUTZDATENPROCESSINGSTEP_H
#define TAZU_IXO2_STEPS_INUTZDATENPROCESSINGSTEP_H

#include "tazu/plugin2/iface/IProcessingParameters.h"
#include "tazu/plugin2/iface/IResultCollector.h"
#include "tazuixo2/steps/IProcessingStep.h"
#include "tazuixo2/steps/ProcessingContext.h"

#include <string>
#include <typeinfo>

namespace tazu::ixo2 {

class IXODaten;

// A step run once per data block.
class INutzdatenProcessingStep {
public:
    // Owners delete steps through this base, which needs the virtual destructor.
    virtual ~INutzdatenProcessingStep() = default;
    virtual int run(const plugin2::iface::IProcessingParameters& parameters, IXODaten& block,
                    const ProcessingContext& context, plugin2::iface::IResultCollector& collector) = 0;
    // The typeid of the object yields its run-time class, so a plain step inherits a correct
    // answer of 1 or 0.
    virtual int countSteps(const std::string& name) const { return countOwnType(typeid(*this), name); }
};

} // namespace tazu::ixo2

#endif
