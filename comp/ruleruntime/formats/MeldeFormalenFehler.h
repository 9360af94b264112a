#ifndef MORVELRULES_FORMATS_MELDEFORMALENFEHLER_H
#define MORVELRULES_FORMATS_MELDEFORMALENFEHLER_H

#include <string>

namespace morvelrules_48_0 {

class IErgebnis;
class IIdentifier;
struct FeldWertPruefung;

// The report step of every format: the finding goes to the sink under the
// rule id "formalePruefung" unless ohneMeldung is set; the answer is 2 for
// the key "testIDNummer", else 1.
int meldeFormalenFehler(IErgebnis* ergebnis, const std::string& errorKey, const IIdentifier* identifier,
                        const std::string& text, bool ohneMeldung);
// The same after "<fieldName>" has been replaced by the field's XPath.
int meldeFormalenFehlerMitFeldname(const std::string& errorKey, const std::string& text,
                                   const FeldWertPruefung& pruefung);

// The field's XPath as the data name it; "" without data or identifier.
std::string getFeldname(const FeldWertPruefung& pruefung);
std::string ersetzeFeldname(const std::string& text, const FeldWertPruefung& pruefung);
// Field-specific texts: "$Feld.Wert$" becomes the value, "$Feld$" the
// XPath between dollar signs.
std::string ersetzeFeldUndWert(const std::string& text, const FeldWertPruefung& pruefung);

// The length bounds of text formats, counted in characters; a bound below 1
// is not set. Reports "stringZuKurz" or "stringZuLang", 0 when the value fits.
int pruefeZeichenlaenge(int minLaenge, int maxLaenge, const FeldWertPruefung& pruefung);

}  // namespace morvelrules_48_0

#endif
