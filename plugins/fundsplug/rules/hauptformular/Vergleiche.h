#ifndef TAZU_INVSTG51FESTSTELLUNG_4_HAUPTFORMULAR_VERGLEICHE_H
#define TAZU_INVSTG51FESTSTELLUNG_4_HAUPTFORMULAR_VERGLEICHE_H

#include "ruleruntime/core/IXODate.h"
#include "ruleruntime/core/IXORationalNumber.h"
#include "ruleruntime/core/IXOString.h"
#include "ruleruntime/core/RuntimeController.h"
#include "ruleruntime/core/ValidationResultType.h"

// Comparisons of two computed operands. A rule reads the left operand
// before the right one, so that of two failing reads the left one is the
// error it reports; the operands come as a braced list, whose elements C++
// evaluates in the order written (a plain argument list has no order).
namespace tazu_invstg51feststellung_4 {

template <class Value>
struct Operanden {
    Value links;
    Value rechts;
};

inline morvelrules_48_0::ValidationResultType vergleicheZahlen(const morvelrules_48_0::RuntimeController& ctrl, int op,
                                                               const Operanden<morvelrules_48_0::IXORationalNumber>& o)
{
    return ctrl.compareNumbers(op, o.links, o.rechts);
}

inline morvelrules_48_0::ValidationResultType vergleicheDaten(const morvelrules_48_0::RuntimeController& ctrl, int op,
                                                              const Operanden<morvelrules_48_0::IXODate>& o)
{
    return ctrl.compareDates(op, o.links, o.rechts);
}

inline morvelrules_48_0::ValidationResultType vergleicheTexte(const morvelrules_48_0::RuntimeController& ctrl, int op,
                                                              const Operanden<morvelrules_48_0::IXOString>& o)
{
    return ctrl.compareStrings(op, o.links, o.rechts);
}

}  // namespace tazu_invstg51feststellung_4

#endif
