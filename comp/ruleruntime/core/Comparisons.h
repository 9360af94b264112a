#ifndef MORVELRULES_CORE_COMPARISONS_H
#define MORVELRULES_CORE_COMPARISONS_H

#include <string>

#include <boost/date_time/posix_time/ptime.hpp>

#include "ruleruntime/core/IXODate.h"
#include "ruleruntime/core/IXORationalNumber.h"
#include "ruleruntime/core/IXOString.h"
#include "ruleruntime/core/ValidationResultType.h"

namespace morvelrules_48_0 {

// The comparison cores. Unknown operator codes are faults of the code
// generator and throw std::runtime_error ("Fehlerhafte Codeerzeugung: ...").
ValidationResultType compareNumberValues(int op, const IXORationalNumber& a, const IXORationalNumber& b);
bool compareDateValues(int op, const boost::posix_time::ptime& a, const boost::posix_time::ptime& b);
// Texts compare only by == and !=, decided in place at every call; an
// empty text makes any comparison false, and every other operator raises.
[[noreturn]] void raiseStringOperator(int op);
inline bool compareStringValues(int op, const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    if (op == Equal) return a == b;
    if (op == NotEqual) return a != b;
    raiseStringOperator(op);
}
ValidationResultType inequalityResult(const IXORationalNumber& a, const IXORationalNumber& b);

// The date verdict: false relation or undefined operand: ResultFalse; an
// empty operand: ResultUnknown.
ValidationResultType dateVerdict(int op, const IXODate& a, const IXODate& b);

// Kleene disjunction and conjunction; only q is examined.
ValidationResultType resultOr(ValidationResultType p, ValidationResultType q);
ValidationResultType resultAnd(ValidationResultType p, ValidationResultType q);

}  // namespace morvelrules_48_0

#endif
