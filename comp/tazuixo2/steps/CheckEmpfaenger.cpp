#include "tazuixo2/steps/CheckEmpfaenger.h"

#include "tazuixo2/model/IXODaten.h"
#include "tazuixo2/logging/Logging.h"
#include "tazuixo2/steps/ResultCodes.h"
#include "util/Conversions.h"
#include "util/StringUtils.h"

namespace tazu::ixo2 {

namespace {

const char* const kLandeskuerzelId = "Als Empfaenger id im NutzdatenHeader ist der Wert 'L' (fuer Landeskuerzel) anzugeben";

// A Bundesfinanzamtsnummer is a plain decimal number, without sign or
// leading zero: the receiver enrichment reads the Land number from the first
// two characters of this text, so only the number's own form may pass.
bool isDecimal(const std::string& text) {
    if (text.empty() || text.size() > 9 || (text.size() > 1 && text[0] == '0'))
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

CheckEmpfaenger::CheckEmpfaenger(const DataProcessingInfo& info) : CheckEmpfaenger(info.validReceiver()) {}

CheckEmpfaenger::CheckEmpfaenger(char validReceiver) : validReceiver(1, validReceiver) {}

int CheckEmpfaenger::run(const plugin2::iface::IProcessingParameters&, IXODaten& block,
                         const ProcessingContext& context, plugin2::iface::IResultCollector&) {
    const std::string empfaenger = util::trimCopy(block.getEmpfaenger(), " \t\r\n");
    const std::string empfaengerId = util::trimCopy(block.getEmpfaengerId(), " \t\r\n");
    return pruefeEmpfaenger(empfaenger, empfaengerId, context.getDefdaten());
}

int CheckEmpfaenger::pruefeEmpfaenger(const std::string& empfaenger, const std::string& empfaengerId,
                                      const plugin2::iface::IDefdaten* defdaten) const {
    if (validReceiver == "C" || validReceiver == "O") {
        const std::string erwartet = validReceiver == "C" ? "CS" : "OP";
        if (empfaengerId != "L") {
            logLine(4, kLandeskuerzelId);
            return rc::EMPFAENGER;
        }
        if (empfaenger != erwartet) {
            logLine(4, "Als Empfaenger im NutzdatenHeader ist der Wert '", erwartet, "' anzugeben");
            return rc::EMPFAENGER;
        }
        return rc::OK;
    }
    if (validReceiver == "F") {
        if (empfaengerId != "F") {
            logLine(4, "Als Empfaenger id im NutzdatenHeader ist der Wert 'F' (fuer Finanzamtsnummer) anzugeben");
            return rc::EMPFAENGER;
        }
        bool bekannt = false;
        if (isDecimal(empfaenger) && defdaten) {
            try {
                bekannt = defdaten->getZahlwert(util::parseInt(empfaenger));
            } catch (const std::exception&) {
                bekannt = false;
            }
        }
        if (!bekannt) {
            logLine(4, "Empfaenger im NutzdatenHeader enthaelt ungueltige Bundesfinanzamtnummer");
            return rc::EMPFAENGER_BUFA;
        }
        return rc::OK;
    }
    if (validReceiver == "L") {
        if (empfaengerId != "L") {
            logLine(4, kLandeskuerzelId);
            return rc::EMPFAENGER;
        }
        if (!defdaten || !defdaten->pruefeWert(empfaenger)) {
            logLine(4, "Der Empfaenger im NutzdatenHeader enthaelt ein ungueltiges Landeskuerzel");
            return rc::EMPFAENGER_LAND;
        }
        return rc::OK;
    }
    if (validReceiver == "X") {
        logLine(1, "Die Pruefung des Elements <Empfaenger> in den Nutzdaten ist deaktiviert");
        return rc::OK;
    }
    logLine(3, "Interner Fehler: Unbekannter Empfaengertyp im NutzdatenHeader erwartet");
    return rc::OK;
}

} // namespace tazu::ixo2
