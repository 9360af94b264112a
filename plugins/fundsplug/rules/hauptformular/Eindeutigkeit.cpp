/*
 * Reports repeated values of a repeated group, with one cache that lives for a single call and is
 * shared by two callbacks. The hook empties it when a new group begins, and the condition passed
 * to reportWhere consults it. The hook must therefore be set before the walk starts.
 */
#include "rules/hauptformular/Eindeutigkeit.h"

#include <vector>

#include "ruleruntime/core/RepetitionNotUniqueErrorCache.h"
#include "ruleruntime/core/IndexHilfen.h"

namespace tazu_invstg51feststellung_4::hauptformular {

using namespace morvelrules_48_0;

void meldeWiederholteWerte(RuleFrame& frame, const ReferenceList* gruppe, bool feldGegeben, const ReferenceList& feld,
                           long ebene, const std::string& trefferFeld, const std::string& id, const std::string& text) {
    MainValidatorController& ctrl = frame.controller();
    const std::vector<long> schluesselEbenen{ebene};
    const int festeEbene = frame.getSpace().getWildcardLayer();
    RepetitionNotUniqueErrorCache duplikate;
    frame.setBeforeChain([&](const IterationState& s) {
        if (equalIndicesFrom(s.getIndexes(), frame.getSpace().getLower(), static_cast<std::size_t>(ebene)))
            duplikate.clear();
    });
    frame.reportWhere(trefferFeld, id, text, [&](const IterationState& s) {
        // A null gruppe means no group condition. A repetition turned away here or on the next
        // line never reaches the uniqueness query.
        if (gruppe != nullptr && !holds(ctrl.allGiven2(s, *gruppe))) return false;
        if (feldGegeben && !holds(ctrl.anyGiven(s, feld))) return false;
        return holds(ctrl.isRepetitionNotUnique(s, feld, schluesselEbenen, duplikate, festeEbene));
    });
    // The hook refers to the local cache, so it must not outlive this call.
    frame.setBeforeChain(nullptr);
}

}  // namespace tazu_invstg51feststellung_4::hauptformular
