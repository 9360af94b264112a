#ifndef MORVELRULES_FORMATS_PSEUDOREGEX_H
#define MORVELRULES_FORMATS_PSEUDOREGEX_H

#include <string>

#include "ruleruntime/formats/RtRegex.h"

namespace morvelrules_48_0 {

// The display masks of assessment file numbers: 'Z' a digit, 'B' an
// upper-case letter, '-' an optional blank, slash, dot or hyphen, digits
// and '@' themselves, '|' between alternatives. Any other character is a
// std::domain_error.
std::string pseudoRegexToPattern(const std::string& maske);
RtRegex pseudoRegexToRegex(const std::string& maske);

}  // namespace morvelrules_48_0

#endif
