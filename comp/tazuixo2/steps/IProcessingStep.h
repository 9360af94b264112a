#ifndef TAZU_IXO2_STEPS_IPROCESSINGSTEP_H
#define TAZU_IXO2_STEPS_IPROCESSINGSTEP_H

#include "tazu/plugin2/iface/IProcessingRequest.h"
#include "tazu/plugin2/iface/IResultCollector.h"
#include "tazuixo2/steps/ProcessingContext.h"

#include <string>
#include <typeinfo>

namespace tazu::ixo2 {

// Answers 1 when the run-time class name of the object is the name.
int countOwnType(const std::type_info& type, const std::string& name);

// A step run once per request.
class IProcessingStep {
public:
    virtual ~IProcessingStep() = default;
    virtual int run(plugin2::iface::IProcessingRequest& request, const ProcessingContext& context,
                    plugin2::iface::IResultCollector& collector) = 0;
    // The number of steps whose class name is the name.
    virtual int countSteps(const std::string& name) const { return countOwnType(typeid(*this), name); }
};

} // namespace tazu::ixo2

#endif
