#include "PathValues.h"

#include <algorithm>

namespace tazu::print2::engine {

namespace {

// The index the filter asks for at one layer; two different ones leave no
// value standing.
struct Wanted {
    bool restricted = false;
    bool contradictory = false;
    int index = 0;
};

Wanted wantedAt(const IndexFilter& filter, std::size_t layer) {
    Wanted wanted;
    for (const auto& [at, index] : filter) {
        if (at != layer) {
            continue;
        }
        if (wanted.restricted && wanted.index != index) {
            wanted.contradictory = true;
        }
        wanted.restricted = true;
        wanted.index = index;
    }
    return wanted;
}

// The layers a value needs to be tested against the filter.
std::size_t depthOf(const IndexFilter& filter) {
    std::size_t depth = 0;
    for (const auto& restriction : filter) {
        depth = std::max(depth, restriction.first + 1);
    }
    return depth;
}

}  // namespace

void PathValues::add(std::size_t position, const std::vector<int>& indexes) {
    positions_.push_back(position);
    sorted_.push_back(Entry{&indexes, position});
}

void PathValues::seal() {
    const auto byIndexes = [](const Entry& a, const Entry& b) { return *a.indexes < *b.indexes; };
    // Values of equal indexes keep the data's order between them.
    inDataOrder_ = std::is_sorted(sorted_.begin(), sorted_.end(), byIndexes);
    if (!inDataOrder_) {
        std::stable_sort(sorted_.begin(), sorted_.end(), byIndexes);
    }
}

template <class Visit>
bool PathValues::narrow(Iterator first, Iterator last, std::size_t layer, std::size_t depth, const IndexFilter& filter,
                        Visit& visit) const {
    if (layer == depth) {
        return visit(first, last);
    }
    // The entries share their indexes before this layer; the ones that
    // have none at it sort first.
    first = std::partition_point(first, last, [layer](const Entry& e) { return e.indexes->size() <= layer; });
    const auto before = [layer](const Entry& e, int index) { return (*e.indexes)[layer] < index; };
    const auto after = [layer](int index, const Entry& e) { return index < (*e.indexes)[layer]; };
    const Wanted wanted = wantedAt(filter, layer);
    if (wanted.contradictory) {
        return true;
    }
    if (wanted.restricted) {
        first = std::lower_bound(first, last, wanted.index, before);
        last = std::upper_bound(first, last, wanted.index, after);
        return first == last || narrow(first, last, layer + 1, depth, filter, visit);
    }
    while (first != last) {
        const Iterator next = std::upper_bound(first, last, (*first->indexes)[layer], after);
        if (!narrow(first, next, layer + 1, depth, filter, visit)) {
            return false;
        }
        first = next;
    }
    return true;
}

void PathValues::select(const IndexFilter& filter, std::vector<std::size_t>& out) const {
    if (filter.empty()) {
        out.insert(out.end(), positions_.begin(), positions_.end());
        return;
    }
    const std::size_t from = out.size();
    auto collect = [&out](Iterator first, Iterator last) {
        for (; first != last; ++first) {
            out.push_back(first->position);
        }
        return true;
    };
    narrow(sorted_.begin(), sorted_.end(), 0, depthOf(filter), filter, collect);
    if (!inDataOrder_) {
        std::sort(out.begin() + static_cast<std::ptrdiff_t>(from), out.end());
    }
}

bool PathValues::any(const IndexFilter& filter) const {
    auto none = [](Iterator first, Iterator last) { return first == last; };
    return !narrow(sorted_.begin(), sorted_.end(), 0, depthOf(filter), filter, none);
}

void PathValues::indexesAt(const IndexFilter& filter, std::size_t layer, std::set<int>& out) const {
    // Each run the narrowing yields shares its index at the layer.
    auto note = [&out, layer](Iterator first, Iterator) {
        out.insert((*first->indexes)[layer]);
        return true;
    };
    narrow(sorted_.begin(), sorted_.end(), 0, std::max(depthOf(filter), layer + 1), filter, note);
}

}  // namespace tazu::print2::engine
