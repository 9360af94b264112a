#ifndef TAZU_INVSTG51FESTSTELLUNG_4_ERTRAEGE_SALDO_H
#define TAZU_INVSTG51FESTSTELLUNG_4_ERTRAEGE_SALDO_H

#include "ruleruntime/core/FieldReference.h"
#include "ruleruntime/core/IXORationalNumber.h"
#include "ruleruntime/core/IterationState.h"
#include "ruleruntime/core/RuntimeController.h"

namespace tazu_invstg51feststellung_4::ertraege_anhaenge {

// A balance of amounts at one position, read and combined strictly from
// left to right: the first operand's value, then each further one added or
// subtracted in the order written. Every field is read with getNumber, so
// an empty amount enters as 0 and carries its may-be marks into the result;
// an undefined or invalid operand makes the balance undefined or invalid.
//
//   Saldo(ctrl, s, lfdEK).plus(vortrag).minus(voranAusgeschuettet).wert()
class Saldo {
public:
    Saldo(const morvelrules_48_0::RuntimeController& ctrl, const morvelrules_48_0::IterationState& state,
          const morvelrules_48_0::FieldReference& erstes)
        : ctrl(ctrl), state(state), summe(ctrl.getNumber(state, erstes))
    {
    }
    Saldo(const morvelrules_48_0::RuntimeController& ctrl, const morvelrules_48_0::IterationState& state,
          const morvelrules_48_0::IXORationalNumber& erstes)
        : ctrl(ctrl), state(state), summe(erstes)
    {
    }

    Saldo& plus(const morvelrules_48_0::FieldReference& feld)
    {
        summe = summe.add(ctrl.getNumber(state, feld));
        return *this;
    }
    Saldo& minus(const morvelrules_48_0::FieldReference& feld)
    {
        summe = summe.subtract(ctrl.getNumber(state, feld));
        return *this;
    }
    Saldo& plus(const morvelrules_48_0::IXORationalNumber& zahl)
    {
        summe = summe.add(zahl);
        return *this;
    }
    Saldo& minus(const morvelrules_48_0::IXORationalNumber& zahl)
    {
        summe = summe.subtract(zahl);
        return *this;
    }

    const morvelrules_48_0::IXORationalNumber& wert() const { return summe; }

private:
    const morvelrules_48_0::RuntimeController& ctrl;
    const morvelrules_48_0::IterationState& state;
    morvelrules_48_0::IXORationalNumber summe;
};

}  // namespace tazu_invstg51feststellung_4::ertraege_anhaenge

#endif
