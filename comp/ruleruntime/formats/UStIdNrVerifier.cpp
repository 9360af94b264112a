/*
 * Checks a VAT number in stages: overall shape, length, characters allowed for the prefix, and
 * finally the country's own rule found in the registry. The first stage that fails decides the
 * error id, so the order of the tests is visible to callers. "DE1234" therefore reports the German
 * length error and never reaches a validator.
 */
#include "ruleruntime/formats/UStIdNrVerifier.h"

#include <string>

#include "ruleruntime/formats/RtRegex.h"
#include "ruleruntime/formats/UstIdNrValidatorRegistry.h"
#include "ruleruntime/formats/IFeldtypVordefiniertFehlerIds.h"

namespace morvelrules_48_0 {

int UStIdNrVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const RtRegex form("[A-Z]{2}[a-zA-Z0-9\\+\\*]*");
    static const RtRegex ohneSonderzeichen("[A-Z]{2}[a-zA-Z0-9]*");
    if (!form.matches(wert)) return IFeldtypVordefiniertFehlerIds::USTIDNR_FORMAT;
    // Both cuts rely on the match above, which guarantees the two prefix letters.
    const std::string praefix = wert.substr(0, 2);
    const std::string national = wert.substr(2);
    if (praefix == "DE") {
        if (national.size() != 9) return IFeldtypVordefiniertFehlerIds::USTIDNR_LAENGE_DE;
    } else if (national.size() < 5) {
        return IFeldtypVordefiniertFehlerIds::USTIDNR_ZU_KURZ;
    } else if (national.size() > 12) {
        return IFeldtypVordefiniertFehlerIds::USTIDNR_ZU_LANG;
    }
    const IUstIdNrValidator* validator = UstIdNrValidatorRegistry::instance().findValidator(praefix);
    // '+' and '*' occur only in Dutch numbers.
    if (praefix != "NL" && !ohneSonderzeichen.matches(wert)) return IFeldtypVordefiniertFehlerIds::USTIDNR_UNGUELTIG;
    // A well-formed number with an unregistered prefix gets the same id as a wrong check digit.
    if (validator == nullptr || !validator->check(national)) return IFeldtypVordefiniertFehlerIds::USTIDNR_UNGUELTIG;
    return IFeldtypVordefiniertFehlerIds::GUELTIG;
}

const UStIdNrVerifier& getUStIdNrVerifier() {
    static const UStIdNrVerifier instance;
    return instance;
}

}  // namespace morvelrules_48_0
