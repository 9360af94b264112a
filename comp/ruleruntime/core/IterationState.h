#ifndef MORVELRULES_CORE_ITERATIONSTATE_H
#define MORVELRULES_CORE_ITERATIONSTATE_H

#include <string>
#include <utility>
#include <vector>

namespace morvelrules_48_0 {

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
        indexes = newIndexes;
        key = newKey;
        outer = newOuter;
    }

private:
    std::vector<int> indexes;
    std::string key;
    const IterationState* outer = nullptr;
};

}  // namespace morvelrules_48_0

#endif
