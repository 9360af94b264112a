#ifndef TAZU_INVSTG51FESTSTELLUNG_4_RULES_HAUPTFORMULAR_UNTERGANGSBETRAG_H
#define TAZU_INVSTG51FESTSTELLUNG_4_RULES_HAUPTFORMULAR_UNTERGANGSBETRAG_H

#include <vector>

#include "ruleruntime/core/MainValidatorController.h"
#include "ruleruntime/core/RuleFrame.h"

// An amount of an investor's determinations (/FB/GJF) that went under by
// a sale of shares: it may be given only where a sale took place in the
// fiscal year, that is where some Anlage ATV of the investor uses its
// income for a sale and not every such sale fell after the fiscal year.
// Each rule is one row; the rows stand in the sources of the rules.
namespace tazu_invstg51feststellung_4::hauptformular {

struct Untergangsbetrag {
    const char* pfad;
    const char* feld;  // the amount, also the reported field
    const char* id;
    const char* text;
};

// Every investor of a rule that owns row filters over the investor's
// Anlagen ATV (one more layer below the investor); false in a partial
// validation or where the index vector leaves nothing.
bool jederAnlegerGefiltert(morvelrules_48_0::RuleFrame& frame, const std::vector<long>& indexes);

// Runs one row as a rule (a filtered one: nothing in a partial validation).
void pruefeUntergangsbetrag(morvelrules_48_0::MainValidatorController& ctrl, const std::vector<long>& indexes,
                            const Untergangsbetrag& zeile);

}  // namespace tazu_invstg51feststellung_4::hauptformular

#endif
