/*
 * Translates a file number mask character by character into a regular expression: "ZZ-B" becomes
 * "\d\d[ \/\.-]{0,1}[A-Z]".
 */
#include "ruleruntime/formats/PseudoRegex.h"

#include <stdexcept>

namespace morvelrules_48_0 {

std::string pseudoRegexToPattern(const std::string& maske) {
    std::string muster;
    for (const char c : maske) {
        if (c == 'Z') {
            muster += "\\d";
        } else if (c == 'B') {
            muster += "[A-Z]";
        } else if (c == '-') {
            // The hyphen comes last in the class, so it is literal and forms no range.
            muster += "[ \\/\\.-]{0,1}";
        } else if ((c >= '0' && c <= '9') || c == '@' || c == '|') {
            // '|' stays unescaped and so separates whole alternatives.
            muster += c;
        } else {
            throw std::domain_error(std::string("Unhandled character in pseudo-regex encountered: '") + c + "'");
        }
    }
    return muster;
}

RtRegex pseudoRegexToRegex(const std::string& maske) { return RtRegex(pseudoRegexToPattern(maske)); }

}  // namespace morvelrules_48_0
