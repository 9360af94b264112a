#ifndef TAZU_INVSTG51FESTSTELLUNG_4_RULES_ERTRAEGE_ANHAENGE_TEILSUMME_H
#define TAZU_INVSTG51FESTSTELLUNG_4_RULES_ERTRAEGE_ANHAENGE_TEILSUMME_H

#include <vector>

#include "ruleruntime/core/MainValidatorController.h"

// Two amounts of an Anlage WAGE entry that are parts of a third one (the
// parts without the treaty gain and without the partial-exemption gain of
// the foreign income or tax): together they must equal it, or must not
// exceed it. Each rule is one row; the table stands in the source of the
// rules.
namespace tazu_invstg51feststellung_4::ertraege_anhaenge {

struct Teilsumme {
    const char* pfad;
    bool gleich;        // the parts must equal the whole where all three are given, else not exceed it
    const char* teil1;  // also the reported field
    const char* teil2;
    const char* gesamt;
    const char* id;
    const char* text;
};

// Runs one row as a rule on each existing entry.
void pruefeTeilsumme(morvelrules_48_0::MainValidatorController& ctrl, const std::vector<long>& indexes,
                     const Teilsumme& zeile);

}  // namespace tazu_invstg51feststellung_4::ertraege_anhaenge

#endif
