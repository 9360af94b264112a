/*
 * Folds the dates of an aggregate into one result, fed by add and addMissing and read through
 * result. The latest and earliest variants share the accumulator and flag of DateCombiner and
 * supply just the combine step. The first-value variant keeps its own state and stops listening
 * once it holds a date.
 */
#ifndef MORVELRULES_CORE_DATECOMBINER_H
#define MORVELRULES_CORE_DATECOMBINER_H

#include <boost/date_time/posix_time/ptime.hpp>

#include "ruleruntime/core/Combiner.h"
#include "ruleruntime/core/IXODate.h"

namespace morvelrules_48_0 {

// Latest or earliest date of an aggregate; a missing value or a filter
// flags the result empty.
class DateCombiner : public Combiner<IXODate, IXODate> {
public:
    // Declared here and defined below, because each derives from DateCombiner, which must be
    // complete first.
    class MaxValueCombiner;
    class MinValueCombiner;

    IXODate undefinedResult() const override { return IXODate::undefinedDate(); }
    IXODate result(bool withFilter) const override {
        // The flagged result still carries the accumulated date and its undefined mark; just the
        // empty flag is forced on.
        if (withFilter || missingSeen) return IXODate(accumulator.getValue(), true, accumulator.isUndefined());
        return accumulator;
    }
    void add(const IXODate& value, const IFormatDefinition*, bool) override { accumulator = combine(accumulator, value); }
    void addMissing(const IFormatDefinition*) override { missingSeen = true; }

protected:
    virtual IXODate combine(const IXODate& accumulator, const IXODate& value) const = 0;

    IXODate accumulator = IXODate::noDate();
    bool missingSeen = false;
};

class DateCombiner::MaxValueCombiner : public DateCombiner {
protected:
    IXODate combine(const IXODate& acc, const IXODate& v) const override { return acc.max(v); }
};

class DateCombiner::MinValueCombiner : public DateCombiner {
protected:
    IXODate combine(const IXODate& acc, const IXODate& v) const override { return acc.min(v); }
};

// The first date that holds a value.
class FirstValueCombinerDate : public Combiner<IXODate, IXODate> {
public:
    IXODate undefinedResult() const override { return IXODate::undefinedDate(); }
    IXODate result(bool withFilter) const override {
        // An undefined date seen before the first value outranks that value and the flags.
        if (sawUndefined) return IXODate::undefinedDate();
        // A missing entry counts just while no value was found, but an empty date ahead of the
        // value still marks the result empty.
        return IXODate(value, sawEmpty || withFilter || (value.is_not_a_date_time() && missingSeen), false);
    }
    void add(const IXODate& v, const IFormatDefinition*, bool) override {
        // Once a value is held, later dates change neither it nor the flags.
        if (!value.is_not_a_date_time()) return;
        if (v.isEmpty()) sawEmpty = true;
        if (v.isUndefined()) sawUndefined = true;
        if (v.hasValue()) value = v.getValue();
    }
    void addMissing(const IFormatDefinition*) override { missingSeen = true; }

private:
    boost::posix_time::ptime value{boost::posix_time::not_a_date_time};
    bool sawEmpty = false;
    bool sawUndefined = false;
    bool missingSeen = false;
};

}  // namespace morvelrules_48_0

#endif
