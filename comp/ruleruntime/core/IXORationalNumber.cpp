/*
 * Calculates with exact numbers while tracking in which direction the true result may differ from
 * the computed one. Each operation first turns an invalid operand into the invalid number, then
 * computes the value, and derives the greater and less marks from the operands' marks and signs.
 * Undefined passes from either operand to the result, while the empty mark of a two-operand result
 * needs both operands empty.
 */
#include "ruleruntime/core/IXORationalNumber.h"

#include "ruleruntime/core/FormatBridge.h"
#include "ruleruntime/core/IXOString.h"

namespace morvelrules_48_0 {

namespace {

// A factor's openness passes through the other factor's sign: 3 times a 0 that may be greater may
// be greater, while -2 times it may be less. An exact 0 closes the product, since neither sign
// test holds for it.
bool productMayBeGreater(const IXORationalNumber& p, const IXORationalNumber& q) {
    return (p.mayBeGreater() && q.mayBeGreater()) || (p.mayBeLess() && q.mayBeLess()) ||
           (q.isPositive() && p.mayBeGreater()) || (q.isNegative() && p.mayBeLess()) ||
           (p.isPositive() && q.mayBeGreater()) || (p.isNegative() && q.mayBeLess());
}

bool productMayBeLess(const IXORationalNumber& p, const IXORationalNumber& q) {
    return (p.mayBeGreater() && q.mayBeLess()) || (p.mayBeLess() && q.mayBeGreater()) ||
           (q.isPositive() && p.mayBeLess()) || (q.isNegative() && p.mayBeGreater()) ||
           (p.isPositive() && q.mayBeLess()) || (p.isNegative() && q.mayBeGreater());
}

}  // namespace

IXORationalNumber::IXORationalNumber(const IXOString& text, const IFormatDefinition* format) {
    if (text.isUndefined() || text.isEmpty()) {
        undefined = text.isUndefined();
        // An empty field under a number format without minus sign becomes 0 that may be greater
        // but not less; an undefined text that is not marked empty stays closed in both
        // directions.
        greater = text.isEmpty();
        less = text.isEmpty() && emptyNumberMayBeLess(format);
    } else {
        value = RationalNumber(text.getText());
    }
    empty = text.getText().empty();
}

IXORationalNumber IXORationalNumber::add(const IXORationalNumber& y) const {
    if (isInvalid() || y.isInvalid()) return invalidNumber();
    return IXORationalNumber(value + y.value, undefined || y.undefined, greater || y.greater, less || y.less,
                             empty && y.empty);
}

IXORationalNumber IXORationalNumber::subtract(const IXORationalNumber& y) const {
    if (isInvalid() || y.isInvalid()) return invalidNumber();
    // The marks of y change sides: 10 minus a 0 that may be greater gives 10 that may be less.
    return IXORationalNumber(value - y.value, undefined || y.undefined, greater || y.less, less || y.greater,
                             empty && y.empty);
}

IXORationalNumber IXORationalNumber::multiply(const IXORationalNumber& y) const {
    if (isInvalid() || y.isInvalid()) return invalidNumber();
    return IXORationalNumber(value * y.value, undefined || y.undefined, productMayBeGreater(*this, y),
                             productMayBeLess(*this, y), empty && y.empty);
}

IXORationalNumber IXORationalNumber::divide(const IXORationalNumber& y) const {
    if (isInvalid() || y.isInvalid()) return invalidNumber();
    // An empty divisor field was read as 0, so it also ends here, whatever its marks say.
    if (y.value == RationalNumber(0)) return invalidNumber();
    // The reciprocal turns directions round and may jump across zero. A divisor 2 that may be
    // greater gives 1/2 that may be less; a 2 that may be less could be 1 or -1, so 1/2 becomes
    // open both ways.
    const IXORationalNumber r(y.value.reciprocal(), y.undefined, y.less || (y.isNegative() && y.greater),
                              y.greater || (y.isPositive() && y.less), y.empty);
    return IXORationalNumber(value / y.value, undefined || y.undefined, productMayBeGreater(*this, r),
                             productMayBeLess(*this, r), empty && y.empty);
}

IXORationalNumber IXORationalNumber::abs() const {
    if (isInvalid()) return invalidNumber();
    // Openness in either direction can enlarge the magnitude: a 5 that may be less could be -9, or
    // 3, so both marks are set. A 0 cannot get smaller and receives just the greater mark.
    return IXORationalNumber(value.abs(), undefined, greater || less,
                             (isPositive() && less) || (isNegative() && greater), empty);
}

IXORationalNumber IXORationalNumber::max(const IXORationalNumber& y) const {
    if (isInvalid() || y.isInvalid()) return invalidNumber();
    const IXORationalNumber& chosen = (value > y.value) ? *this : y;
    // Either operand may push the maximum up, but a lower true value matters just for the chosen
    // one: the maximum of an exact 10 and a 4 that may be less stays closed downwards. min mirrors
    // this.
    return IXORationalNumber(chosen.value, undefined || y.undefined, greater || y.greater, chosen.less,
                             empty && y.empty);
}

IXORationalNumber IXORationalNumber::min(const IXORationalNumber& y) const {
    if (isInvalid() || y.isInvalid()) return invalidNumber();
    const IXORationalNumber& chosen = (value < y.value) ? *this : y;
    return IXORationalNumber(chosen.value, undefined || y.undefined, chosen.greater, less || y.less,
                             empty && y.empty);
}

IXORationalNumber IXORationalNumber::rounded(int kommastellen, int mode) const {
    // runde throws for negative places even on an invalid value.
    const RationalNumber r = value.runde(kommastellen, mode);
    if (isInvalid()) return invalidNumber();
    // Direction marks are kept, but the result counts as having a value even if the source was
    // empty; abs keeps that mark.
    return IXORationalNumber(r, undefined, greater, less, false);
}

IXORationalNumber IXORationalNumber::round(int kommastellen) const { return rounded(kommastellen, 0); }
IXORationalNumber IXORationalNumber::roundCeiling(int kommastellen) const { return rounded(kommastellen, 1); }
IXORationalNumber IXORationalNumber::roundFloor(int kommastellen) const { return rounded(kommastellen, 2); }

const IXORationalNumber& IXORationalNumber::zero() {
    static const IXORationalNumber v(0, false, false, false, false);
    return v;
}

const IXORationalNumber& IXORationalNumber::openEmpty() {
    static const IXORationalNumber v(0, false, true, true, true);
    return v;
}

const IXORationalNumber& IXORationalNumber::undefinedNumber() {
    static const IXORationalNumber v(0, true, false, false, false);
    return v;
}

const IXORationalNumber& IXORationalNumber::invalidNumber() {
    static const IXORationalNumber v(RationalNumber(0, 0), false, false, false, false);
    return v;
}

}  // namespace morvelrules_48_0
