#include "ruleruntime/core/SpaceFactory.h"

#include "ruleruntime/core/FieldReference.h"
#include "ruleruntime/core/IterationState.h"
#include "ruleruntime/core/LayerRange.h"
#include "ruleruntime/core/RtInternalIdentifier.h"

namespace morvelrules_48_0 {

namespace {

std::unique_ptr<IterationSpace> newSpace(const std::vector<LayerSpec>& specs, const FilterPredicate* filter,
                                         const IterationState& state) {
    std::pair<std::vector<int>, std::vector<int>> bounds = splitLayerSpecs(specs);
    auto space = std::make_unique<IterationSpace>(std::move(bounds.first), std::move(bounds.second), filter, &state);
    space->setFixedKey(state.isEmpty() ? std::string() : state.getKey());
    return space;
}

}  // namespace

std::unique_ptr<IterationSpace> spaceForReference(const FieldReference& reference, const IterationState& state0) {
    const IterationState& state =
        reference.getUseOuterState() && !state0.isEmpty() && state0.getOuter() != nullptr ? *state0.getOuter() : state0;
    return newSpace(resolveLayerSpecs(reference.getAllLayers(), state.getIndexes()), reference.getFilter(), state);
}

std::unique_ptr<IterationSpace> spaceForIdentifier(const RtInternalIdentifier& id, const IterationState& state) {
    const std::vector<int> v = id.getIndexesWithUsb();
    return newSpace(resolveLayerSpecs(startEndIndicesToLayerSpecs(v, v), state.getIndexes()), nullptr, state);
}

}  // namespace morvelrules_48_0
