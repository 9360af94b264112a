#ifndef TAZU_INVSTG51FESTSTELLUNG_4_RULES_ANLEGERDATEN_AUSLANDSABLEITUNG_H
#define TAZU_INVSTG51FESTSTELLUNG_4_RULES_ANLEGERDATEN_AUSLANDSABLEITUNG_H

#include <vector>

#include "ruleruntime/core/MainValidatorController.h"

// A foreign amount of an Anlage ATV (the foreign income, the deductible
// foreign tax) derived from the income entries: by which of the three gains
// (shares, treaty, partial exemption) were determined for the investor,
// the entries' amounts in full, without those gains and with the partial
// exemption's shares, rounded up to cents. The eight derivations are the
// same for every such amount; each rule is one row naming its amount's
// fields and its derivation, the tables stand in the sources of the rules.
namespace tazu_invstg51feststellung_4::anlegerdaten {

// The fields of one foreign amount.
struct Auslandsfelder {
    const char* ziel;                         // the derived field of the Anlage ATV, also the reported one
    const char* gesamt;                       // the entry's amount
    const char* ohneAbkommensgewinn;          // its part without the treaty gain
    const char* ohneTeilfreistellungsgewinn;  // its part without the partial-exemption gain
};

// Which gains were not determined (both declarations 2); the others were
// (a declaration 1).
enum class Auslandsableitung {
    AlleErmittelt,
    OhneAktiengewinn,
    OhneAbkommensgewinn,
    OhneTeilfreistellungsgewinn,
    OhneAktienUndAbkommensgewinn,
    OhneAktienUndTeilfreistellungsgewinn,
    OhneAbkommensUndTeilfreistellungsgewinn,
    OhneAlle
};

struct AuslandsAbleitung {
    const char* pfad;
    Auslandsableitung ableitung;
    const Auslandsfelder* felder;
    const char* id;
    const char* text;
};

// Runs one row as a rule (a filtered one: nothing in a partial validation).
void pruefeAuslandsAbleitung(morvelrules_48_0::MainValidatorController& ctrl, const std::vector<long>& indexes,
                             const AuslandsAbleitung& zeile);

}  // namespace tazu_invstg51feststellung_4::anlegerdaten

#endif
