#pragma once

#include <cstddef>
#include <set>
#include <utility>
#include <vector>

namespace tazu::print2::engine {

// The repetitions a print run is inside: layer -> index, outermost first.
// A value stands in them when its index at every such layer is the one
// given (so a layer named twice with two indexes holds no value).
using IndexFilter = std::vector<std::pair<std::size_t, int>>;

// The values of one path of a print run: their positions among the run's
// values in the data's order, and the same sorted by their indexes, so
// that the values of one repetition are found by narrowing the indexes
// layer by layer instead of testing every value of the path. The index
// lists are borrowed from the view's identifiers and must outlive this.
// Not safe for concurrent use.
class PathValues {
public:
    // The next value of the path in the data's order.
    void add(std::size_t position, const std::vector<int>& indexes);
    // Puts the values in the order of their indexes; once, after the last
    // add() and before any look-up.
    void seal();

    // Every position, in the data's order.
    const std::vector<std::size_t>& positions() const { return positions_; }
    // Appends the positions of the values that stand in the filter's
    // repetitions, in the data's order.
    void select(const IndexFilter& filter, std::vector<std::size_t>& out) const;
    bool any(const IndexFilter& filter) const;
    // Adds the index at `layer` of every value in the filter's repetitions
    // that has one.
    void indexesAt(const IndexFilter& filter, std::size_t layer, std::set<int>& out) const;

private:
    struct Entry {
        const std::vector<int>* indexes;
        std::size_t position;
    };
    using Iterator = std::vector<Entry>::const_iterator;

    // Calls visit(first, last) for each run of entries that share their
    // indexes up to `depth` and stand in the filter's repetitions, in the
    // order of the indexes, until visit answers false; answers false then.
    template <class Visit>
    bool narrow(Iterator first, Iterator last, std::size_t layer, std::size_t depth, const IndexFilter& filter,
                Visit& visit) const;

    std::vector<std::size_t> positions_;
    std::vector<Entry> sorted_;
    // Whether the index order is the data's order, as a payload gives it.
    bool inDataOrder_ = true;
};

}  // namespace tazu::print2::engine
