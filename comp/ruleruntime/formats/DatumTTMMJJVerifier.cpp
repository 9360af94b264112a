/*
 * Checks a date text of the form TT.MM.JJ in two stages: a regex fixes the shape, then character
 * comparisons apply the calendar. Failures share one error number. The fixed offsets hold only
 * because the regex has matched first.
 */
#include "ruleruntime/formats/DatumTTMMJJVerifier.h"

#include <string>

#include "ruleruntime/formats/RtRegex.h"
#include "ruleruntime/formats/IFeldtypVordefiniertFehlerIds.h"

namespace morvelrules_48_0 {

int DatumTTMMJJVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const RtRegex muster("^[0-3][0-9]\\.[0-1][0-9]\\.[0-9]{2}$");
    const int ungueltig = IFeldtypVordefiniertFehlerIds::DATUM_UNGUELTIG;
    if (!muster.matches(wert)) return ungueltig;
    const std::string monat = wert.substr(3, 2);
    const int jahr = std::stoi(wert.substr(6, 2));
    const char t0 = wert[0];
    const char t1 = wert[1];
    if (t0 == '0' && t1 == '0') return ungueltig;
    if (monat == "02") {
        // Day digits are compared as characters; "29.02.23" fails in the next test because 23 % 4
        // is 3.
        if (t0 > '2') return ungueltig;
        // Two-digit years: every year divisible by 4 is a leap year, 00 included.
        if (t0 == '2' && t1 == '9' && jahr % 4 != 0) return ungueltig;
    } else if (std::string("04,06,09,11").find(monat) != std::string::npos) {
        // These months have 30 days.
        if (t0 == '3' && t1 > '0') return ungueltig;
    } else if (t0 == '3' && t1 > '1') {
        return ungueltig;
    }
    // The shape still admits months 00 and 13 to 19, which are refused here.
    if ((monat[0] == '0' && monat[1] == '0') || (monat[0] == '1' && monat[1] > '2')) return ungueltig;
    return IFeldtypVordefiniertFehlerIds::GUELTIG;
}

const DatumTTMMJJVerifier& getDatumTTMMJJVerifier() {
    static const DatumTTMMJJVerifier instance;
    return instance;
}

}  // namespace morvelrules_48_0
