#ifndef TAZU_INVSTG51FESTSTELLUNG_4_IXVALIDATOR_H
#define TAZU_INVSTG51FESTSTELLUNG_4_IXVALIDATOR_H

#include "tazuixo2/plugin/TableValidator.h"

namespace tazu_invstg51feststellung_4 {

// The exported validator of InvStG51Feststellung version 4.
class IXValidator_tazu_invstg51feststellung_4 : public tazu::ixo2::TableValidator {
public:
    IXValidator_tazu_invstg51feststellung_4();
};

}  // namespace tazu_invstg51feststellung_4

#endif
