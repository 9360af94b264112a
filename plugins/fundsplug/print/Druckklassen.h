#ifndef TAZU_INVSTG51FESTSTELLUNG_DRUCKKLASSEN_H
#define TAZU_INVSTG51FESTSTELLUNG_DRUCKKLASSEN_H

#include "tazu/print2/ObjectFactory.h"

namespace tazu::invstg51feststellung {

// Registers the print classes the fund template names: the data type's
// fixation class, then the frame's attendants and conditions.
void registriereDruckklassen(print2::ObjectFactory& factory);

}  // namespace tazu::invstg51feststellung

#endif
