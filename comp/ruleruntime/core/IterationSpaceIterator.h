#ifndef MORVELRULES_CORE_ITERATIONSPACEITERATOR_H
#define MORVELRULES_CORE_ITERATIONSPACEITERATOR_H

#include <array>
#include <cstddef>
#include <cstdint>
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
    // The same without the copy: the current position, read where the
    // iterator keeps it (valid until it moves on), and the move.
    const std::vector<int>& currentIndexes() const { return current; }
    const std::string& currentKeyText() const { return currentKey; }
    // std::runtime_error "NoSuchElement" past the end.
    void moveOn();
    int getFixedLayer() const;

private:
    friend class IterationSpace;
    // Back to the state the constructor leaves for the space, keeping the
    // storage of the positions, keys and probe.
    void reset(const IterationSpace* newSpace);
    // The next position from the start (fresh) or after the current one.
    bool advanceWalk(bool fresh);
    // The same as a loop over the layers, for a space without key layer.
    bool advanceLayers(bool fresh);
    bool advance(std::size_t layer, bool fresh);
    void setIndex(std::size_t layer, int value);
    // The hash of current[0..layer] (layer below kHashedLayers).
    std::size_t hashThrough(std::size_t layer) const;
    bool advanceIndex(std::size_t layer, bool fresh);
    // The values of the layer (below kHashedLayers) that pass the instance
    // test at the current prefix, as the index tells them, for a walk
    // boundedByIndex: none above upTo, every one from passFrom on.
    struct IndexBounds {
        int upTo = 0;
        int passFrom = 0;
    };
    const IndexBounds& indexBounds(std::size_t layer);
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
    // Entry k: the instance index's hash of current[0..k], worked out when
    // a probe asks for it and kept while the layers up to k stay (entries
    // below hashedLayers hold), when the space had an instance index as the
    // walk began, for the layers of a space without key layer or wildcard
    // (all but the deepest spaces).
    static constexpr std::size_t kHashedLayers = 12;
    bool keepHashes = false;
    mutable std::size_t hashedLayers = 0;
    mutable std::array<std::size_t, kHashedLayers> prefixHashes{};
    // Entry k: what indexBounds found for layer k since it was last entered
    // afresh (its bit in knownBounds set), at the index's revision
    // boundsRevision. The prefix above a layer stays while the layer moves.
    // Set when the walk began with an instance index and without wildcard:
    // the layers' kept hashes also find the bounds.
    bool boundedByIndex = false;
    std::array<IndexBounds, kHashedLayers> bounds{};
    unsigned knownBounds = 0;
    std::uint64_t boundsRevision = 0;
    // The first of the layers that end the space each with one index, as
    // advanceLayers found them when the walk began; kNoFixedLayers before.
    static constexpr std::size_t kNoFixedLayers = static_cast<std::size_t>(-1);
    std::size_t fixedFrom = kNoFixedLayers;
};

}  // namespace morvelrules_48_0

#endif
