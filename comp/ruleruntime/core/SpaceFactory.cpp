/*
 * Builds the iteration space of a reference or an identifier by turning each layer into a lower
 * and an upper bound. Layer 0 comes from the reference's first layer or the identifier's usb, and
 * the further layers follow in order. A layer starting at -1 is pinned to the index the state has
 * at the same position. A reference may read the outer state instead of the given one, and a
 * non-empty state also hands its key to the space.
 */
#include "ruleruntime/core/SpaceFactory.h"

#include <stdexcept>

#include "ruleruntime/core/FieldReference.h"
#include "ruleruntime/core/IterationState.h"
#include "ruleruntime/core/LayerRange.h"
#include "ruleruntime/core/RtInternalIdentifier.h"

namespace morvelrules_48_0 {

namespace {

// The bounds of the layers as resolveLayerSpecs and splitLayerSpecs give
// them, built straight into the two vectors of the space.
class Bounds {
public:
    // Keeps only a reference to stateIndexes, so the state must outlive this object.
    Bounds(std::size_t layers, const std::vector<int>& stateIndexes) : stateIndexes(stateIndexes) {
        lower.reserve(layers);
        upper.reserve(layers);
    }

    // The number of bounds already added is the position of the new layer, so layers must be added
    // in order and none left out. With state indexes {0, 2, 5}, a third layer starting at -1
    // becomes 5..5; with {0, 2} it throws. For any other start the state is not consulted.
    void add(int start, int end) {
        if (start == -1) {
            const std::size_t i = lower.size();
            if (i >= stateIndexes.size()) {
                throw std::runtime_error(
                    "given iteration state is insufficient to resolve all iterations in given layer spec");
            }
            start = end = stateIndexes[i];
        }
        lower.push_back(start);
        upper.push_back(end);
    }

    std::vector<int> lower;
    std::vector<int> upper;

private:
    const std::vector<int>& stateIndexes;
};

// Moves the vectors out of bounds, which must not be used again afterwards. The space is given the
// state's address, not a copy.
IterationSpace newSpace(Bounds& bounds, const FilterPredicate* filter, const IterationState& state) {
    IterationSpace space(std::move(bounds.lower), std::move(bounds.upper), filter, &state);
    if (!state.isEmpty()) space.setFixedKey(state.getKey());
    return space;
}

// The state a reference's -1 layers and filter read.
const IterationState& stateOfReference(const FieldReference& reference, const IterationState& state0) {
    // The outer state is used only if the reference asks for it and there is one; otherwise the
    // given state serves.
    return reference.getUseOuterState() && !state0.isEmpty() && state0.getOuter() != nullptr ? *state0.getOuter()
                                                                                             : state0;
}

}  // namespace

IterationSpace spaceForReference(const FieldReference& reference, const IterationState& state0) {
    const IterationState& state = stateOfReference(reference, state0);
    Bounds bounds(reference.getLayers().size() + 1, state.getIndexes());
    bounds.add(reference.getFirstLayer().start, reference.getFirstLayer().end);
    for (const LayerSpec& layer : reference.getLayers()) bounds.add(layer.start, layer.end);
    return newSpace(bounds, reference.getFilter(), state);
}

// Restarts the space, adds the layers, closes them with finishLayers and only then sets the key.
// If the state is too short, the exception leaves the space restarted but not finished, so it has
// to be refilled before use.
void refillSpaceForReference(IterationSpace& space, const FieldReference& reference, const IterationState& state0) {
    const IterationState& state = stateOfReference(reference, state0);
    const std::vector<int>& stateIndexes = state.getIndexes();
    space.restart(reference.getFilter(), &state);
    std::size_t i = 0;
    const auto add = [&](const LayerSpec& layer) {
        if (layer.start == -1) {
            if (i >= stateIndexes.size()) {
                throw std::runtime_error(
                    "given iteration state is insufficient to resolve all iterations in given layer spec");
            }
            space.addLayer(stateIndexes[i], stateIndexes[i]);
        } else {
            space.addLayer(layer.start, layer.end);
        }
        // Counts layers with fixed bounds too, since a -1 layer reads the state at its own
        // position and not at the next unused one.
        ++i;
    };
    add(reference.getFirstLayer());
    for (const LayerSpec& layer : reference.getLayers()) add(layer);
    space.finishLayers();
    if (!state.isEmpty()) space.setFixedKey(state.getKey());
}

// Each layer covers a single index and there is no filter. An index or usb of -1 is still replaced
// from the state, as in a reference.
IterationSpace spaceForIdentifier(const RtInternalIdentifier& id, const IterationState& state) {
    Bounds bounds(id.getIndexes().size() + 1, state.getIndexes());
    bounds.add(id.getUsb(), id.getUsb());
    for (const int i : id.getIndexes()) bounds.add(i, i);
    return newSpace(bounds, nullptr, state);
}

}  // namespace morvelrules_48_0
