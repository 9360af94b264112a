/*
 * Runs the general tax number check with a pattern of 91160 plus eight digits and reduces its
 * outcome to valid or one error id.
 */
#include "ruleruntime/formats/BundessteuernummerVerifier.h"

#include <string>

#include "ruleruntime/formats/SteuernummerVerifier.h"
#include "ruleruntime/formats/IFeldtypVordefiniertFehlerIds.h"

namespace morvelrules_48_0 {

int BundessteuernummerVerifier::verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    if (defdaten == nullptr) return IFeldtypVordefiniertFehlerIds::GUELTIG;
    static const RtRegex bundesMuster("91160[0-9]{8}");
    const int id = getSteuernummerVerifier().pruefeSteuernummer(wert, defdaten, bundesMuster, true);
    // The more specific id from pruefeSteuernummer is dropped here, so callers cannot tell a wrong
    // shape from another failure of that check.
    return id != IFeldtypVordefiniertFehlerIds::GUELTIG ? IFeldtypVordefiniertFehlerIds::BUNDESSTEUERNUMMER_UNGUELTIG
                                                        : IFeldtypVordefiniertFehlerIds::GUELTIG;
}

const BundessteuernummerVerifier& getBundessteuernummerVerifier() {
    static const BundessteuernummerVerifier instance;
    return instance;
}

}  // namespace morvelrules_48_0
