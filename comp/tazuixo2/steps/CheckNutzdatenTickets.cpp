#include "tazuixo2/steps/CheckNutzdatenTickets.h"

#include "tazuixo2/model/IXONutzdatenListe.h"
#include "tazuixo2/logging/Logging.h"
#include "tazuixo2/steps/ResultCodes.h"

#include <set>

namespace tazu::ixo2 {

int CheckNutzdatenTickets::run(plugin2::iface::IProcessingRequest& request, const ProcessingContext&,
                               plugin2::iface::IResultCollector&) {
    const IXONutzdatenListe* liste = asNutzdatenListe(request.getNutzdaten());
    if (!liste) {
        logLine(4, "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
        return rc::INKONSISTENT;
    }
    if (liste->empty()) {
        logLine(4, "Interner Fehler: Es liegen keine Nutzdaten vor");
        return rc::INTERN;
    }
    logLine(1, "NutzdatenTickets-Checks");
    std::set<std::string> seen;
    for (std::size_t i = 0; i < liste->size(); ++i) {
        const std::string& ticket = liste->at(i).getNutzdatenTicket();
        if (!seen.insert(ticket).second) {
            logLine(4, "Nutzdatenticket ", ticket, " kommt mehrfach vor");
            return rc::TICKET_MEHRFACH;
        }
    }
    return rc::OK;
}

} // namespace tazu::ixo2
