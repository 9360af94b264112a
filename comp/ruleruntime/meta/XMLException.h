#ifndef MORVELRULES_META_XMLEXCEPTION_H
#define MORVELRULES_META_XMLEXCEPTION_H

#include "ruleruntime/meta/MorvelRulesException.h"

namespace morvelrules_48_0 {

// Thrown by the payload reader for a payload it cannot parse.
class XMLException : public MorvelRulesException {
public:
    using MorvelRulesException::MorvelRulesException;
};

}  // namespace morvelrules_48_0

#endif
