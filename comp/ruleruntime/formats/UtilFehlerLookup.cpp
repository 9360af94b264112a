/*
 * Fetches the catalogue text from the base class and strips a leading field reference from it.
 */
#include "ruleruntime/formats/UtilFehlerLookup.h"

#include "ruleruntime/formats/RtStrings.h"

namespace morvelrules_48_0 {

std::string UtilFehlerLookup::getText(const std::string& errorKey, int fehlerId) const {
    std::string text = DefaultFehlerLookup::getText(errorKey, fehlerId);
    if (!text.empty() && RtStrings::startsWith(text, "Feld")) {
        const std::size_t doppelpunkt = text.find(':');
        // "Feld 'A': Wert fehlt" becomes " Wert fehlt", whose blank is trimmed next; without a
        // colon the text stays whole.
        if (doppelpunkt != std::string::npos) text = text.substr(doppelpunkt + 1);
        text = RtStrings::trimLeftChars(text, " \t\n\v\f\r");
    }
    return text;
}

}  // namespace morvelrules_48_0
