/*
 * Leaves the decision on a Land code to the host's definition data and turns the answer into an
 * error id.
 */
#include "ruleruntime/formats/LaenderkuerzelVerifier.h"

#include <string>

#include "ruleruntime/formats/IDefdatenSteuernummer.h"
#include "ruleruntime/formats/IFeldtypVordefiniertFehlerIds.h"

namespace morvelrules_48_0 {

int LaenderkuerzelVerifier::verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    // Without definition data there is nothing to ask, so every value passes, even an empty one.
    if (defdaten == nullptr) return IFeldtypVordefiniertFehlerIds::GUELTIG;
    return defdaten->pruefeWert(wert) ? IFeldtypVordefiniertFehlerIds::GUELTIG
                                      : IFeldtypVordefiniertFehlerIds::LAENDERKUERZEL_UNGUELTIG;
}

const LaenderkuerzelVerifier& getLaenderkuerzelVerifier() {
    // Built on the first call and shared afterwards; it holds no state of its own.
    static const LaenderkuerzelVerifier instance;
    return instance;
}

}  // namespace morvelrules_48_0
