#ifndef TAZU_INVSTG51FESTSTELLUNG_4_RULES_HAUPTFORMULAR_ANLEGERINDIVIDUELLEANGABE_H
#define TAZU_INVSTG51FESTSTELLUNG_4_RULES_HAUPTFORMULAR_ANLEGERINDIVIDUELLEANGABE_H

#include <vector>

#include "ruleruntime/core/MainValidatorController.h"

// The investor's own declaration on Anlage FB whether a fund gain was
// determined for them: superfluous where form InvSt 1 declares the gain
// determined for all investors, missing where it declares it was not.
// Each rule is one row; the table stands in the source of the rules.
namespace tazu_invstg51feststellung_4::hauptformular {

struct AnlegerindividuelleAngabe {
    const char* pfad;
    bool fehlt;           // true: the declaration is missing, false: it is superfluous
    const char* fonds;    // the declaration for all investors on form InvSt 1
    const char* anleger;  // the investor's own declaration, also the reported field
    const char* id;
    const char* text;
};

// Runs one row as a rule on each investor.
void pruefeAnlegerindividuelleAngabe(morvelrules_48_0::MainValidatorController& ctrl, const std::vector<long>& indexes,
                                     const AnlegerindividuelleAngabe& zeile);

}  // namespace tazu_invstg51feststellung_4::hauptformular

#endif
