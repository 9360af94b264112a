#ifndef TAZU_INVSTG51FESTSTELLUNG_4_GEMEINSAM_PLANINDIZES_H
#define TAZU_INVSTG51FESTSTELLUNG_4_GEMEINSAM_PLANINDIZES_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ruleruntime/core/FieldReference.h"
#include "ruleruntime/core/IterationState.h"
#include "ruleruntime/core/RtInternalIdentifier.h"

namespace tazu_invstg51feststellung_4::gemeinsam {

// What the identifier of a reference whose index plan is direct takes from
// a state, as the runtime fills it in: the state's Usb number where the
// plan takes it, then the state's index of each layer the plan reads (-5
// where the state has none), the layer ohneSchicht left out. False for a
// plan that is not direct (or fixes a semantic index, has an index
// template or reads the outer state), and where a semantic marker stands
// among the values taken: the identifier then takes the state's key too.
inline bool planIndizes(const morvelrules_48_0::FieldReference& feld, const morvelrules_48_0::IterationState& pos,
                        std::vector<int>& out, int ohneSchicht = -1) {
    const morvelrules_48_0::FieldReference::IndexPlan& plan = feld.getIndexPlan();
    if (!plan.direct || plan.fixedSemantic || feld.getIndexTemplate() != nullptr || feld.getUseOuterState()) {
        return false;
    }
    const std::vector<int>& at = pos.getIndexes();
    const auto vom = [&](std::size_t i) { return i < at.size() ? at[i] : morvelrules_48_0::IndexNotFound; };
    out.clear();
    if (plan.usbFromState) out.push_back(vom(0));
    for (std::uint32_t rest = plan.stateLayers; rest != 0; rest &= rest - 1) {
        const std::size_t schicht = static_cast<std::size_t>(__builtin_ctz(rest)) + 1;
        if (static_cast<int>(schicht) != ohneSchicht) out.push_back(vom(schicht));
    }
    return std::find(out.begin(), out.end(), morvelrules_48_0::IndexSemantic) == out.end();
}

}  // namespace tazu_invstg51feststellung_4::gemeinsam

#endif
