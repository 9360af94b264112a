#ifndef TAZU_INVSTG51FESTSTELLUNG_DRUCKKLASSEN_H
#define TAZU_INVSTG51FESTSTELLUNG_DRUCKKLASSEN_H

#include "tazu/print2/ObjectFactory.h"

namespace morvelrules_48_0 {
class IIXValidator;
}

namespace tazu::invstg51feststellung {

// Registers the print classes the fund template names: the data type's
// fixation class, then the frame's attendants and conditions. The same
// classes for every declaration; the validator is not consulted.
void registriereDruckklassen(print2::ObjectFactory& factory, const morvelrules_48_0::IIXValidator& validator);

}  // namespace tazu::invstg51feststellung

#endif
