/*
 * Orders, compares and combines dates that carry the marks empty and undefined. dateTimeLess fixes
 * where a missing date stands, and operator< builds on it, using the marks as tie-breakers in
 * agreement with equals. max and min treat the marks differently from the value: undefined
 * swallows the result, empty is passed on, and a missing date gives way to a present one.
 */
#include "ruleruntime/core/IXODate.h"

namespace morvelrules_48_0 {

bool dateTimeLess(const boost::posix_time::ptime& a, const boost::posix_time::ptime& b) {
    const bool an = a.is_not_a_date_time();
    const bool bn = b.is_not_a_date_time();
    // With a date missing, a is less exactly when a is present and b is not; two missing dates are
    // equal, which keeps the order strict as sorted containers require.
    if (an || bn) return !an && bn;
    return a < b;
}

bool IXODate::equals(const IXODate& other) const {
    const bool sameValue = (value.is_not_a_date_time() && other.value.is_not_a_date_time()) ||
                           (!value.is_not_a_date_time() && !other.value.is_not_a_date_time() &&
                            value == other.value);
    return sameValue && empty == other.empty && undefined == other.undefined;
}

bool operator<(const IXODate& a, const IXODate& b) {
    if (dateTimeLess(a.getValue(), b.getValue())) return true;
    if (dateTimeLess(b.getValue(), a.getValue())) return false;
    // The unmarked side comes first. For the three constants, whose values tie, this gives noDate,
    // undefinedDate, emptyDate.
    if (a.isEmpty() != b.isEmpty()) return !a.isEmpty();
    return !a.isUndefined() && b.isUndefined();
}

IXODate IXODate::max(const IXODate& other) const {
    if (undefined || other.undefined) return undefinedDate();
    // The mark survives even when the other side supplies the date: emptyDate combined with 1
    // March gives 1 March marked empty.
    const bool e = empty || other.empty;
    if (hasValue() && other.hasValue()) return IXODate(value < other.value ? other.value : value, e, false);
    if (hasValue()) return IXODate(value, e, false);
    if (other.hasValue()) return IXODate(other.value, e, false);
    return IXODate(boost::posix_time::not_a_date_time, e, false);
}

IXODate IXODate::min(const IXODate& other) const {
    if (undefined || other.undefined) return undefinedDate();
    const bool e = empty || other.empty;
    // Both values must be present here, since a missing date would otherwise take part in the
    // comparison.
    if (hasValue() && other.hasValue()) return IXODate(other.value < value ? other.value : value, e, false);
    if (hasValue()) return IXODate(value, e, false);
    if (other.hasValue()) return IXODate(other.value, e, false);
    return IXODate(boost::posix_time::not_a_date_time, e, false);
}

const IXODate& IXODate::undefinedDate() {
    static const IXODate v(boost::posix_time::not_a_date_time, false, true);
    return v;
}

const IXODate& IXODate::emptyDate() {
    static const IXODate v(boost::posix_time::not_a_date_time, true, false);
    return v;
}

const IXODate& IXODate::noDate() {
    static const IXODate v(boost::posix_time::not_a_date_time, false, false);
    return v;
}

}  // namespace morvelrules_48_0
