#ifndef MORVELRULES_FORMATS_VORDEFINIERTPRUEFERGEBNIS_H
#define MORVELRULES_FORMATS_VORDEFINIERTPRUEFERGEBNIS_H

#include <cstdint>

namespace morvelrules_48_0 {

// The outcome of checking a value of a predefined type.
struct VordefiniertPruefErgebnis {
    // The verifier's error id, 0 for valid.
    std::int32_t fehlerId = 0;
    // The result of a report already made (a failed conversion).
    std::int32_t meldeErgebnis = 0;
    // True when the verifier ran and fehlerId holds its answer.
    bool geprueft = false;
};

}  // namespace morvelrules_48_0

#endif
