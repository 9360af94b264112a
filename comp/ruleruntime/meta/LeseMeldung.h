#ifndef MORVELRULES_META_LESEMELDUNG_H
#define MORVELRULES_META_LESEMELDUNG_H

#include <string>

namespace morvelrules_48_0 {

// A non-fatal finding of the payload reader.
struct LeseMeldung {
    std::string text;        // German message
    std::string schluessel;  // message key
};

}  // namespace morvelrules_48_0

#endif
