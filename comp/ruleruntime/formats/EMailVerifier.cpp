/*
 * Accepts an address when the whole text fits the pattern and its last host label is in the list
 * of top-level domains. Both failures give the same error number.
 */
#include "ruleruntime/formats/EMailVerifier.h"

#include <string>

#include "ruleruntime/formats/RtRegexMatcher.h"
#include "ruleruntime/formats/RtStrings.h"
#include "ruleruntime/formats/TopLevelDomains.h"
#include "ruleruntime/formats/IFeldtypVordefiniertFehlerIds.h"

namespace morvelrules_48_0 {

int EMailVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const RtRegex muster(
        "[a-zA-Z0-9.!#$%&'*+/=?^_`{|}~-]+@([a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?)"
        "(?:\\.([a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?))*");
    RtRegexMatcher m(muster, wert);
    if (!m.matchesWhole()) return IFeldtypVordefiniertFehlerIds::EMAIL_UNGUELTIG;
    // The last label of the host; a host without a dot is its own domain.
    std::string domain = m.group(2);
    if (domain.empty()) domain = m.group(1);
    return getTopLevelDomains().count(RtStrings::toUpper(domain)) != 0 ? IFeldtypVordefiniertFehlerIds::GUELTIG
                                                                       : IFeldtypVordefiniertFehlerIds::EMAIL_UNGUELTIG;
}

const EMailVerifier& getEMailVerifier() {
    static const EMailVerifier instance;
    return instance;
}

}  // namespace morvelrules_48_0
