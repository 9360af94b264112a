#ifndef MORVELRULES_FORMATS_EWAZVERIFIER_H
#define MORVELRULES_FORMATS_EWAZVERIFIER_H

#include <set>
#include <string>

#include "ruleruntime/formats/IFeldtypVordefiniert.h"

namespace morvelrules_48_0 {

// Verifier of the file numbers of unit-value assessments
// ("EinheitswertAktenzeichen"). Layouts, kind digits, lengths, offices and
// check-digit methods of the Länder are built in; the definition data only
// widen the accepted Land codes and offices. In the city states the file
// number is a tax number.
class EWAzVerifier : public IFeldtypVordefiniert {
public:
    // std::invalid_argument without definition data (a program error).
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
    KonvertierungsErgebnis convertToInternal(const std::string& wert,
                                             const IDefdatenSteuernummer* defdaten) const override;
    KonvertierungsErgebnis convertToDisplay(const std::string& wert,
                                            const IDefdatenSteuernummer* defdaten) const override;

    static int pruefeAktenzeichen(const std::string& wert, int landnummer, const IDefdatenSteuernummer& defdaten);
    // t: the value without its kind digit, s its length.
    static bool pruefeAktenzeichenPruefziffer(const std::string& t, std::size_t s, int verfahren);
    // 5 and 9 for the Länder of one-digit offices; else the first two digits
    // (std::invalid_argument when they are no number).
    static int leseLandnummer(const std::string& wert);
    // "" when no Land has the number.
    static std::string getLaenderkuerzel(int landnummer);
    // The built-in offices of a two-digit office prefix; empty when unknown.
    static const std::set<int>& getFinanzaemter(int praefix);

    // "Sie haben ein ungültiges Aktenzeichen angegeben."
    static const std::string kKonvertierungsmeldung;
};

const EWAzVerifier& getEWAzVerifier();

}  // namespace morvelrules_48_0

#endif
