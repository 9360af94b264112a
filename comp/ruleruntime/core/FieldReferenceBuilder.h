/*
 * Collects the parts of a field reference through chained setters until build makes the reference.
 * Setters for single values overwrite, whereas the layer setters append, so the order of calls
 * fixes the order of the layers. Building from an lvalue leaves the settings in place for another
 * build, with the layers already added still there.
 */
#ifndef MORVELRULES_CORE_FIELDREFERENCEBUILDER_H
#define MORVELRULES_CORE_FIELDREFERENCEBUILDER_H

#include <string>
#include <utility>
#include <vector>

#include "ruleruntime/core/FieldReference.h"
#include "ruleruntime/core/LayerRange.h"
#include "ruleruntime/core/SemanticIndexTemplate.h"

namespace morvelrules_48_0 {

// Fluent builder of field references; every setter returns the builder.
class FieldReferenceBuilder {
public:
    // An untouched builder describes an empty path with Usb layer {0,0}, no repetition layers, no
    // filter and the absolute kind.
    FieldReferenceBuilder() = default;

    FieldReferenceBuilder& setPath(const std::string& value) {
        path = value;
        return *this;
    }
    // 1 for a bare field name, 0 for an absolute path.
    FieldReferenceBuilder& setRelative(int value) {
        relative = value;
        return *this;
    }
    // A single index is stored as a range with equal ends.
    FieldReferenceBuilder& setFirstLayerIndex(int i) {
        firstLayer = LayerSpec{i, i};
        return *this;
    }
    FieldReferenceBuilder& setFirstLayerRange(int a, int b) {
        firstLayer = LayerSpec{a, b};
        return *this;
    }
    FieldReferenceBuilder& addLayerIndex(int i) {
        layers.push_back(LayerSpec{i, i});
        return *this;
    }
    FieldReferenceBuilder& addLayerRange(int a, int b) {
        layers.push_back(LayerSpec{a, b});
        return *this;
    }
    // Borrowed: the filter must outlive every use of the reference.
    FieldReferenceBuilder& setFilter(const FilterPredicate* value) {
        filter = value;
        return *this;
    }
    // Called without an argument it switches the flag on; pass 0 to clear it.
    FieldReferenceBuilder& setUseOuterState(int value = 1) {
        useOuterState = value;
        return *this;
    }
    FieldReferenceBuilder& setDisplayVariant(const std::string& value) {
        displayVariant = value;
        return *this;
    }
    FieldReferenceBuilder& setIndexTemplate(const SemanticIndexTemplate& value) {
        indexTemplate = value;
        return *this;
    }
    FieldReferenceBuilder& setIndexTemplate(SemanticIndexTemplate&& value) {
        indexTemplate = std::move(value);
        return *this;
    }
    // Takes the text as a literal key, without going through fromText as parse does; for a key
    // read from another field use the overload taking a FieldReference.
    FieldReferenceBuilder& setIndexTemplate(const std::string& literalKey) {
        indexTemplate = SemanticIndexTemplate::fromLiteral(literalKey);
        return *this;
    }
    FieldReferenceBuilder& setIndexTemplate(const FieldReference& keyReference) {
        indexTemplate = SemanticIndexTemplate(keyReference);
        return *this;
    }
    FieldReferenceBuilder& fixCurrentLayers(int i);
    FieldReferenceBuilder& assignFrom(const FieldReference& reference);

    FieldReference build() const&;
    // As above, moving the builder's texts, layers and template into the
    // reference instead of copying them; the builder is left unspecified.
    FieldReference build() &&;

private:
    std::string path;
    LayerSpec firstLayer{0, 0};
    std::vector<LayerSpec> layers;
    // While its kind is 0, the built reference gets no template.
    SemanticIndexTemplate indexTemplate;
    // Used as a flag: build turns a nonzero value into kind 1 and 0 into kind 2, so it cannot
    // produce kind 0.
    int relative = 0;
    std::string displayVariant;
    const FilterPredicate* filter = nullptr;
    int useOuterState = 0;
};

}  // namespace morvelrules_48_0

#endif
