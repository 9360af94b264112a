/*
 * Carries a per-block step into the request-level list by running it on the blocks in order,
 * merging the codes and reporting progress to the host.
 */
#include "tazuixo2/steps/LoopNutzdaten.h"

#include "tazuixo2/services/HostObjects.h"
#include "tazuixo2/model/IXONutzdatenListe.h"
#include "tazuixo2/logging/Logging.h"
#include "tazuixo2/steps/ResultCodes.h"

namespace tazu::ixo2 {

LoopNutzdaten::LoopNutzdaten(std::unique_ptr<INutzdatenProcessingStep> inner) : inner(std::move(inner)) {}

// Takes ownership of the raw pointer; the caller must not delete it.
LoopNutzdaten::LoopNutzdaten(INutzdatenProcessingStep* inner) : inner(inner) {}

int LoopNutzdaten::run(plugin2::iface::IProcessingRequest& request, const ProcessingContext& context,
                       plugin2::iface::IResultCollector& collector) {
    IXONutzdatenListe* liste = asNutzdatenListe(request.getNutzdaten());
    if (!liste) {
        logLine(4, "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
        return rc::INKONSISTENT;
    }
    const plugin2::iface::IProcessingParameters& parameters = request.getParameters();
    const int n = static_cast<int>(liste->size());
    const ProgressPtr progress = createProgress(context.getHostContext());
    int result = rc::OK;
    // Without an inner step no block is visited and the result stays OK.
    for (int i = 0; i < n && inner; ++i) {
        reportProgress(progress, 30, i, n);
        result = combineResults(result, inner->run(parameters, liste->at(i), context, collector));
        if (!isContinuableResult(result))
            break;
    }
    // Reached after an early stop too, so the progress ends at n of n either way.
    reportProgress(progress, 30, n, n);
    return result;
}

// The loop counts itself as well as what it wraps.
int LoopNutzdaten::countSteps(const std::string& name) const {
    return (inner ? inner->countSteps(name) : 0) + IProcessingStep::countSteps(name);
}

} // namespace tazu::ixo2
