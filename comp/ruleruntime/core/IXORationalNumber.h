/*
 * Couples an exact rational value with four independent marks: undefined, open upwards, open
 * downwards and empty. Arithmetic returns new objects and leaves its operands unchanged, so
 * numbers can be shared and passed by reference. Invalidity is not a mark but a property of the
 * rational value itself. The comparison operators look at the value alone, so code that must
 * respect openness has to ask the marks separately.
 */
#ifndef MORVELRULES_CORE_IXORATIONALNUMBER_H
#define MORVELRULES_CORE_IXORATIONALNUMBER_H

#include <cstdint>
#include <string>

#include "ruleruntime/core/IXOValue.h"
#include "ruleruntime/core/RationalNumber.h"

namespace morvelrules_48_0 {

class IFormatDefinition;
class IXOString;

// An exact number with the marks a rule needs to judge it: undefined, and
// for values that stand in for something missing, whether the true value
// may be greater or less. Allocation-free.
class IXORationalNumber : public IXOValue {
public:
    IXORationalNumber() = default;
    explicit IXORationalNumber(const std::string& text) : value(text) {}
    // The text must not be null, because a std::string is built from it.
    explicit IXORationalNumber(const char* text) : value(std::string(text)) {}
    // A field text read with the field's format: empty and undefined texts
    // become 0 with marks.
    IXORationalNumber(const IXOString& text, const IFormatDefinition* format);
    IXORationalNumber(const RationalNumber& value, bool undefined, bool mayBeGreater, bool mayBeLess,
                      bool empty)
        : value(value), undefined(undefined), greater(mayBeGreater), less(mayBeLess), empty(empty) {}
    // Lets a literal such as 0 be passed directly, as the shared constants do.
    IXORationalNumber(int value, bool undefined, bool mayBeGreater, bool mayBeLess, bool empty)
        : value(value), undefined(undefined), greater(mayBeGreater), less(mayBeLess), empty(empty) {}
    IXORationalNumber(const IXORationalNumber&) = default;
    IXORationalNumber& operator=(const IXORationalNumber&) = default;
    ~IXORationalNumber() override = default;

    const RationalNumber& getValue() const { return value; }
    bool isInvalid() const { return value.isInvalid(); }
    bool isUndefined() const override { return undefined; }
    // Tells whether the number is open in some direction, which is not the empty mark. An empty
    // field plus 5 gives 5 with isEmpty() true, because the openness is inherited, and hasValue()
    // also true, because one operand was filled.
    bool isEmpty() const override { return greater || less; }
    bool hasValue() const override { return !empty; }
    // Set when the number came from an empty text, or from operands that were all empty.
    bool isEmptyMark() const { return empty; }
    bool mayBeGreater() const { return greater; }
    bool mayBeLess() const { return less; }
    // No mark at all: neither undefined nor open in either direction.
    bool isPlain() const { return !undefined && !greater && !less; }
    // Judges the stored value; a 0 that may be less is not negative here, and the product rules
    // depend on that.
    bool isNegative() const { return value < RationalNumber(0); }
    bool isPositive() const { return value > RationalNumber(0); }
    std::int64_t toLong() const { return value.toLong(); }

    IXORationalNumber add(const IXORationalNumber& y) const;
    IXORationalNumber subtract(const IXORationalNumber& y) const;
    IXORationalNumber multiply(const IXORationalNumber& y) const;
    IXORationalNumber divide(const IXORationalNumber& y) const;
    IXORationalNumber abs() const;
    IXORationalNumber max(const IXORationalNumber& y) const;
    IXORationalNumber min(const IXORationalNumber& y) const;
    IXORationalNumber round(int kommastellen) const;
    IXORationalNumber roundCeiling(int kommastellen) const;
    IXORationalNumber roundFloor(int kommastellen) const;

    // The shared constants are built at first use and live until the program ends, so the
    // references may be kept.
    static const IXORationalNumber& zero();
    static const IXORationalNumber& openEmpty();
    static const IXORationalNumber& undefinedNumber();
    static const IXORationalNumber& invalidNumber();

private:
    // Common path of the three rounding methods, which differ in the mode: 0 for round, 1 for
    // ceiling, 2 for floor.
    IXORationalNumber rounded(int kommastellen, int mode) const;

    RationalNumber value;
    // The marks start out false, so a number built from plain text is closed and defined.
    bool undefined = false;
    bool greater = false;
    bool less = false;
    bool empty = false;
};

// Relations on the values alone; marks play no part.
inline bool operator==(const IXORationalNumber& a, const IXORationalNumber& b) {
    // zero() == openEmpty() holds, although one is exact and the other open both ways.
    return a.getValue() == b.getValue();
}
inline bool operator!=(const IXORationalNumber& a, const IXORationalNumber& b) {
    return a.getValue() != b.getValue();
}
inline bool operator<(const IXORationalNumber& a, const IXORationalNumber& b) {
    // Two numbers that differ just in their marks are equivalent under this order, so a sorted set
    // would keep one of them; IXODate's order does separate by marks.
    return a.getValue() < b.getValue();
}
inline bool operator>(const IXORationalNumber& a, const IXORationalNumber& b) {
    return a.getValue() > b.getValue();
}
inline bool operator<=(const IXORationalNumber& a, const IXORationalNumber& b) {
    return a.getValue() <= b.getValue();
}
inline bool operator>=(const IXORationalNumber& a, const IXORationalNumber& b) {
    return a.getValue() >= b.getValue();
}

}  // namespace morvelrules_48_0

#endif
