#ifndef MORVELRULES_CORE_ITERATIONSPACEITERATOR_H
#define MORVELRULES_CORE_ITERATIONSPACEITERATOR_H

#include <string>
#include <vector>

#include "ruleruntime/core/FilterPredicate.h"
#include "ruleruntime/core/IterationState.h"

namespace morvelrules_48_0 {

class IterationSpace;
class IterationState;

// Walks the positions of a space: the last layer fastest, every layer
// ascending, a key layer through its keys in byte order. The space is
// borrowed and must outlive the iterator.
class IterationSpaceIterator {
public:
    explicit IterationSpaceIterator(const IterationSpace* space);
    IterationSpaceIterator(const IterationSpaceIterator&) = default;
    IterationSpaceIterator& operator=(const IterationSpaceIterator&) = default;
    virtual ~IterationSpaceIterator() = default;

    bool hasNext() const { return hasCurrent; }
    // The current position into out, then advances; std::runtime_error
    // "NoSuchElement" past the end.
    void next(IterationState& out);
    int getFixedLayer() const;
    void setSpace(const IterationSpace* value) { space = value; }

private:
    friend class IterationSpace;
    bool advance(std::size_t layer, bool fresh);
    bool advanceIndex(std::size_t layer, bool fresh);
    bool advanceKey(std::size_t layer, bool fresh);
    bool instanceTest(std::size_t layer) const;
    bool filterAccepts();
    // Walks the candidates the filter chose instead of the box.
    bool advanceChosen();

    const IterationSpace* space;
    bool hasCurrent = false;
    std::vector<std::string> keys;
    std::vector<int> current;
    std::string currentKey;
    FilterPreselection chosen;
    std::size_t chosenNext = 0;
    IterationState probe;  // a candidate as the filter sees it
    // The index prefix the instance test looks up, kept to reuse its storage.
    mutable std::vector<int> prefixBuffer;
};

}  // namespace morvelrules_48_0

#endif
