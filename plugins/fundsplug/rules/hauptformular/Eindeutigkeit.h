#ifndef TAZU_INVSTG51FESTSTELLUNG_4_RULES_HAUPTFORMULAR_EINDEUTIGKEIT_H
#define TAZU_INVSTG51FESTSTELLUNG_4_RULES_HAUPTFORMULAR_EINDEUTIGKEIT_H

#include <string>

#include "ruleruntime/core/RuleFrame.h"

// A value of a repeated group of form InvSt 1 that no two repetitions may
// share. The cache of values seen is cleared whenever the walk enters a new
// group (the layers up to the repeated one start again at their lower
// bound); the repeated layer is the space's wildcard layer.
namespace tazu_invstg51feststellung_4::hauptformular {

// Reports the hit where the field repeats an earlier repetition's value.
// With a group, the group must be given; with feldGegeben, the field too.
void meldeWiederholteWerte(morvelrules_48_0::RuleFrame& frame, const morvelrules_48_0::ReferenceList* gruppe,
                           bool feldGegeben, const morvelrules_48_0::ReferenceList& feld, long ebene,
                           const std::string& trefferFeld, const std::string& id, const std::string& text);

}  // namespace tazu_invstg51feststellung_4::hauptformular

#endif
