/*
 * Checks a German VAT number in stages and reports the first that fails: length, digit form, then
 * the registered "DE" validator. Thus "12345678" gets the length error and "012345678" the format
 * error.
 */
#include "ruleruntime/formats/DeutscheUStIdNrVerifier.h"

#include <string>

#include "ruleruntime/formats/Utf8Text.h"
#include "ruleruntime/formats/RtRegex.h"
#include "ruleruntime/formats/UstIdNrValidatorRegistry.h"
#include "ruleruntime/formats/IFeldtypVordefiniertFehlerIds.h"

namespace morvelrules_48_0 {

int DeutscheUStIdNrVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const RtRegex form("[1-9]{1}[0-9]{8}");
    if (utf8Length(wert) != 9) return IFeldtypVordefiniertFehlerIds::DEUTSCHE_USTIDNR_LAENGE;
    if (!form.matches(wert)) return IFeldtypVordefiniertFehlerIds::DEUTSCHE_USTIDNR_FORMAT;
    const IUstIdNrValidator* deutschland = UstIdNrValidatorRegistry::instance().findValidator("DE");
    // A missing validator counts as an invalid number, so verification fails rather than passing
    // unchecked.
    if (deutschland == nullptr || !deutschland->check(wert)) {
        return IFeldtypVordefiniertFehlerIds::DEUTSCHE_USTIDNR_UNGUELTIG;
    }
    return IFeldtypVordefiniertFehlerIds::GUELTIG;
}

const DeutscheUStIdNrVerifier& getDeutscheUStIdNrVerifier() {
    static const DeutscheUStIdNrVerifier instance;
    return instance;
}

}  // namespace morvelrules_48_0
