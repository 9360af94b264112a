#include "tazuixo2/steps/CheckAnhaengeVersion.h"

#include "tazuixo2/model/IXODaten.h"
#include "tazuixo2/logging/Logging.h"
#include "tazuixo2/steps/ResultCodes.h"

namespace tazu::ixo2 {

CheckAnhaengeVersion::CheckAnhaengeVersion(std::string allowed) : allowed(std::move(allowed)) {}

int CheckAnhaengeVersion::run(const plugin2::iface::IProcessingParameters&, IXODaten& block, const ProcessingContext&,
                              plugin2::iface::IResultCollector&) {
    const std::string& version = block.getAnhaengeVersion();
    if (version.empty() || version == allowed)
        return rc::OK;
    logLine(4, "Es sind nur Anhaenge der Version ", allowed, " zulaessig. Die angegebene Version \"", version,
            "\" ist nicht erlaubt.");
    return rc::ANHAENGE_ZUSATZINFO;
}

} // namespace tazu::ixo2
