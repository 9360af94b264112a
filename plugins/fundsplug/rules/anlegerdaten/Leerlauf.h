#ifndef TAZU_INVSTG51FESTSTELLUNG_4_RULES_ANLEGERDATEN_LEERLAUF_H
#define TAZU_INVSTG51FESTSTELLUNG_4_RULES_ANLEGERDATEN_LEERLAUF_H

#include "ruleruntime/core/FieldReference.h"
#include "ruleruntime/core/RuntimeController.h"

// Whether a presence test that opens a rule's chain fails at every
// position from what the store holds alone, so that the rule can leave
// out its walk: a walk whose first test fails everywhere reports nothing.
// Only lists of plain field references count (one identifier per position,
// no row filter): reading such a field names its identifier and asks the
// store, which raises nothing, and a field whose path holds no value at all
// is given at no position. Any other list answers false, and the rule walks.
//
// The rules call these after they have made every reference of the call,
// so the references a rule names are made as when it walks.
namespace tazu_invstg51feststellung_4::anlegerdaten {

inline bool nurEinzelfelder(const morvelrules_48_0::RuntimeController& ctrl,
                            const morvelrules_48_0::ReferenceList& felder) {
    if (ctrl.getContext() == nullptr || felder.empty()) return false;
    for (const morvelrules_48_0::FieldReference& f : felder) {
        if (!f.isRelative() || f.isRepeatable() || f.hasFilter()) return false;
    }
    return true;
}

// allGiven(felder) is false everywhere: some field holds no value at all.
inline bool nirgendsAlleGegeben(const morvelrules_48_0::RuntimeController& ctrl,
                                const morvelrules_48_0::ReferenceList& felder) {
    if (!nurEinzelfelder(ctrl, felder)) return false;
    for (const morvelrules_48_0::FieldReference& f : felder) {
        if (!ctrl.holdsAnyValue(f)) return true;
    }
    return false;
}

// The fields of the list whose paths hold some value. anyGiven of them
// answers as anyGiven of the whole list at every position, since a field
// whose path holds no value is given at no index; empty where no field
// can be given. For the amount lists of the rules of these folders, whose
// row filters test the row's texts against literals and so read without
// raising; allAbsent and the other tests need the whole list.
inline morvelrules_48_0::ReferenceList mitWerten(const morvelrules_48_0::RuntimeController& ctrl,
                                                 const morvelrules_48_0::ReferenceList& felder) {
    if (ctrl.getContext() == nullptr) return felder;
    morvelrules_48_0::ReferenceList gehalten;
    for (const morvelrules_48_0::FieldReference& f : felder) {
        if (ctrl.holdsAnyValue(f)) gehalten.push_back(f);
    }
    return gehalten;
}

// anyGiven(felder) is false everywhere: no field holds any value.
inline bool nirgendsEinerGegeben(const morvelrules_48_0::RuntimeController& ctrl,
                                 const morvelrules_48_0::ReferenceList& felder) {
    if (!nurEinzelfelder(ctrl, felder)) return false;
    for (const morvelrules_48_0::FieldReference& f : felder) {
        if (ctrl.holdsAnyValue(f)) return false;
    }
    return true;
}

}  // namespace tazu_invstg51feststellung_4::anlegerdaten

#endif
