#ifndef MORVELRULES_CORE_IXODATE_H
#define MORVELRULES_CORE_IXODATE_H

#include <boost/date_time/posix_time/ptime.hpp>

#include "ruleruntime/core/IXOValue.h"

namespace morvelrules_48_0 {

// A date-time with the marks empty and undefined; not-a-date-time means
// no date.
class IXODate : public IXOValue {
public:
    IXODate() = default;
    IXODate(const boost::posix_time::ptime& value, bool empty, bool undefined)
        : value(value), empty(empty), undefined(undefined) {}
    IXODate(const IXODate&) = default;
    IXODate& operator=(const IXODate&) = default;
    ~IXODate() override = default;

    const boost::posix_time::ptime& getValue() const { return value; }
    bool isUndefined() const override { return undefined; }
    bool isEmpty() const override { return empty; }
    bool hasValue() const override { return !value.is_not_a_date_time(); }
    bool equals(const IXODate& other) const;

    IXODate max(const IXODate& other) const;
    IXODate min(const IXODate& other) const;

    static const IXODate& undefinedDate();
    static const IXODate& emptyDate();
    static const IXODate& noDate();

private:
    boost::posix_time::ptime value{boost::posix_time::not_a_date_time};
    bool empty = false;
    bool undefined = false;
};

// Order of value sets of dates: by value (no date after every date), then
// empty, then undefined.
bool operator<(const IXODate& a, const IXODate& b);

// The order of two date-times as the rules see it: not-a-date-time sorts
// after every date and equals only itself.
bool dateTimeLess(const boost::posix_time::ptime& a, const boost::posix_time::ptime& b);

}  // namespace morvelrules_48_0

#endif
