#ifndef MORVELRULES_FORMATS_LEGALCHARSET_H
#define MORVELRULES_FORMATS_LEGALCHARSET_H

#include <unordered_set>

namespace morvelrules_48_0 {

// The data type's admitted characters as UTF-16 code units.
using LegalCharSet = std::unordered_set<char16_t>;

}  // namespace morvelrules_48_0

#endif
