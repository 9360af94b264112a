/*
 * Checks the shape of a four-digit office number and then asks the definition data whether that
 * number is known.
 */
#include "ruleruntime/formats/BundesfinanzamtsnummerVerifier.h"

#include <string>

#include "ruleruntime/formats/IDefdatenSteuernummer.h"
#include "ruleruntime/formats/RtRegex.h"
#include "ruleruntime/formats/IFeldtypVordefiniertFehlerIds.h"

namespace morvelrules_48_0 {

int BundesfinanzamtsnummerVerifier::verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    // Without definition data nothing can be said about the office.
    if (defdaten == nullptr) return IFeldtypVordefiniertFehlerIds::GUELTIG;
    // The shape is tested first because std::stoi throws on text that does not start with a
    // number. Leading zeros vanish in the conversion, so "0012" is looked up as 12. With null
    // definition data this test is not reached, and malformed text passes too.
    static const RtRegex vierZiffern("[0-9]{4}");
    if (!vierZiffern.matches(wert)) return IFeldtypVordefiniertFehlerIds::BUFA_FORMAT;
    return defdaten->getZahlwert(std::stoi(wert)) ? IFeldtypVordefiniertFehlerIds::GUELTIG
                                                 : IFeldtypVordefiniertFehlerIds::BUFA_UNBEKANNT;
}

const BundesfinanzamtsnummerVerifier& getBundesfinanzamtsnummerVerifier() {
    static const BundesfinanzamtsnummerVerifier instance;
    return instance;
}

}  // namespace morvelrules_48_0
