#ifndef MORVELRULES_CORE_FILTERPREDICATE_H
#define MORVELRULES_CORE_FILTERPREDICATE_H

#include <cstddef>
#include <vector>

namespace morvelrules_48_0 {

class FilterPredicate;
class IterationSpace;
class IterationState;

// The candidates of a filtered space that a filter has chosen in advance,
// in the order the space walks them: the entries [begin, end) of a list the
// filter keeps. Final: each of them passes and needs no evaluation;
// otherwise each is still handed to check, or to the filter's evaluate when
// check is null.
struct FilterPreselection {
    const std::vector<IterationState>* candidates = nullptr;
    bool final = false;
    std::size_t begin = 0;
    std::size_t end = static_cast<std::size_t>(-1);
    const FilterPredicate* check = nullptr;
};

// Row filter of a reference: answers whether the candidate row passes. The
// state's outer state is the position of the rule that owns the filter.
// Generated rules derive their local FP_filterCond<k> classes from it.
class FilterPredicate {
public:
    virtual ~FilterPredicate() = default;
    virtual bool evaluate(const IterationState& state) const = 0;
    // The candidates of the space (whose outer state is the owning rule's
    // position) that can pass, or none chosen: every candidate of the space
    // is evaluated. A filter may choose only where the answer is exactly
    // the walk's over every candidate.
    virtual FilterPreselection preselect(const IterationSpace& space) const { return {}; }

protected:
    FilterPredicate() = default;
    FilterPredicate(const FilterPredicate&) = default;
    FilterPredicate& operator=(const FilterPredicate&) = default;
};

}  // namespace morvelrules_48_0

#endif
