#ifndef TAZU_INVSTG51FESTSTELLUNG_4_RULES_BESTEUERUNGSGRUNDLAGEN_FELDBERECHNUNGEN_H
#define TAZU_INVSTG51FESTSTELLUNG_4_RULES_BESTEUERUNGSGRUNDLAGEN_FELDBERECHNUNGEN_H

#include <initializer_list>
#include <vector>

#include "ruleruntime/core/MainValidatorController.h"

// The tax-basis fields of an Anlage ATV computed from other fields of the
// same annex, as rows: a total and the amounts taken off it, or a sum of
// fields, each with the rules that the field must or must not be given.
// The rows are static data of their source files; the references are
// built per call.
namespace tazu_invstg51feststellung_4::besteuerungsgrundlagen {

// Where the field and the condition field are given, the field must equal
// the total less each deduction, taken off in the order listed. Mostly the
// condition field is the total itself.
struct Differenz {
    const char* pfad;
    const char* feld;
    const char* id;
    const char* bedingung;
    const char* gesamt;
    std::initializer_list<const char*> abzuege;
};

// Where the field and some summand are given, the field must equal the
// sum of the summands.
struct Summenfeld {
    const char* pfad;
    const char* feld;
    const char* id;
    std::initializer_list<const char*> summanden;
};

// The field must be given where its sources are (pflicht) and must not be
// where they are not (verbot; verbotQuelleZuerst asks for the sources
// before the field). With one source "given" means that source is given;
// with several, that any of them is.
struct Begleitfeld {
    enum Art { pflicht, verbot, verbotQuelleZuerst };
    Art art;
    const char* pfad;
    const char* feld;
    const char* id;
    std::initializer_list<const char*> quellen;
};

void pruefe(morvelrules_48_0::MainValidatorController& ctrl, const std::vector<long>& indexes, const Differenz& regel);
void pruefe(morvelrules_48_0::MainValidatorController& ctrl, const std::vector<long>& indexes, const Summenfeld& regel);
void pruefe(morvelrules_48_0::MainValidatorController& ctrl, const std::vector<long>& indexes,
            const Begleitfeld& regel);

}  // namespace tazu_invstg51feststellung_4::besteuerungsgrundlagen

#endif
