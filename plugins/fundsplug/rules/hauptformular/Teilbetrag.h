#ifndef TAZU_INVSTG51FESTSTELLUNG_4_RULES_HAUPTFORMULAR_TEILBETRAG_H
#define TAZU_INVSTG51FESTSTELLUNG_4_RULES_HAUPTFORMULAR_TEILBETRAG_H

#include <vector>

#include "ruleruntime/core/MainValidatorController.h"

// An amount of a group of an investor's determinations (/FB/GJF/<group>)
// that is a part of another amount of the group and so may not exceed it.
// Each rule is one row; the table stands in the source of the rules.
namespace tazu_invstg51feststellung_4::hauptformular {

struct Teilbetrag {
    const char* pfad;
    const char* gruppe;  // the group's path, /FB/GJF/<group>
    const char* teil;    // the part, also the reported field
    const char* ganzes;  // the amount it is part of
    const char* id;
    const char* text;
};

// Runs one row as a rule.
void pruefeTeilbetrag(morvelrules_48_0::MainValidatorController& ctrl, const std::vector<long>& indexes,
                      const Teilbetrag& zeile);

}  // namespace tazu_invstg51feststellung_4::hauptformular

#endif
