#ifndef MORVELRULES_CORE_FIELDREFERENCE_H
#define MORVELRULES_CORE_FIELDREFERENCE_H

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ruleruntime/core/LayerRange.h"

namespace morvelrules_48_0 {

class FilterPredicate;
class IterationState;
class RtInternalIdentifier;
class SemanticIndexTemplate;

// How a rule names a field or group: path (a unique field name, relative,
// or an absolute path), the Usb layer, one LayerSpec per repetition layer, an
// optional key template, an optional row filter (borrowed) and flags.
class FieldReference {
public:
    FieldReference();
    // Copies the template unless it is null or of kind 0.
    FieldReference(std::string path, LayerSpec firstLayer, std::vector<LayerSpec> layers,
                   const SemanticIndexTemplate* indexTemplate, int kind, std::string displayVariant,
                   const FilterPredicate* filter, bool useOuterState);
    // Takes the template over as it is; null for none.
    FieldReference(std::string path, LayerSpec firstLayer, std::vector<LayerSpec> layers,
                   std::unique_ptr<SemanticIndexTemplate> indexTemplate, int kind, std::string displayVariant,
                   const FilterPredicate* filter, bool useOuterState);
    FieldReference(const FieldReference& other);
    FieldReference(FieldReference&& other) noexcept;
    FieldReference& operator=(FieldReference other) noexcept;
    ~FieldReference();

    const std::string& getPath() const { return path; }
    // std::hash of the path, worked out once with the reference.
    std::size_t getPathHash() const { return pathHash; }
    // What the value store last made of the path (see
    // RtInternalIdentifier::noteStoreKey); a cache, no part of the value.
    std::atomic<std::uint64_t>& storeKeyCell() const { return storeKey; }
    const LayerSpec& getFirstLayer() const { return firstLayer; }
    const std::vector<LayerSpec>& getLayers() const { return layers; }
    // std::runtime_error for a layer the reference does not have.
    const LayerSpec& getLayer(std::size_t i) const;
    // Null when the reference has no template.
    const SemanticIndexTemplate* getIndexTemplate() const { return indexTemplate.get(); }
    const std::string& getDisplayVariant() const { return displayVariant; }
    bool isRepeatable() const { return repeatable; }
    const FilterPredicate* getFilter() const { return filter; }
    bool hasFilter() const { return filter != nullptr; }
    bool isRelative() const { return kind == 1; }
    bool isEmpty() const { return kind == 0; }
    int getKind() const { return kind; }
    bool getUseOuterState() const { return useOuterState; }
    std::vector<LayerSpec> getAllLayers() const;

    // How an identifier of the reference takes its Usb number and indexes
    // at a state, worked out with the reference. Direct: no layer is a
    // range or the key layer and there are at most kPlannedLayers layers,
    // so each layer names its own index, except that the Usb layer (when
    // usbFromState) and the layers whose bit stateLayers sets take the
    // state's index there. fixedSemantic: a layer names the semantic
    // marker itself.
    static constexpr std::size_t kPlannedLayers = 32;
    struct IndexPlan {
        bool direct = false;
        bool usbFromState = false;
        bool fixedSemantic = false;
        std::uint32_t stateLayers = 0;
    };
    const IndexPlan& getIndexPlan() const { return indexPlan; }

    // The identifier at the state; std::runtime_error for a range layer.
    RtInternalIdentifier resolve(const IterationState& state) const;

    static FieldReference fromIdentifier(const RtInternalIdentifier& id);
    // "path@first@layer...[->variant][#template]", the template a text as
    // SemanticIndexTemplate::fromText reads it, so that a key may be a
    // reference with a key of its own. A layer text that is no integer, or
    // a chain of more than kMaxKeyNesting keys, raises std::runtime_error.
    static constexpr std::size_t kMaxKeyNesting = 64;
    static FieldReference parse(const std::string& text);

    void swap(FieldReference& other) noexcept;

private:
    void planIndexes();

    std::string path;
    std::size_t pathHash;
    mutable std::atomic<std::uint64_t> storeKey{0};
    LayerSpec firstLayer;
    std::vector<LayerSpec> layers;
    std::unique_ptr<SemanticIndexTemplate> indexTemplate;
    std::string displayVariant;
    bool repeatable = false;
    const FilterPredicate* filter = nullptr;
    int kind = 0;
    bool useOuterState = false;
    IndexPlan indexPlan;
};

// Negative, 0 or positive as a orders before, with or after b: path, Usb
// layer, layers, template (none first), display variant, kind, outer
// state, descending the chain of keys once.
int compare(const FieldReference& a, const FieldReference& b);
bool operator<(const FieldReference& a, const FieldReference& b);
bool operator==(const FieldReference& a, const FieldReference& b);
inline bool operator!=(const FieldReference& a, const FieldReference& b) { return !(a == b); }

}  // namespace morvelrules_48_0

#endif
