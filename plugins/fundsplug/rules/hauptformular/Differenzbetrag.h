#ifndef TAZU_INVSTG51FESTSTELLUNG_4_RULES_HAUPTFORMULAR_DIFFERENZBETRAG_H
#define TAZU_INVSTG51FESTSTELLUNG_4_RULES_HAUPTFORMULAR_DIFFERENZBETRAG_H

#include <vector>

#include "ruleruntime/core/MainValidatorController.h"

// Amounts of an investor's determination under the transparency option
// (/FB/GJF/TO_P31Abs3/P31Abs3S1Nr1_FE): a part may not exceed its whole,
// and a derived amount is the whole less the part, at least 0, required
// where either is given and not allowed where neither is. Each rule is one
// row; the table stands in the source of the rules.
namespace tazu_invstg51feststellung_4::hauptformular {

enum class Differenzfrage {
    TeilZuGross,  // feld, a part, exceeds ganzes
    Abgeleitet,   // feld is not max(ganzes - teil, 0)
    Fehlt,        // feld is absent though ganzes or teil is given
    Zuviel        // feld is given though neither is
};

struct Differenzbetrag {
    const char* pfad;
    Differenzfrage frage;
    const char* feld;    // the reported field
    const char* ganzes;  // the whole
    const char* teil;    // the part taken off the whole (not for TeilZuGross)
    const char* id;
    const char* text;
};

// Runs one row as a rule.
void pruefeDifferenzbetrag(morvelrules_48_0::MainValidatorController& ctrl, const std::vector<long>& indexes,
                           const Differenzbetrag& zeile);

}  // namespace tazu_invstg51feststellung_4::hauptformular

#endif
