#include "tazuixo2/steps/CheckMaxNumSammeldaten.h"

#include "tazuixo2/model/IXONutzdatenListe.h"
#include "tazuixo2/logging/Logging.h"
#include "tazuixo2/steps/ResultCodes.h"

namespace tazu::ixo2 {

CheckMaxNumSammeldaten::CheckMaxNumSammeldaten(const DataProcessingInfo& info, int blockErrorCode)
    : maximum(info.allowMultipleData()), blockErrorCode(blockErrorCode) {}

int CheckMaxNumSammeldaten::run(plugin2::iface::IProcessingRequest& request, const ProcessingContext&,
                                plugin2::iface::IResultCollector& collector) {
    const IXONutzdatenListe* liste = asNutzdatenListe(request.getNutzdaten());
    if (!liste) {
        logLine(4, "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
        return rc::INKONSISTENT;
    }
    if (liste->empty()) {
        logLine(4, "Inkonsistenter Zustand: Es sind keine Nutzdaten vorhanden");
        return rc::INTERN;
    }
    if (liste->size() <= maximum)
        return rc::OK;
    if (maximum == 1)
        return rc::NUR_EIN_BLOCK;
    if (blockErrorCode == 0)
        return rc::ZU_VIELE_BLOECKE;
    collector.addBlockError(liste->at(maximum).getNutzdatenTicket(), blockErrorCode);
    return rc::FEHLER;
}

} // namespace tazu::ixo2
