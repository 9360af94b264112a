#ifndef TAZU_INVSTG51FESTSTELLUNG_4_RULES_ANLEGERDATEN_EINMALIGEVERWENDUNG_H
#define TAZU_INVSTG51FESTSTELLUNG_4_RULES_ANLEGERDATEN_EINMALIGEVERWENDUNG_H

#include <vector>

#include "ruleruntime/core/MainValidatorController.h"

// An income use that at most one Anlage ATV of an investor may state (the
// final distribution, the retention, the partial distribution). Each rule
// is one row; the table stands in the source of the rules.
namespace tazu_invstg51feststellung_4::anlegerdaten {

struct EinmaligeVerwendung {
    const char* pfad;
    const char* verwendung;  // the value of Ertragsverwendung, the reported field
    const char* id;
    const char* text;
};

// Runs one row as a rule on each investor.
void pruefeEinmaligeVerwendung(morvelrules_48_0::MainValidatorController& ctrl, const std::vector<long>& indexes,
                               const EinmaligeVerwendung& zeile);

}  // namespace tazu_invstg51feststellung_4::anlegerdaten

#endif
