/*
 * Answers the row filter by reading the end value at the state asked and comparing it with the
 * zero built in the constructor.
 */
#include "rules/gemeinsam/NegativerEndbestand.h"

#include "ruleruntime/core/ValidationResultType.h"

namespace tazu_invstg51feststellung_4::gemeinsam {

using namespace morvelrules_48_0;

bool NegativerEndbestand::evaluate(const IterationState& state) const
{
    return ctrl.compareNumbers(Less, ctrl.getNumber(state, endbestand), null) != ResultFalse;
}

}  // namespace tazu_invstg51feststellung_4::gemeinsam
