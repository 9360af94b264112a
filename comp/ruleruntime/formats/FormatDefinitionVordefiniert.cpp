/*
 * Puts a predefined type's verifier behind the format interface. Both check and checkValue ask typ
 * for a result and read it in the same order: a result that was not geprueft hands back its
 * meldeErgebnis unchanged, error id 0 means valid, and other ids must resolve to a key through
 * pruefeErrorKey. Only check reports a finding. Conversion is left to typ, while comparison works
 * on the plain text.
 */
#include "ruleruntime/formats/FormatDefinitionVordefiniert.h"

#include <stdexcept>

#include <boost/algorithm/string/predicate.hpp>

#include "ruleruntime/formats/DefaultFehlerLookup.h"
#include "ruleruntime/formats/FeldtypVordefiniertFactory.h"
#include "ruleruntime/formats/IFormaleFehlerConstants.h"
#include "ruleruntime/formats/MeldeFormalenFehler.h"

namespace morvelrules_48_0 {

using K = IFormaleFehlerConstants;

// A null type name becomes an empty one, because building a std::string from a null pointer is
// undefined.
FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(const VordefiniertParameter& p)
    : FormatDefinitionVordefiniert(p.minLaenge, p.maxLaenge, p.typName != nullptr ? p.typName : "") {}

FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(int minL, int maxL, const std::string& name)
    : typName(name),
      minLaenge(minL),
      maxLaenge(maxL),
      typ(name),
      feldtypWert(name),
      minLaengeWert(minL),
      maxLaengeWert(maxL) {}

const boost::any& FormatDefinitionVordefiniert::getParameter(const std::string& key) const {
    if (key == "MinLaenge") return minLaengeWert;
    if (key == "MaxLaenge") return maxLaengeWert;
    if (key == "Feldtyp") return feldtypWert;
    return keinWert;
}

// Throws when the type yields no key for the id; the literal text "null" counts as no key, just
// like an empty one.
std::string FormatDefinitionVordefiniert::pruefeErrorKey(int fehlerId) const {
    const std::string key = typ.getErrorKey(fehlerId);
    if (key.empty() || key == "null") {
        throw std::runtime_error("Der vordefinierte Feldtyp '" + typName + "' wird nicht unterstuetzt.");
    }
    return key;
}

int FormatDefinitionVordefiniert::check(const FeldWertPruefung& pruefung, const IMetaDataValidierung&) const {
    const VordefiniertPruefErgebnis r = typ.checkWithConversion(pruefung);
    if (!r.geprueft) return r.meldeErgebnis;
    if (r.fehlerId == 0) {
        // Only e-mail addresses get the length test, and only after the verifier has accepted
        // them.
        if (typName != VordefinierteTypNamen::EMail) return 0;
        return pruefeZeichenlaenge(minLaenge, maxLaenge, pruefung);
    }
    const std::string key = pruefeErrorKey(r.fehlerId);
    return meldeFormalenFehlerMitFeldname(key, getFehlertext(key, r.fehlerId), pruefung);
}

int FormatDefinitionVordefiniert::checkValue(const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    const VordefiniertPruefErgebnis r = typ.verify(wert, defdaten);
    if (!r.geprueft) return r.meldeErgebnis;
    if (r.fehlerId == 0) return 0;
    // Called for its exception alone: an id without a key throws here instead of being answered
    // with 1.
    pruefeErrorKey(r.fehlerId);
    return 1;
}

std::string FormatDefinitionVordefiniert::convert(const std::string& wert,
                                                  const DarstellungsEinstellungen& einstellungen, bool zurAnzeige,
                                                  const IDefdatenSteuernummer* defdaten) const {
    return typ.convert(wert, einstellungen, zurAnzeige, defdaten).first;
}

int FormatDefinitionVordefiniert::compare(const std::string& a, const std::string& b) const {
    // The classic locale keeps the order independent of the process locale. Values that differ
    // only in ASCII case, such as "abc" and "ABC", give 0.
    const std::locale& klassisch = std::locale::classic();
    if (boost::algorithm::ilexicographical_compare(a, b, klassisch)) return -1;
    if (boost::algorithm::ilexicographical_compare(b, a, klassisch)) return 1;
    return 0;
}

}  // namespace morvelrules_48_0
