#ifndef TAZU_INVSTG51FESTSTELLUNG_4_RULES_GEMEINSAM_REGELQUELLE_H
#define TAZU_INVSTG51FESTSTELLUNG_4_RULES_GEMEINSAM_REGELQUELLE_H

// What a source of rule bodies and rows includes and uses: the rule set
// whose methods it defines, the chain rows most of its rules are, and the
// runtime's and the shared pieces' names, which the bodies and rows write
// unqualified. Only the rule sources include it.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/gemeinsam/Kettenregel.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace gemeinsam;

}  // namespace tazu_invstg51feststellung_4

#endif
