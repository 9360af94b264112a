#include "ruleruntime/core/IterationSpaceIterator.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "ruleruntime/core/FilterPredicate.h"
#include "ruleruntime/core/InstanceIndex.h"
#include "ruleruntime/core/IterationSpace.h"
#include "ruleruntime/core/IterationState.h"
#include "ruleruntime/core/ValidationContext.h"

namespace morvelrules_48_0 {

IterationSpaceIterator::IterationSpaceIterator(const IterationSpace* space)
    : space(space),
      current(space->lower),
      keepHashes(space->instanceIndex != nullptr),
      boundedByIndex(keepHashes && space->wildcardLayer < 0) {}

void IterationSpaceIterator::reset(const IterationSpace* newSpace) {
    space = newSpace;
    hasCurrent = false;
    keys.clear();
    copyIndexes(space->lower, current);
    currentKey.clear();
    chosen = FilterPreselection();
    chosenNext = 0;
    keepHashes = space->instanceIndex != nullptr;
    // The kept hashes and bounds are read only where hashedLayers and
    // knownBounds say they hold, so they need no clearing.
    hashedLayers = 0;
    boundedByIndex = keepHashes && space->wildcardLayer < 0;
    knownBounds = 0;
    boundsRevision = 0;
    fixedFrom = kNoFixedLayers;
}

void IterationSpaceIterator::next(IterationState& out) {
    if (!hasCurrent) throw std::runtime_error("NoSuchElement");
    out.assign(current, currentKey);
    hasCurrent = chosen.candidates != nullptr ? advanceChosen() : advanceWalk(false);
}

void IterationSpaceIterator::moveOn() {
    if (!hasCurrent) throw std::runtime_error("NoSuchElement");
    hasCurrent = chosen.candidates != nullptr ? advanceChosen() : advanceWalk(false);
}

bool IterationSpaceIterator::advanceChosen() {
    const std::size_t end = std::min(chosen.end, chosen.candidates->size());
    const FilterPredicate* check = chosen.check != nullptr ? chosen.check : space->filter;
    while (chosenNext < end) {
        const IterationState& c = (*chosen.candidates)[chosenNext++];
        if (!chosen.final) {
            probe.assign(c.getIndexes(), c.getKey(), space->outer);
            if (!check->evaluate(probe)) continue;
        }
        copyIndexes(c.getIndexes(), current);
        hashedLayers = 0;
        if (currentKey != c.getKey()) currentKey = c.getKey();
        return true;
    }
    return false;
}

int IterationSpaceIterator::getFixedLayer() const { return space->wildcardLayer; }

bool IterationSpaceIterator::advanceWalk(bool fresh) {
    if (space->keyLayer < 0 && !space->upper.empty()) return advanceLayers(fresh);
    return advance(0, fresh);
}

bool IterationSpaceIterator::advanceLayers(bool fresh) {
    // The walk of advance() without its recursion: a layer entered afresh
    // starts at its lower bound and takes that first value untested; a
    // layer moved on from its current value tests each further value up to
    // the greatest one the instance index holds below the prefix above it
    // (any further value fails the test), and passes without a probe those
    // from which on the index holds every one; a layer that runs out hands
    // over to the layer above, which moves on.
    //
    // The layers from tail on, to the last, each hold one index (as the
    // inner layers of a reference often do): entered afresh, each takes it
    // untested; moved on from, each runs out at once. As current keeps
    // that index from the start of the walk, a descent that reaches them
    // has reached the position, and a move starts above them.
    const std::size_t last = space->upper.size() - 1;
    if (fresh) {
        std::size_t k = last + 1;
        while (k > 0 && space->lower[k - 1] == space->upper[k - 1]) --k;
        fixedFrom = k;
    }
    const std::size_t tail = std::min(fixedFrom, last + 1);
    std::size_t layer = 0;
    if (!fresh) {
        if (tail == 0) return false;
        layer = tail - 1;
    }
    for (;;) {
        bool found = false;
        if (fresh) {
            if (space->lower[layer] <= space->upper[layer]) {
                setIndex(layer, space->lower[layer]);
                if (layer < kHashedLayers) knownBounds &= ~(1U << layer);
                found = true;
            }
        } else if (space->instanceIndex == nullptr) {
            // Every value passes. Counted in 64 bits: an upper bound of
            // INT_MAX must end the walk, not overflow it.
            const long long i = static_cast<long long>(current[layer]) + 1;
            if (i <= space->upper[layer]) {
                setIndex(layer, static_cast<int>(i));
                found = true;
            }
        } else {
            long long i = static_cast<long long>(current[layer]) + 1;
            if (i <= space->upper[layer]) {
                long long upper = space->upper[layer];
                long long passFrom = LLONG_MAX;
                if (boundedByIndex && layer < kHashedLayers) {
                    const IndexBounds& b = indexBounds(layer);
                    upper = std::min(upper, static_cast<long long>(b.upTo));
                    passFrom = b.passFrom;
                }
                for (; i <= upper; ++i) {
                    setIndex(layer, static_cast<int>(i));
                    if (i >= passFrom || instanceTest(layer)) {
                        found = true;
                        break;
                    }
                }
            }
        }
        if (!found) {
            if (layer == 0) return false;
            --layer;
            fresh = false;
        } else if (layer + 1 >= tail) {
            if (filterAccepts()) return true;
            if (tail == 0) return false;
            layer = tail - 1;
            fresh = false;
        } else {
            ++layer;
            fresh = true;
        }
    }
}

const IterationSpaceIterator::IndexBounds& IterationSpaceIterator::indexBounds(std::size_t layer) {
    const InstanceIndex& index = *space->instanceIndex;
    if (index.getRevision() != boundsRevision) {
        knownBounds = 0;
        boundsRevision = index.getRevision();
    }
    const unsigned bit = 1U << layer;
    IndexBounds& b = bounds[layer];
    if ((knownBounds & bit) == 0) {
        const InstanceIndex::Following f = layer == 0
                                               ? index.followingHashed(nullptr, 0, 0)
                                               : index.followingHashed(current.data(), layer, hashThrough(layer - 1));
        b.upTo = f.greatest;
        b.passFrom = f.isDense() ? f.least : INT_MAX;
        knownBounds |= bit;
    }
    return b;
}

void IterationSpaceIterator::setIndex(std::size_t layer, int value) {
    current[layer] = value;
    if (layer < hashedLayers) hashedLayers = layer;
}

std::size_t IterationSpaceIterator::hashThrough(std::size_t layer) const {
    for (; hashedLayers <= layer; ++hashedLayers) {
        const std::size_t k = hashedLayers;
        const std::size_t outer = k == 0 ? InstanceIndex::kPrefixHashSeed : prefixHashes[k - 1];
        prefixHashes[k] = InstanceIndex::extendPrefixHash(outer, current[k]);
    }
    return prefixHashes[layer];
}

bool IterationSpaceIterator::advance(std::size_t layer, bool fresh) {
    const std::size_t n = space->upper.size();
    if (layer < n) {
        if (!fresh && layer + 1 < n && advance(layer + 1, false)) return true;
        if (static_cast<int>(layer) == space->keyLayer) return advanceKey(layer, fresh);
        return advanceIndex(layer, fresh);
    }
    return filterAccepts();
}

bool IterationSpaceIterator::filterAccepts() {
    if (space->filter == nullptr) return true;
    probe.assign(current, currentKey, space->outer);
    return space->filter->evaluate(probe);
}

bool IterationSpaceIterator::advanceIndex(std::size_t layer, bool fresh) {
    // Counted in 64 bits: an upper bound of INT_MAX must end the walk, not
    // overflow it.
    long long i = fresh ? space->lower[layer] : static_cast<long long>(current[layer]) + 1;
    for (; i <= space->upper[layer]; ++i) {
        setIndex(layer, static_cast<int>(i));
        if ((fresh || instanceTest(layer)) && advance(layer + 1, true)) return true;
        // Only the first value of a layer entered afresh skips the test.
        fresh = false;
    }
    return false;
}

bool IterationSpaceIterator::advanceKey(std::size_t layer, bool fresh) {
    if (fresh) {
        keys.clear();
        if (!space->fixedKey.empty()) {
            keys.push_back(space->fixedKey);
        } else if (space->keySource != nullptr) {
            keys = space->keySource->collectKeyValues(space->keyPaths, current);
        }
        currentKey.clear();
    }
    std::size_t start = 0;
    if (!currentKey.empty()) {
        const auto it = std::find(keys.begin(), keys.end(), currentKey);
        if (it == keys.end()) throw std::runtime_error("Current value not in iteration interval?!?");
        start = static_cast<std::size_t>(it - keys.begin()) + 1;
    }
    for (std::size_t j = start; j < keys.size(); ++j) {
        currentKey = keys[j];
        if (advance(layer + 1, true)) return true;
    }
    return false;
}

bool IterationSpaceIterator::instanceTest(std::size_t layer) const {
    if (space->instanceIndex == nullptr) return true;
    const std::size_t length = layer + 1;
    const int keyLayer = space->keyLayer;
    if (keyLayer < 0) {
        if (keepHashes && space->wildcardLayer < 0 && layer < kHashedLayers) {
            return space->instanceIndex->containsHashed(current.data(), length, hashThrough(layer));
        }
        return space->instanceIndex->contains(current.data(), length, space->wildcardLayer);
    }
    // The key layer's position is looked up as the wildcard.
    if (static_cast<std::size_t>(keyLayer) >= length)
        return space->instanceIndex->contains(current.data(), length, keyLayer - 1);
    std::vector<int>& prefix = prefixBuffer;
    prefix.assign(current.begin(), current.begin() + static_cast<std::ptrdiff_t>(length));
    prefix[static_cast<std::size_t>(keyLayer)] = -4;
    return space->instanceIndex->contains(prefix.data(), length, keyLayer - 1);
}

}  // namespace morvelrules_48_0
