#ifndef MORVELRULES_CORE_ITERATIONSPACE_H
#define MORVELRULES_CORE_ITERATIONSPACE_H

#include <string>
#include <vector>

#include "ruleruntime/core/IterationSpaceIterator.h"
#include "ruleruntime/core/IterationState.h"

namespace morvelrules_48_0 {

class FilterPredicate;
class InstanceIndex;
class ValidationContext;

// The box of candidate positions of a rule or of an expanded reference:
// a lower and an upper bound per layer (position 0 = Usb layer), thinned
// out by the data that exists, a row filter and, for a key layer, the key
// values that exist.
class IterationSpace {
public:
    IterationSpace(std::vector<int> lower, std::vector<int> upper);
    IterationSpace(std::vector<int> lower, std::vector<int> upper, InstanceIndex* instanceIndex, int wildcardLayer);
    IterationSpace(std::vector<int> lower, std::vector<int> upper, InstanceIndex* instanceIndex,
                   std::vector<std::string> keyPaths, const ValidationContext* keySource);
    IterationSpace(std::vector<int> lower, std::vector<int> upper, const FilterPredicate* filter,
                   const IterationState* outer);
    IterationSpace(const IterationSpace&) = default;
    IterationSpace& operator=(const IterationSpace&) = default;
    virtual ~IterationSpace() = default;

    // Entry i fixes layer i + 1; 0 leaves it free. False when an entry
    // lies outside its layer's bounds or names a layer the space lacks.
    bool restrictTo(const std::vector<long>& outerIndexes);

    IterationSpaceIterator begin() const;
    // The same walk into an iterator that keeps its storage from a walk
    // before, of this space or another.
    void beginInto(IterationSpaceIterator& it) const;
    // The first position, or the lower bounds for an empty space.
    IterationState firstState() const;

    int getLayerCount() const { return static_cast<int>(upper.size()); }
    // The product of the layers' widths (a layer whose lower bound lies
    // above its upper one counts its width as it is, zero or below),
    // saturated at plus or minus boxSizeBound.
    long long boxSize() const;
    // Box sizes added up, saturated in the same way.
    static long long addBoxSizes(long long a, long long b);
    bool isLarge() const;
    bool setInstanceIndexIfLarge(InstanceIndex* index);
    bool clampUpper(int layer, int limit);
    // A layer the space does not have is left alone.
    void setLower(int layer, int v) {
        if (layer >= 0 && static_cast<std::size_t>(layer) < lower.size()) lower[static_cast<std::size_t>(layer)] = v;
    }
    void setUpper(int layer, int v) {
        if (layer >= 0 && static_cast<std::size_t>(layer) < upper.size()) upper[static_cast<std::size_t>(layer)] = v;
    }
    void setFixedKey(const std::string& key) { fixedKey = key; }
    const std::vector<int>& getLower() const { return lower; }
    const std::vector<int>& getUpper() const { return upper; }
    int getFirstLower() const { return lower.empty() ? 0 : lower.front(); }
    int getFirstUpper() const { return upper.empty() ? 0 : upper.front(); }
    int getWildcardLayer() const { return wildcardLayer; }
    int getKeyLayer() const { return keyLayer; }
    const FilterPredicate* getFilter() const { return filter; }
    const IterationState* getOuter() const { return outer; }
    const std::string& getFixedKey() const { return fixedKey; }
    const InstanceIndex* getInstanceIndex() const { return instanceIndex; }
    // Starts the space over in place, as the constructor with a filter
    // does, but keeping the storage of its bounds; layers then follow one
    // by one and finishLayers ends them.
    void restart(const FilterPredicate* newFilter, const IterationState* newOuter);
    void addLayer(int lowerBound, int upperBound) {
        lower.push_back(lowerBound);
        upper.push_back(upperBound);
    }
    void finishLayers() { findKeyLayer(); }
    // The same box walked without the row filter.
    IterationSpace withoutFilter() const {
        IterationSpace bare(*this);
        bare.filter = nullptr;
        return bare;
    }

    static const int largeThreshold;
    // Beyond every space a walk could go through (2^62 positions): three
    // layers up to 2^31-1 reach it, two stay below it.
    static constexpr long long boxSizeBound = 1LL << 62;

private:
    friend class IterationSpaceIterator;
    void findKeyLayer();
    // What begin and beginInto share, for an iterator just (re)set to this space.
    void start(IterationSpaceIterator& it) const;
    // A key layer with no key at any prefix: no fixed key, and no key
    // source or no key fields to ask it about.
    bool keyLayerHoldsNoKey() const;

    std::vector<int> lower;
    std::vector<int> upper;
    int wildcardLayer = -1;
    int keyLayer = -1;
    std::vector<std::string> keyPaths;
    const ValidationContext* keySource = nullptr;
    InstanceIndex* instanceIndex = nullptr;
    std::string fixedKey;
    const FilterPredicate* filter = nullptr;
    const IterationState* outer = nullptr;
};

}  // namespace morvelrules_48_0

#endif
