/*
 * Turns the collected settings into a FieldReference and passes each finished one to
 * ReferenceRecorder before returning it. The two build overloads differ in whether the builder's
 * contents are copied or moved out.
 */
#include "ruleruntime/core/FieldReferenceBuilder.h"

#include <memory>
#include <utility>

#include "ruleruntime/core/ReferenceRecorder.h"

namespace morvelrules_48_0 {

// Replaces the repetition layers that start at -1 and leaves the Usb layer alone: with i = 4,
// {-1,-1} and {2,2} become {4,4} and {2,2}.
FieldReferenceBuilder& FieldReferenceBuilder::fixCurrentLayers(int i) {
    for (LayerSpec& l : layers) {
        if (l.start == -1) l = LayerSpec{i, i};
    }
    return *this;
}

// Replaces the layers collected so far, but takes over neither key template nor filter; the
// builder keeps those it had.
FieldReferenceBuilder& FieldReferenceBuilder::assignFrom(const FieldReference& reference) {
    path = reference.getPath();
    firstLayer = reference.getFirstLayer();
    layers = reference.getLayers();
    relative = reference.isRelative() ? 1 : 0;
    displayVariant = reference.getDisplayVariant();
    useOuterState = reference.getUseOuterState() ? 1 : 0;
    return *this;
}

FieldReference FieldReferenceBuilder::build() const& {
    FieldReference reference(path, firstLayer, layers, &indexTemplate, relative != 0 ? 1 : 2, displayVariant, filter,
                             useOuterState != 0);
    ReferenceRecorder::record(reference);
    return reference;
}

FieldReference FieldReferenceBuilder::build() && {
    // The kind is tested before the move, so a template of kind 0 yields null as in the copying
    // overload.
    std::unique_ptr<SemanticIndexTemplate> ownTemplate =
        indexTemplate.getKind() != 0 ? std::make_unique<SemanticIndexTemplate>(std::move(indexTemplate)) : nullptr;
    FieldReference reference(std::move(path), firstLayer, std::move(layers), std::move(ownTemplate),
                             relative != 0 ? 1 : 2, std::move(displayVariant), filter, useOuterState != 0);
    ReferenceRecorder::record(reference);
    return reference;
}

}  // namespace morvelrules_48_0
