/*
 * Runs the steps of a list on one block in the order they were added, until a combined code
 * forbids going on.
 */
#include "tazuixo2/steps/NutzdatenProcessingSteps.h"

#include "tazuixo2/logging/Logging.h"
#include "tazuixo2/steps/ResultCodes.h"

namespace tazu::ixo2 {

NutzdatenProcessingSteps::NutzdatenProcessingSteps(std::string name) : name(std::move(name)) {}

int NutzdatenProcessingSteps::run(const plugin2::iface::IProcessingParameters& parameters, IXODaten& block,
                                  const ProcessingContext& context, plugin2::iface::IResultCollector& collector) {
    if (!name.empty())
        logLine(1, "Beginne Verarbeitung von ", name);
    int result = rc::OK;
    for (const auto& step : steps) {
        // The merged code, not that of the last step, decides whether the next step runs.
        result = combineResults(result, step->run(parameters, block, context, collector));
        if (!isContinuableResult(result))
            break;
    }
    // Also logged after an early stop, but not when a step throws.
    if (!name.empty())
        logLine(1, "Beende Verarbeitung von ", name);
    return result;
}

} // namespace tazu::ixo2
