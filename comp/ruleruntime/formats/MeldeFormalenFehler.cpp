/*
 * Turns a failed format check into a finding and a numeric verdict. FeldWertPruefung carries the
 * value, the field, the data and the sink: placeholders in the text are filled first, then
 * meldeFormalenFehler files the finding and picks the code. pruefeZeichenlaenge is a check built
 * on this path.
 */
#include "ruleruntime/formats/MeldeFormalenFehler.h"

#include <boost/algorithm/string/replace.hpp>

#include "ruleruntime/formats/Utf8Text.h"
#include "ruleruntime/formats/DefaultFehlerLookup.h"
#include "ruleruntime/formats/FeldWertPruefung.h"
#include "ruleruntime/formats/IFormaleFehlerConstants.h"
#include "ruleruntime/meta/IDaten.h"
#include "ruleruntime/meta/IErgebnis.h"

namespace morvelrules_48_0 {

int meldeFormalenFehler(IErgebnis* ergebnis, const std::string& errorKey, const IIdentifier* identifier,
                        const std::string& text, bool ohneMeldung) {
    // Muting or a null sink drops only the finding; the caller still gets the nonzero code.
    if (!ohneMeldung && ergebnis != nullptr) {
        ergebnis->fuegeFehlerEin(IFormaleFehlerConstants::formalePruefung, errorKey, identifier, text);
    }
    return errorKey == IFormaleFehlerConstants::testIDNummer ? 2 : 1;
}

int meldeFormalenFehlerMitFeldname(const std::string& errorKey, const std::string& text,
                                   const FeldWertPruefung& pruefung) {
    return meldeFormalenFehler(pruefung.ergebnis, errorKey, pruefung.identifier, ersetzeFeldname(text, pruefung),
                               pruefung.ohneMeldung);
}

std::string getFeldname(const FeldWertPruefung& pruefung) {
    if (pruefung.daten == nullptr || pruefung.identifier == nullptr) return std::string();
    return pruefung.daten->getXPath(pruefung.identifier);
}

std::string ersetzeFeldname(const std::string& text, const FeldWertPruefung& pruefung) {
    // Texts without the placeholder skip the XPath lookup.
    if (text.find("<fieldName>") == std::string::npos) return text;
    return boost::algorithm::replace_all_copy(text, "<fieldName>", getFeldname(pruefung));
}

std::string ersetzeFeldUndWert(const std::string& text, const FeldWertPruefung& pruefung) {
    std::string out = boost::algorithm::replace_all_copy(text, "$Feld.Wert$", pruefung.wert);
    if (out.find("$Feld$") != std::string::npos) {
        // The dollar signs are put back around the path, so they stay in the finished text.
        boost::algorithm::replace_all(out, "$Feld$", "$" + getFeldname(pruefung) + "$");
    }
    return out;
}

int pruefeZeichenlaenge(int minLaenge, int maxLaenge, const FeldWertPruefung& pruefung) {
    using K = IFormaleFehlerConstants;
    // A text has no more characters than bytes and, as they are counted, at
    // least a third as many: within the limits by its bytes, it is not
    // counted.
    const std::size_t bytes = pruefung.wert.size();
    // Rounding up keeps the shortcut exact: with minLaenge 5, 13 bytes give 15 / 3 = 5 and need no
    // count, while 12 bytes give 14 / 3 = 4 and are counted.
    if ((maxLaenge <= 0 || bytes <= static_cast<std::size_t>(maxLaenge)) &&
        (minLaenge <= 0 || (bytes + 2) / 3 >= static_cast<std::size_t>(minLaenge))) {
        return 0;
    }
    const int n = static_cast<int>(utf8Length(pruefung.wert));
    if (minLaenge > 0 && n < minLaenge) {
        // Only the limit is filled in here; "<fieldName>" is left to
        // meldeFormalenFehlerMitFeldname.
        const std::string t =
            boost::algorithm::replace_all_copy(getRuntimeFehlertext(46), "<minLength>", intToString(minLaenge));
        return meldeFormalenFehlerMitFeldname(K::stringZuKurz, t, pruefung);
    }
    if (maxLaenge > 0 && n > maxLaenge) {
        const std::string t =
            boost::algorithm::replace_all_copy(getRuntimeFehlertext(47), "<maxLength>", intToString(maxLaenge));
        return meldeFormalenFehlerMitFeldname(K::stringZuLang, t, pruefung);
    }
    // Reached when bytes alone could not decide, as with five two-byte characters under a
    // maxLaenge of 5.
    return 0;
}

}  // namespace morvelrules_48_0
