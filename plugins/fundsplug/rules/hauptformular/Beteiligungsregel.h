#ifndef TAZU_INVSTG51FESTSTELLUNG_4_RULES_HAUPTFORMULAR_BETEILIGUNGSREGEL_H
#define TAZU_INVSTG51FESTSTELLUNG_4_RULES_HAUPTFORMULAR_BETEILIGUNGSREGEL_H

#include <vector>

#include "ruleruntime/core/MainValidatorController.h"
#include "ruleruntime/core/RuleFrame.h"

// The lists of participations of form InvSt 1 (in partnerships, in
// special investment funds): each participation's fields given together,
// a name where the tax number is given, and no number twice in the list.
// Each rule is one row visiting every participation of its list; the
// table stands in the source of the rules.
namespace tazu_invstg51feststellung_4::hauptformular {

enum class Beteiligungsfrage {
    Gemeinsam,  // the fields are given together or not at all
    Fehlt,      // felder[0] is given and felder[1] is not
    Eindeutig   // felder[0] differs between the participations of the group
};

struct Beteiligungsregel {
    const char* pfad;
    morvelrules_48_0::RuleKind art;
    Beteiligungsfrage frage;
    const char* gruppe;     // Eindeutig: the path of the list's group
    const char* felder[3];  // the participation's fields the question reads, nullptr after the last
    const char* feld;       // the reported field
    const char* id;
    const char* text;
};

// Runs one row as a rule.
void pruefeBeteiligung(morvelrules_48_0::MainValidatorController& ctrl, const std::vector<long>& indexes,
                       const Beteiligungsregel& zeile);

}  // namespace tazu_invstg51feststellung_4::hauptformular

#endif
