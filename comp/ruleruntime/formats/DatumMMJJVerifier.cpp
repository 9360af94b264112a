/*
 * Checks a two-digit month and year such as 09.24, first by pattern and then by the range of the
 * month.
 */
#include "ruleruntime/formats/DatumMMJJVerifier.h"

#include <string>

#include "ruleruntime/formats/RtRegex.h"
#include "ruleruntime/formats/IFeldtypVordefiniertFehlerIds.h"

namespace morvelrules_48_0 {

int DatumMMJJVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const RtRegex muster("^[0-1][0-9]\\.[0-9]{2}$");
    if (!muster.matches(wert)) return IFeldtypVordefiniertFehlerIds::DATUM_UNGUELTIG;
    // The pattern lets through 00 and 13 to 19, which are rejected here. Reading the first two
    // characters relies on the match above.
    if ((wert[0] == '0' && wert[1] == '0') || (wert[0] == '1' && wert[1] > '2')) {
        return IFeldtypVordefiniertFehlerIds::DATUM_UNGUELTIG;
    }
    return IFeldtypVordefiniertFehlerIds::GUELTIG;
}

const DatumMMJJVerifier& getDatumMMJJVerifier() {
    static const DatumMMJJVerifier instance;
    return instance;
}

}  // namespace morvelrules_48_0
