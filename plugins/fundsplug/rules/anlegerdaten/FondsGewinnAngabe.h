#ifndef TAZU_INVSTG51FESTSTELLUNG_4_RULES_ANLEGERDATEN_FONDSGEWINNANGABE_H
#define TAZU_INVSTG51FESTSTELLUNG_4_RULES_ANLEGERDATEN_FONDSGEWINNANGABE_H

#include <vector>

#include "ruleruntime/core/MainValidatorController.h"

// A fund gain at the time of a sale in the determinations of an Anlage
// ATV (/FB/AT/Feststellungen/Feststellung), for a sale in the fiscal year
// (no sale after it, income use 2): to be given where the fund's or the
// investor's declaration says the gain was determined, not allowed where
// both say it was not. Each rule is one row; the table stands in the
// source of the rules.
namespace tazu_invstg51feststellung_4::anlegerdaten {

struct FondsGewinnAngabe {
    const char* pfad;
    bool ermittelt;  // true: the gain must be given, false: it must not
    // The gain's fields, nullptr after the last: one field is asked with
    // allAbsent and allGiven, several parts with anyAbsent and anyGiven.
    const char* felder[3];
    const char* fonds;    // the fund's declaration (in the first investor's data)
    const char* anleger;  // the investor's own declaration
    const char* feld;     // the reported field
    const char* id;
    const char* text;
};

// Runs one row as a rule.
void pruefeFondsGewinnAngabe(morvelrules_48_0::MainValidatorController& ctrl, const std::vector<long>& indexes,
                             const FondsGewinnAngabe& zeile);

}  // namespace tazu_invstg51feststellung_4::anlegerdaten

#endif
