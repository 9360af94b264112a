#include "ruleruntime/core/LayerRange.h"

#include <stdexcept>

namespace morvelrules_48_0 {

std::pair<std::vector<int>, std::vector<int>> splitLayerSpecs(const std::vector<LayerSpec>& specs) {
    std::pair<std::vector<int>, std::vector<int>> r;
    r.first.reserve(specs.size());
    r.second.reserve(specs.size());
    for (const LayerSpec& s : specs) {
        r.first.push_back(s.start);
        r.second.push_back(s.end);
    }
    return r;
}

std::vector<LayerSpec> startEndIndicesToLayerSpecs(const std::vector<int>& starts, const std::vector<int>& ends) {
    if (starts.size() != ends.size()) {
        throw std::runtime_error(
            "Internal error: the method startEndIndicesToLayerSpecs() must not be called with indices with "
            "different sizes!");
    }
    std::vector<LayerSpec> r;
    r.reserve(starts.size());
    for (std::size_t i = 0; i < starts.size(); ++i) r.push_back(LayerSpec{starts[i], ends[i]});
    return r;
}

std::vector<LayerSpec> resolveLayerSpecs(const std::vector<LayerSpec>& specs, const std::vector<int>& stateIndexes) {
    std::vector<LayerSpec> r(specs);
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (r[i].start != -1) continue;
        if (i >= stateIndexes.size()) {
            throw std::runtime_error("given iteration state is insufficient to resolve all iterations in given layer spec");
        }
        r[i] = LayerSpec{stateIndexes[i], stateIndexes[i]};
    }
    return r;
}

}  // namespace morvelrules_48_0
