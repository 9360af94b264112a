#ifndef MORVELRULES_CORE_FILTERPREDICATE_H
#define MORVELRULES_CORE_FILTERPREDICATE_H

namespace morvelrules_48_0 {

class IterationState;

// Row filter of a reference: answers whether the candidate row passes. The
// state's outer state is the position of the rule that owns the filter.
// Generated rules derive their local FP_filterCond<k> classes from it.
class FilterPredicate {
public:
    virtual ~FilterPredicate() = default;
    virtual bool evaluate(const IterationState& state) const = 0;

protected:
    FilterPredicate() = default;
    FilterPredicate(const FilterPredicate&) = default;
    FilterPredicate& operator=(const FilterPredicate&) = default;
};

}  // namespace morvelrules_48_0

#endif
