#ifndef MORVELRULES_CORE_NUMBEROFDIFFERENTVALUESCOMBINER_H
#define MORVELRULES_CORE_NUMBEROFDIFFERENTVALUESCOMBINER_H

#include <set>

#include "ruleruntime/core/Combiner.h"
#include "ruleruntime/core/IXORationalNumber.h"

namespace morvelrules_48_0 {

// Counts the distinct values that hold a value (numbers by value, texts by
// text, dates by date-time).
template <typename T>
class NumberOfDifferentValuesCombiner : public Combiner<T, IXORationalNumber> {
public:
    IXORationalNumber undefinedResult() const override { return IXORationalNumber::undefinedNumber(); }
    IXORationalNumber result(bool withFilter) const override {
        bool undefined = false;
        bool open = false;
        for (const T& v : values) {
            undefined = undefined || v.isUndefined();
            open = open || v.isEmpty();
        }
        return IXORationalNumber(static_cast<int>(values.size()), undefined, withFilter || missingSeen || open,
                                 withFilter || open, false);
    }
    void add(const T& v, const IFormatDefinition*, bool) override {
        if (v.hasValue()) {
            values.insert(v);
        } else {
            missingSeen = true;
        }
    }
    void addMissing(const IFormatDefinition*) override { missingSeen = true; }

private:
    std::set<T> values;
    bool missingSeen = false;
};

}  // namespace morvelrules_48_0

#endif
