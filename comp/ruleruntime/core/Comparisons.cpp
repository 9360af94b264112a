/*
 * Decides comparisons of numbers, dates and texts for an operator code and joins verdicts. A
 * relation that does not hold gives false at once. One that holds becomes ResultUnknown in the
 * number and date verdicts where an open operand could still overturn it, which holdsUnless
 * expresses. An operator code that reaches the end of a switch raises.
 */
#include "ruleruntime/core/Comparisons.h"

#include <stdexcept>

namespace morvelrules_48_0 {

namespace {

std::string unknownOperator(int op) {
    return "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <" + std::to_string(op) + ">";
}

// Call it only once the relation holds for the values at hand; it never gives ResultFalse.
ValidationResultType holdsUnless(bool open) { return open ? ResultUnknown : ResultTrue; }

}  // namespace

// Only a change that brings the values together matters: for 3 and 5 the verdict is open if a may
// be greater or b less. The values should differ, as equal ones take the second branch.
ValidationResultType inequalityResult(const IXORationalNumber& a, const IXORationalNumber& b) {
    if (a < b) return holdsUnless(a.mayBeGreater() || b.mayBeLess());
    return holdsUnless(a.mayBeLess() || b.mayBeGreater());
}

ValidationResultType compareNumberValues(int op, const IXORationalNumber& a, const IXORationalNumber& b) {
    // Comes before the operator is looked at, so even NotEqual is false here and an unknown code
    // does not raise.
    if (a.isInvalid() || b.isInvalid() || a.isUndefined() || b.isUndefined()) return ResultFalse;
    switch (op) {
        case Greater:
            // The test is one-sided: 3 > 5 is ResultFalse even if a may still be greater.
            if (!(a > b)) return ResultFalse;
            return holdsUnless(a.mayBeLess() || b.mayBeGreater());
        case GreaterEqual:
            if (!(a >= b)) return ResultFalse;
            return holdsUnless(a.mayBeLess() || b.mayBeGreater());
        case Less:
            if (!(a < b)) return ResultFalse;
            return holdsUnless(a.mayBeGreater() || b.mayBeLess());
        case LessEqual:
            if (!(a <= b)) return ResultFalse;
            return holdsUnless(a.mayBeGreater() || b.mayBeLess());
        case Equal:
            if (!(a == b)) return ResultFalse;
            return holdsUnless(a.mayBeGreater() || a.mayBeLess() || b.mayBeGreater() || b.mayBeLess());
        case NotEqual:
            if (!(a != b)) return ResultFalse;
            return inequalityResult(a, b);
        case DiffersBy10:
        case DiffersBy5:
        case DiffersBy2:
        case DiffersBy1: {
            const int limit = op == DiffersBy10 ? 10 : op == DiffersBy5 ? 5 : op == DiffersBy2 ? 2 : 1;
            const IXORationalNumber d = a.subtract(b).abs();
            // The limit itself is still within tolerance: for DiffersBy2, 10 and 12 give
            // ResultFalse, while 10 and 13 go on to inequalityResult.
            if (!(d.getValue() > RationalNumber(limit))) return ResultFalse;
            return inequalityResult(a, b);
        }
        default:
            throw std::runtime_error(unknownOperator(op));
    }
}

bool compareDateValues(int op, const boost::posix_time::ptime& a, const boost::posix_time::ptime& b) {
    // Special values, such as not_a_date_time, fail every relation, NotEqual included. The negated
    // forms below rely on this.
    if (a.is_special() || b.is_special()) return false;
    switch (op) {
        case Greater: return b < a;
        case NotEqual: return a != b;
        case Less: return a < b;
        case Equal: return a == b;
        case GreaterEqual: return !(a < b);
        case LessEqual: return !(b < a);
        // The tolerance operators have no meaning for dates and end here too.
        default: throw std::runtime_error(unknownOperator(op) + "\n");
    }
}

// Every branch throws, as [[noreturn]] demands; Equal and NotEqual would land in the default, so
// callers decide them first.
void raiseStringOperator(int op) {
    switch (op) {
        case Greater:
        case Less:
        case GreaterEqual:
        case LessEqual:
            throw std::runtime_error(
                "Fehlerhafte Codeerzeugung: Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.");
        case DiffersBy10:
        case DiffersBy5:
        case DiffersBy2:
        case DiffersBy1:
            throw std::runtime_error("Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Stringparametern");
        default:
            throw std::runtime_error(unknownOperator(op) + "\n");
    }
}

ValidationResultType dateVerdict(int op, const IXODate& a, const IXODate& b) {
    // The comparison runs first, so an unknown operator raises even for an undefined operand,
    // unless a value is special.
    if (!compareDateValues(op, a.getValue(), b.getValue()) || a.isUndefined() || b.isUndefined()) {
        return ResultFalse;
    }
    return holdsUnless(a.isEmpty() || b.isEmpty());
}

ValidationResultType resultOr(ValidationResultType p, ValidationResultType q) {
    switch (q) {
        case ResultTrue: return ResultTrue;
        // False or unknown stays unknown, since q may still turn out true.
        case ResultUnknown: return p == ResultTrue ? ResultTrue : ResultUnknown;
        case ResultFalse: return p;
        default: throw std::runtime_error("Invalid validation result type.");
    }
}

ValidationResultType resultAnd(ValidationResultType p, ValidationResultType q) {
    switch (q) {
        case ResultTrue: return p;
        // True and unknown stays unknown, since q may still turn out false.
        case ResultUnknown: return p == ResultFalse ? ResultFalse : ResultUnknown;
        case ResultFalse: return ResultFalse;
        default: throw std::runtime_error("Invalid validation result type.");
    }
}

}  // namespace morvelrules_48_0
