#ifndef MORVELRULES_CORE_REFERENCEEXPANSION_H
#define MORVELRULES_CORE_REFERENCEEXPANSION_H

#include <memory>
#include <optional>
#include <string>

#include "ruleruntime/core/IterationSpace.h"
#include "ruleruntime/core/IterationSpaceIterator.h"
#include "ruleruntime/core/IterationState.h"
#include "ruleruntime/core/RtInternalIdentifier.h"
#include "ruleruntime/core/SemanticIndexTemplate.h"

namespace morvelrules_48_0 {

class FieldReference;
class LayerMask;
class ReferenceExpansion;
class ValidationContext;

// Hands out the identifiers of one expansion in space order. The
// identifier handed out is rebuilt in place at every position: it is valid
// until the next call of next(); a caller that keeps it copies it. The
// expansion must neither move nor end while its iterator is in use.
class ReferenceExpansionIterator {
public:
    explicit ReferenceExpansionIterator(const ReferenceExpansion* expansion);
    bool hasNext() const { return iterator.hasNext(); }
    const RtInternalIdentifier& next();
    // Starts over on the expansion as it stands now, as a fresh iterator
    // would, keeping the storage of the walk and of the identifier.
    void restart(const ReferenceExpansion* newExpansion);

private:
    const ReferenceExpansion* expansion;
    IterationSpaceIterator iterator;
    RtInternalIdentifier current;
    std::string keyOfCurrent;
};

// A repeatable reference at the rule's state, turned into the space of all
// identifiers it stands for. The state is borrowed as the outer state of
// the reference's filter, and so is the reference (its path, display
// variant, key template and what the value store made of its path): both
// must outlive the expansion.
class ReferenceExpansion {
public:
    ReferenceExpansion(const FieldReference& reference, const IterationState& state);
    ReferenceExpansion(const RtInternalIdentifier& id, const IterationState& state);
    // Borrowing a temporary would leave the expansion reading freed memory.
    ReferenceExpansion(FieldReference&&, const IterationState&) = delete;
    ReferenceExpansion(const FieldReference&, IterationState&&) = delete;
    ReferenceExpansion(const RtInternalIdentifier&, IterationState&&) = delete;
    ReferenceExpansion(const ReferenceExpansion& other) = default;
    ReferenceExpansion& operator=(const ReferenceExpansion& other) = default;
    ReferenceExpansion(ReferenceExpansion&&) = default;
    ReferenceExpansion& operator=(ReferenceExpansion&&) = default;
    ~ReferenceExpansion() = default;

    ReferenceExpansionIterator begin() const { return ReferenceExpansionIterator(this); }
    // Becomes the expansion the constructor makes of the reference at the
    // state, keeping the storage of its space. The same borrowing holds.
    void reassign(const FieldReference& newReference, const IterationState& newState);
    void reassign(FieldReference&&, const IterationState&) = delete;
    void reassign(const FieldReference&, IterationState&&) = delete;
    // std::runtime_error "NoSuchElement" for an empty space.
    RtInternalIdentifier firstIdentifier() const;
    RtInternalIdentifier identifierAtState(const IterationState& position, bool firstOne) const;

    const std::string& getPath() const { return reference != nullptr ? reference->getPath() : ownPath; }
    // std::hash of the path.
    std::size_t getPathHash() const { return pathHash; }
    int getLayerCount() const { return space.getLayerCount(); }
    long long boxSize() const { return space.boxSize(); }
    bool isRelative() const { return relative; }
    bool isRangeLayer(int i) const;
    bool firstLayerIsRange() const { return isRangeLayer(0); }
    bool clampLayer(int i, int limit) { return space.clampUpper(i, limit); }
    bool clampUsbLayer(const ValidationContext& ctx);
    bool clampFieldLayer(const ValidationContext& ctx);
    void pinLayer(int i, int v);
    bool clampToCounts(const ValidationContext& ctx, const LayerMask& mask, int fromLayer);
    void attachInstanceIndexIfLarge(ValidationContext& ctx);
    bool isOutside(const RtInternalIdentifier& id) const;
    bool isNotCovered(const ValidationContext& ctx, const std::string& forPath, bool countParents) const;
    bool isNotCoveredWithKey(const ValidationContext& ctx, bool countParents) const;
    const IterationSpace& getSpace() const { return space; }
    const IterationState& getState() const { return *state; }

private:
    friend class ReferenceExpansionIterator;

    // The semantic index of every position but the first one asked for
    // alone: it depends on the expansion's state only and is resolved once.
    const SemanticIndexSpec& positionSpec() const;
    const SemanticIndexTemplate& indexTemplate() const;
    const std::string& displayVariant() const {
        return reference != nullptr ? reference->getDisplayVariant() : ownVariant;
    }
    // The identifier at a position, in two steps, into an identifier whose
    // storage is reused: this one reads the position's indexes, refills out
    // and tells whether a key layer took the wildcard.
    bool fillIndexes(const std::vector<int>& all, RtInternalIdentifier& out) const;
    // The rest: the semantic index, key the position's key.
    void finishSemanticIndex(bool keyed, const std::string& key, RtInternalIdentifier& out) const;

    // Null for an expansion of an identifier, which holds its own parts.
    const FieldReference* reference = nullptr;
    std::string ownPath;
    std::string ownVariant;
    std::optional<SemanticIndexTemplate> ownTemplate;
    std::size_t pathHash = 0;
    IterationSpace space;
    bool relative = false;
    const IterationState* state;
    bool useOuterState = false;
    mutable std::optional<SemanticIndexSpec> resolvedSpec;
};

}  // namespace morvelrules_48_0

#endif
