#include "tazuixo2/steps/AnreichernEmpfaenger.h"

#include "tazuixo2/model/IXONutzdatenListe.h"
#include "tazuixo2/logging/Logging.h"
#include "tazuixo2/steps/ResultCodes.h"
#include "util/Conversions.h"
#include "util/StringUtils.h"

namespace tazu::ixo2 {

int AnreichernEmpfaenger::run(plugin2::iface::IProcessingRequest& request, const ProcessingContext& context,
                              plugin2::iface::IResultCollector&) {
    const IXONutzdatenListe* liste = asNutzdatenListe(request.getNutzdaten());
    if (!liste || liste->empty()) {
        logLine(4, "Es liegen keine Nutzdaten vor");
        return rc::INTERN;
    }
    const IXODaten& block = liste->at(0);
    // The receiver check compared the values trimmed; the header must get
    // the same values, or a receiver that passed would be written wrongly.
    const std::string empfaengerId = util::trimCopy(block.getEmpfaengerId(), " \t\r\n");
    const std::string empfaenger = util::trimCopy(block.getEmpfaenger(), " \t\r\n");
    plugin2::iface::ITransferHeader& header = request.getParameters().getTransferHeader();
    if (empfaengerId == "F") {
        const int land = util::parseInt(empfaenger.substr(0, 2), 0);
        std::string kuerzel;
        if (const plugin2::iface::IDefdaten* defdaten = context.getDefdaten())
            defdaten->getTextwert(kuerzel, land);
        header.setEmpfaenger(kuerzel);
    } else {
        header.setEmpfaenger(empfaenger);
    }
    header.setEmpfaengerId("L");
    return rc::OK;
}

} // namespace tazu::ixo2
