/*
 * Runs the request-level steps in sequence between a start and an end line in the log.
 */
#include "tazuixo2/steps/ProcessingSteps.h"

#include "tazuixo2/logging/Logging.h"
#include "tazuixo2/steps/ResultCodes.h"

namespace tazu::ixo2 {

ProcessingSteps::ProcessingSteps(std::string name) : name(std::move(name)) {}

int ProcessingSteps::run(plugin2::iface::IProcessingRequest& request, const ProcessingContext& context,
                         plugin2::iface::IResultCollector& collector) {
    logLine(1, "Beginne Verarbeitung von ", name);
    int result = rc::OK;
    // An empty list returns OK.
    for (const auto& step : steps) {
        result = combineResults(result, step->run(request, context, collector));
        if (!isContinuableResult(result))
            break;
    }
    // An early stop still gets here; an exception from a step passes through and leaves the end
    // line out.
    logLine(1, "Beende Verarbeitung von ", name);
    return result;
}

} // namespace tazu::ixo2
