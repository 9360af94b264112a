/*
 * Connects a predefined type name with the verifier that checks its values and the key under which
 * errors are reported. For a formal check, checkWithConversion() first brings a tax or file number
 * into internal form if the settings ask for it, then hands the result to verify(). A failed
 * conversion is reported at once and the verifier is not run. convert() offers the same
 * conversion, in both directions, without any check.
 */
#include "ruleruntime/formats/VordefinierterTyp.h"

#include <map>
#include <stdexcept>

#include "ruleruntime/formats/FeldWertPruefung.h"
#include "ruleruntime/formats/FeldtypVordefiniertFactory.h"
#include "ruleruntime/formats/IFeldtypVordefiniertFehlerIds.h"
#include "ruleruntime/formats/IFormaleFehlerConstants.h"
#include "ruleruntime/formats/MeldeFormalenFehler.h"
#include "ruleruntime/formats/RtStrings.h"
#include "ruleruntime/meta/DarstellungsEinstellungen.h"

namespace morvelrules_48_0 {

using K = IFormaleFehlerConstants;
using T = VordefinierteTypNamen;

namespace {

// A new type needs an entry here, or getErrorKey() throws for it.
const std::map<std::string, std::string>& errorKeys() {
    static const std::map<std::string, std::string> keys = {
        {T::EMail, K::ungueltigeEmail},
        {T::BIC, K::ungueltigeBIC},
        {T::IBAN, K::ungueltigeIBAN},
        {T::DATUM_MMJJ, K::ungueltigesDatumMMJJ},
        {T::DATUM_TTMMJJ, K::ungueltigesDatumTTMMJJ},
        {T::IDNr, K::ungueltigeIDNummer},
        {T::UStIdNr, K::ungueltigeUStIDNr},
        {T::Steuernummer, K::ungueltigeSteuernummer},
        {T::EinheitswertAktenzeichen, K::ungueltigesEinheitswertAktenzeichen},
        {T::Bundesfinanzamtsnummer, K::ungueltigeBundesfinanzamtsnummer},
        {T::Laenderkuerzel, K::ungueltigesLaenderkuerzel},
        {T::Bundessteuernummer, K::ungueltigeBundessteuernummer},
        {T::deutscheUStIdNr, K::ungueltigeDeutscheUStIDNr},
        {T::WirtschaftsIdentifikationsnummer, K::ungueltigeWirtschaftsIdentifikationsnummer},
    };
    return keys;
}

}  // namespace

bool VordefinierterTyp::istKonvertierbar() const {
    return typName == T::Steuernummer || typName == T::Bundessteuernummer || typName == T::EinheitswertAktenzeichen;
}

KonvertierungsErgebnis VordefinierterTyp::convert(const std::string& wert, const DarstellungsEinstellungen& einstellungen,
                                                  bool zurAnzeige, const IDefdatenSteuernummer* defdaten) const {
    if (wert.empty()) return {wert, "Wert mit der Laenge 0 wird nicht konvertiert."};
    if (istKonvertierbar() && einstellungen.isKonvertiereSteuernummer()) {
        const IFeldtypVordefiniert& verifier = getFeldtypVordefiniert(typName);
        return zurAnzeige ? verifier.convertToDisplay(wert, defdaten) : verifier.convertToInternal(wert, defdaten);
    }
    // An empty message means there is nothing to complain about; the value comes back unchanged.
    return {wert, std::string()};
}

std::string VordefinierterTyp::getErrorKey(int fehlerId) const {
    // Tested before the table, because this id has its own key whatever the type is.
    if (fehlerId == IFeldtypVordefiniertFehlerIds::IDNR_TESTNUMMER) return K::testIDNummer;
    const auto it = errorKeys().find(typName);
    if (it == errorKeys().end()) throw std::runtime_error("FeldtypName nicht unterstuetzt!");
    return it->second;
}

VordefiniertPruefErgebnis VordefinierterTyp::verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    VordefiniertPruefErgebnis ergebnis;
    ergebnis.fehlerId = getFeldtypVordefiniert(typName).verify(wert, defdaten);
    // Set to 1 for valid and invalid values alike, so callers must read fehlerId to learn the
    // outcome.
    ergebnis.meldeErgebnis = 1;
    ergebnis.geprueft = true;
    return ergebnis;
}

VordefiniertPruefErgebnis VordefinierterTyp::checkWithConversion(const FeldWertPruefung& pruefung) const {
    // The caller's object is const, so the converted value goes into a copy.
    FeldWertPruefung kopie = pruefung;
    // Without settings the value is verified as it was entered.
    if (istKonvertierbar() && pruefung.einstellungen != nullptr && pruefung.einstellungen->isKonvertiereSteuernummer()) {
        const KonvertierungsErgebnis k =
            getFeldtypVordefiniert(typName).convertToInternal(pruefung.wert, pruefung.defdaten);
        if (!RtStrings::isNullOrEmpty(k.second)) {
            VordefiniertPruefErgebnis ergebnis;
            // No verifier has run, so -1 is passed to select the type's general key. The copy
            // still holds the value as entered at this point.
            ergebnis.meldeErgebnis = meldeFormalenFehlerMitFeldname(getErrorKey(-1), k.second, kopie);
            ergebnis.geprueft = false;
            return ergebnis;
        }
        // Only now is the converted value usable, since the empty message shows that the
        // conversion succeeded.
        kopie.wert = k.first;
    }
    return verify(kopie.wert, kopie.defdaten);
}

}  // namespace morvelrules_48_0
