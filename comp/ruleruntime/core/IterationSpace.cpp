#include "ruleruntime/core/IterationSpace.h"

#include "ruleruntime/core/FilterPredicate.h"

#include <algorithm>

namespace morvelrules_48_0 {

namespace {

// A layer whose lower bound lies above its upper one, but for the key
// layer, which walks its keys whatever its bounds say.
bool hasEmptyLayer(const std::vector<int>& lower, const std::vector<int>& upper, int keyLayer) {
    for (std::size_t i = 0; i < lower.size(); ++i) {
        if (static_cast<int>(i) != keyLayer && lower[i] > upper[i]) return true;
    }
    return false;
}

}  // namespace

const int IterationSpace::largeThreshold = 100;

IterationSpace::IterationSpace(std::vector<int> lower, std::vector<int> upper)
    : lower(std::move(lower)), upper(std::move(upper)) {
    findKeyLayer();
}

IterationSpace::IterationSpace(std::vector<int> lower, std::vector<int> upper, InstanceIndex* instanceIndex,
                               int wildcardLayer)
    : lower(std::move(lower)), upper(std::move(upper)), wildcardLayer(wildcardLayer), instanceIndex(instanceIndex) {
    findKeyLayer();
}

IterationSpace::IterationSpace(std::vector<int> lower, std::vector<int> upper, InstanceIndex* instanceIndex,
                               std::vector<std::string> keyPaths, const ValidationContext* keySource)
    : lower(std::move(lower)), upper(std::move(upper)), keyPaths(std::move(keyPaths)), keySource(keySource),
      instanceIndex(instanceIndex) {
    findKeyLayer();
}

IterationSpace::IterationSpace(std::vector<int> lower, std::vector<int> upper, const FilterPredicate* filter,
                               const IterationState* outer)
    : lower(std::move(lower)), upper(std::move(upper)), filter(filter), outer(outer) {
    findKeyLayer();
}

void IterationSpace::findKeyLayer() {
    // Bounds of unequal length would make the walk read past one of them.
    if (upper.size() > lower.size()) upper.resize(lower.size());
    if (lower.size() > upper.size()) lower.resize(upper.size());
    const auto it = std::find(lower.begin(), lower.end(), -6);
    keyLayer = it == lower.end() ? -1 : static_cast<int>(it - lower.begin());
}

bool IterationSpace::restrictTo(const std::vector<long>& outerIndexes) {
    for (std::size_t i = 0; i < outerIndexes.size(); ++i) {
        const long v = outerIndexes[i];
        if (v == 0) continue;
        // An entry for a layer the space does not have cannot be met.
        if (i + 1 >= lower.size()) return false;
        if (v < lower[i + 1] || v > upper[i + 1]) return false;
        lower[i + 1] = upper[i + 1] = static_cast<int>(v);
    }
    return true;
}

void IterationSpace::restart(const FilterPredicate* newFilter, const IterationState* newOuter) {
    lower.clear();
    upper.clear();
    wildcardLayer = -1;
    keyLayer = -1;
    keyPaths.clear();
    keySource = nullptr;
    instanceIndex = nullptr;
    fixedKey.clear();
    filter = newFilter;
    outer = newOuter;
}

IterationSpaceIterator IterationSpace::begin() const {
    IterationSpaceIterator it(this);
    start(it);
    return it;
}

void IterationSpace::beginInto(IterationSpaceIterator& it) const {
    it.reset(this);
    start(it);
}

void IterationSpace::start(IterationSpaceIterator& it) const {
    // One layer without a value leaves the box without a position. The
    // walk would find that only after stepping through every combination
    // of the layers above it (about 2^62 of them for two layers up to
    // INT_MAX), and a filter can choose nothing from an empty box.
    //
    // A key layer without keys leaves it empty as well. The walk collects
    // the key layer's keys afresh at each position of the layers above it,
    // finds none and moves those layers on, through every combination of
    // their values, as it cannot tell that no prefix has a key: here none
    // can, as there is no fixed key and nothing to collect keys from.
    if (hasEmptyLayer(lower, upper, keyLayer) || keyLayerHoldsNoKey()) {
        it.hasCurrent = false;
        return;
    }
    if (filter != nullptr) {
        const FilterPreselection chosen = filter->preselect(*this);
        if (chosen.candidates != nullptr) {
            it.chosen = chosen;
            it.chosenNext = chosen.begin;
            it.hasCurrent = it.advanceChosen();
            return;
        }
    }
    it.hasCurrent = it.advanceWalk(true);
}

IterationState IterationSpace::firstState() const {
    IterationSpaceIterator it = begin();
    if (it.hasNext()) {
        IterationState s;
        it.next(s);
        return s;
    }
    std::vector<int> v(lower);
    if (keyLayer >= 0) v[static_cast<std::size_t>(keyLayer)] = 1;
    return IterationState(std::move(v), std::string());
}

bool IterationSpace::keyLayerHoldsNoKey() const {
    return keyLayer >= 0 && fixedKey.empty() && (keySource == nullptr || keyPaths.empty());
}

long long IterationSpace::boxSize() const {
    // A width lies within +-2^32 and the product so far within the bound:
    // the product is multiplied only where the result stays within it too.
    long long product = 1;
    for (std::size_t i = 0; i < upper.size(); ++i) {
        const long long width = static_cast<long long>(upper[i]) - lower[i] + 1;
        if (width == 0) return 0;
        const bool negative = (product < 0) != (width < 0);
        const long long magnitude = product < 0 ? -product : product;
        const long long factor = width < 0 ? -width : width;
        const long long saturated = negative ? -boxSizeBound : boxSizeBound;
        product = magnitude > boxSizeBound / factor ? saturated : product * width;
    }
    return product;
}

long long IterationSpace::addBoxSizes(long long a, long long b) {
    // Both lie within the bound, so neither side of a test overflows.
    if (b > 0 && a > boxSizeBound - b) return boxSizeBound;
    if (b < 0 && a < -boxSizeBound - b) return -boxSizeBound;
    return a + b;
}

bool IterationSpace::isLarge() const {
    long long product = 1;
    for (std::size_t i = 0; i < upper.size(); ++i) {
        const long long term = static_cast<long long>(upper[i]) - lower[i] + 1;
        if (term > 0) product *= term;
        if (product > largeThreshold) return true;
    }
    return false;
}

bool IterationSpace::setInstanceIndexIfLarge(InstanceIndex* index) {
    if (!isLarge()) return false;
    instanceIndex = index;
    return true;
}

bool IterationSpace::clampUpper(int layer, int limit) {
    if (layer < 0 || static_cast<std::size_t>(layer) >= upper.size()) return false;
    const std::size_t i = static_cast<std::size_t>(layer);
    if (lower[i] != upper[i] && limit < upper[i]) {
        upper[i] = std::max(limit, lower[i]);
        return true;
    }
    return false;
}

}  // namespace morvelrules_48_0
