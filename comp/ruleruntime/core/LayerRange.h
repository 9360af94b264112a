#ifndef MORVELRULES_CORE_LAYERRANGE_H
#define MORVELRULES_CORE_LAYERRANGE_H

#include <utility>
#include <vector>

namespace morvelrules_48_0 {

// One layer of a reference: start = end names one index or marker,
// start < end a range.
struct LayerSpec {
    int start = 0;
    int end = 0;
    bool isRange() const { return start != end; }
};

inline bool operator==(const LayerSpec& a, const LayerSpec& b) { return a.start == b.start && a.end == b.end; }
inline bool operator!=(const LayerSpec& a, const LayerSpec& b) { return !(a == b); }
inline bool operator<(const LayerSpec& a, const LayerSpec& b) {
    return a.start != b.start ? a.start < b.start : a.end < b.end;
}

std::pair<std::vector<int>, std::vector<int>> splitLayerSpecs(const std::vector<LayerSpec>& specs);
// std::runtime_error for vectors of different length.
std::vector<LayerSpec> startEndIndicesToLayerSpecs(const std::vector<int>& starts, const std::vector<int>& ends);
// Every spec starting with -1 takes the state's index at its position.
std::vector<LayerSpec> resolveLayerSpecs(const std::vector<LayerSpec>& specs, const std::vector<int>& stateIndexes);

}  // namespace morvelrules_48_0

#endif
