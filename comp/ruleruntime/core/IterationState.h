#ifndef MORVELRULES_CORE_ITERATIONSTATE_H
#define MORVELRULES_CORE_ITERATIONSTATE_H

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace morvelrules_48_0 {

// to = from, for the few ints of a position: those of a vector of the same
// length copied one by one in place, without a library call.
inline void copyIndexes(const std::vector<int>& from, std::vector<int>& to) {
    const std::size_t n = from.size();
    if (to.size() != n) {
        to.assign(from.begin(), from.end());
        return;
    }
    const int* f = from.data();
    int* t = to.data();
    for (std::size_t i = 0; i < n; ++i) t[i] = f[i];
}

// One position of an iteration: position 0 is the Usb layer, position k
// repetition layer k. A state handed to a row filter carries the rule's
// own state as its outer state.
class IterationState {
public:
    IterationState() = default;
    IterationState(std::vector<int> indexes, std::string key)
        : indexes(std::move(indexes)), key(std::move(key)) {}
    IterationState(std::vector<int> indexes, std::string key, const IterationState* outer)
        : indexes(std::move(indexes)), key(std::move(key)), outer(outer) {}
    IterationState(const IterationState&) = default;
    IterationState(IterationState&&) = default;
    IterationState& operator=(const IterationState&) = default;
    IterationState& operator=(IterationState&&) = default;
    virtual ~IterationState() = default;

    const std::vector<int>& getIndexes() const { return indexes; }
    int index(std::size_t i) const { return indexes[i]; }
    int lastIndex() const { return indexes.empty() ? -5 : indexes.back(); }
    const std::string& getKey() const { return key; }
    const IterationState* getOuter() const { return outer; }
    bool isEmpty() const { return indexes.empty() && key.empty(); }
    void swap(IterationState& other) noexcept {
        indexes.swap(other.indexes);
        key.swap(other.key);
        std::swap(outer, other.outer);
    }

    // For the iterator: reuses the state's storage.
    void assign(const std::vector<int>& newIndexes, const std::string& newKey,
                const IterationState* newOuter = nullptr) {
        copyIndexes(newIndexes, indexes);
        if (key != newKey) key = newKey;
        outer = newOuter;
    }

private:
    std::vector<int> indexes;
    std::string key;
    const IterationState* outer = nullptr;
};

}  // namespace morvelrules_48_0

#endif
