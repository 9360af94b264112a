#ifndef MORVELRULES_META_VALIDATOREXCEPTION_H
#define MORVELRULES_META_VALIDATOREXCEPTION_H

#include "ruleruntime/meta/MorvelRulesException.h"

namespace morvelrules_48_0 {

// Thrown by the reporting controller with the data type's "Anwendung",
// "AppVersion" and "Datenart".
class ValidatorException : public MorvelRulesException {
public:
    using MorvelRulesException::MorvelRulesException;
};

}  // namespace morvelrules_48_0

#endif
