#ifndef MORVELRULES_META_VALIDIERUNGSMODUS_H
#define MORVELRULES_META_VALIDIERUNGSMODUS_H

#include <boost/date_time/posix_time/ptime.hpp>

#include "ruleruntime/meta/DarstellungsInformation.h"

namespace morvelrules_48_0 {

class IDefdatenSteuernummer;

// The caller's choices for one validation run.
class ValidierungsModus {
public:
    // No definition data, empty display information, check mode 2, rule
    // kind 3, validation time now (German local time).
    ValidierungsModus();
    ValidierungsModus(const ValidierungsModus&) = default;
    ValidierungsModus& operator=(const ValidierungsModus&) = default;
    virtual ~ValidierungsModus() = default;

    // Borrowed; may be null.
    const IDefdatenSteuernummer* defdaten = nullptr;
    DarstellungsInformation darstellungsInformation;
    // 0 formal check only; 1 rules only when no formal error remains;
    // any other value: the rules always run.
    int pruefmodus = 2;
    // 0 errors, 1 hints, 2 infos, 3 all.
    int regelart = 3;
    boost::posix_time::ptime validierungszeit;
};

}  // namespace morvelrules_48_0

#endif
