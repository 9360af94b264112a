/*
 * Checks a business identification number by its shape and then by the German VAT number rule,
 * reporting a different error id for each stage.
 */
#include "ruleruntime/formats/WIdNrVerifier.h"

#include <string>

#include "ruleruntime/formats/DeutschlandValidator.h"
#include "ruleruntime/formats/RtRegex.h"
#include "ruleruntime/formats/IFeldtypVordefiniertFehlerIds.h"

namespace morvelrules_48_0 {

int WIdNrVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const RtRegex muster("DE[0-9]{9}");
    if (!muster.matches(wert)) return IFeldtypVordefiniertFehlerIds::WIDNR_FORMAT;
    const DeutschlandValidator deutschland;
    // The pattern has matched, so cutting off DE leaves the nine digits; "DE12345678" has already
    // failed as a format error.
    return deutschland.check(wert.substr(2)) ? IFeldtypVordefiniertFehlerIds::GUELTIG
                                             : IFeldtypVordefiniertFehlerIds::WIDNR_UNGUELTIG;
}

const WIdNrVerifier& getWIdNrVerifier() {
    static const WIdNrVerifier instance;
    return instance;
}

}  // namespace morvelrules_48_0
