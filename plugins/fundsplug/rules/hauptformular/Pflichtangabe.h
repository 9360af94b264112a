#ifndef TAZU_INVSTG51FESTSTELLUNG_4_RULES_HAUPTFORMULAR_PFLICHTANGABE_H
#define TAZU_INVSTG51FESTSTELLUNG_4_RULES_HAUPTFORMULAR_PFLICHTANGABE_H

#include "ruleruntime/core/MainValidatorController.h"

// A statement of form InvSt 1 that must be made: always, or where another
// statement of the form has a given answer. Both fields stand once in the
// form ({1, 1, 1}); the rule visits the form's one position. Each rule is
// one row; the tables stand in the sources of the rules.
namespace tazu_invstg51feststellung_4::hauptformular {

struct Pflichtangabe {
    const char* pfad;
    const char* feld;  // the statement that must be made, also the reported field
    const char* id;
    const char* text;
    const char* wennFeld;  // the statement it depends on, nullptr: always
    const char* wennWert;  // the answer of wennFeld that requires it
};

// Runs one row as a rule.
void pruefePflichtangabe(morvelrules_48_0::MainValidatorController& ctrl, const Pflichtangabe& zeile);

}  // namespace tazu_invstg51feststellung_4::hauptformular

#endif
