#ifndef TAZU_INVSTG51FESTSTELLUNG_4_RULES_ANLEGERDATEN_REGELBAUSTEINE_H
#define TAZU_INVSTG51FESTSTELLUNG_4_RULES_ANLEGERDATEN_REGELBAUSTEINE_H

#include "ruleruntime/core/RuleFrame.h"
#include "ruleruntime/core/RuntimeController.h"
#include "ruleruntime/core/ValueLists.h"

// The tests that the rule bodies of this folder write most often, each the
// answer whether it holds. A comparison reads its right operand before its
// left one, as every rule of the set evaluates the operands of a call; a
// value computed by the rule is passed in already computed.
namespace tazu_invstg51feststellung_4::anlegerdaten {

using morvelrules_48_0::FieldReference;
using morvelrules_48_0::IterationState;
using morvelrules_48_0::IXODate;
using morvelrules_48_0::IXORationalNumber;
using morvelrules_48_0::RuntimeController;
using morvelrules_48_0::Vergleichsoperator;

// The field has a text and it equals (does not equal) the literal; an
// empty field fails both.
inline bool textIst(const RuntimeController& ctrl, const IterationState& s, const FieldReference& a,
                    const char* literal)
{
    return morvelrules_48_0::holds(
        ctrl.compareStringLiteral(morvelrules_48_0::Equal, ctrl.getString(s, a), literal));
}

inline bool textIstNicht(const RuntimeController& ctrl, const IterationState& s, const FieldReference& a,
                         const char* literal)
{
    return morvelrules_48_0::holds(
        ctrl.compareStringLiteral(morvelrules_48_0::NotEqual, ctrl.getString(s, a), literal));
}

inline bool datumVergleich(const RuntimeController& ctrl, const IterationState& s, const FieldReference& a,
                           Vergleichsoperator op, const IXODate& rechts)
{
    return morvelrules_48_0::holds(ctrl.compareDates(op, ctrl.getDate(s, a), rechts));
}

inline bool datumVergleich(const RuntimeController& ctrl, const IterationState& s, const FieldReference& a,
                           Vergleichsoperator op, const FieldReference& b)
{
    const IXODate rechts = ctrl.getDate(s, b);
    return datumVergleich(ctrl, s, a, op, rechts);
}

inline bool zahlVergleich(const RuntimeController& ctrl, const IterationState& s, const FieldReference& a,
                          Vergleichsoperator op, const IXORationalNumber& rechts)
{
    return morvelrules_48_0::holds(ctrl.compareNumbers(op, ctrl.getNumber(s, a), rechts));
}

inline bool zahlVergleich(const RuntimeController& ctrl, const IterationState& s, const FieldReference& a,
                          Vergleichsoperator op, const FieldReference& b)
{
    const IXORationalNumber rechts = ctrl.getNumber(s, b);
    return zahlVergleich(ctrl, s, a, op, rechts);
}

}  // namespace tazu_invstg51feststellung_4::anlegerdaten

#endif
