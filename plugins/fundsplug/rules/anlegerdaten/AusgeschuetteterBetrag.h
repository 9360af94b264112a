#ifndef TAZU_INVSTG51FESTSTELLUNG_4_RULES_ANLEGERDATEN_AUSGESCHUETTETERBETRAG_H
#define TAZU_INVSTG51FESTSTELLUNG_4_RULES_ANLEGERDATEN_AUSGESCHUETTETERBETRAG_H

#include <vector>

#include "ruleruntime/core/MainValidatorController.h"

// The distributed amounts of the running tax bases of an Anlage ATV
// against the fund's options, the income use and the previous year's
// stock. Each rule is one row; the table stands in the source of the
// rules. The first amount of a row is the reported field.
namespace tazu_invstg51feststellung_4::anlegerdaten {

enum class Ausschuettungsfrage {
    NurMitOption,      // an amount is given though the option (bezug) says wert
    FehltTrotzOption,  // the group is given and an amount missing, on a distribution, though the option says wert
    HoeherAlsVorjahr,  // the amount exceeds the previous year's stock (bezug)
    OhneAusschuettung  // the group is given and an amount too, though the income is not distributed
};

struct AusgeschuetteterBetrag {
    const char* pfad;
    Ausschuettungsfrage frage;
    const char* gruppe;       // the group of the tax bases (not for NurMitOption, which asks the Anlage ATV)
    const char* betraege[5];  // nullptr after the last
    const char* bezug;        // the option, or the previous year's stock
    const char* wert;         // the option's answer
    const char* id;
    const char* text;
};

// Runs one row as a rule.
void pruefeAusgeschuettetenBetrag(morvelrules_48_0::MainValidatorController& ctrl, const std::vector<long>& indexes,
                                  const AusgeschuetteterBetrag& zeile);

}  // namespace tazu_invstg51feststellung_4::anlegerdaten

#endif
