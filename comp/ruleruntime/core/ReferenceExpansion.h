#ifndef MORVELRULES_CORE_REFERENCEEXPANSION_H
#define MORVELRULES_CORE_REFERENCEEXPANSION_H

#include <memory>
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
// until the next call of next(); a caller that keeps it copies it.
class ReferenceExpansionIterator {
public:
    explicit ReferenceExpansionIterator(const ReferenceExpansion* expansion);
    bool hasNext() const { return iterator.hasNext(); }
    const RtInternalIdentifier& next();

private:
    const ReferenceExpansion* expansion;
    IterationSpaceIterator iterator;
    IterationState scratch;
    RtInternalIdentifier current;
};

// A repeatable reference at the rule's state, turned into the space of all
// identifiers it stands for. The state is borrowed as the outer state of
// the reference's filter and must outlive the expansion.
class ReferenceExpansion {
public:
    ReferenceExpansion(const FieldReference& reference, const IterationState& state);
    ReferenceExpansion(const RtInternalIdentifier& id, const IterationState& state);
    ReferenceExpansion(const ReferenceExpansion& other);
    ReferenceExpansion& operator=(const ReferenceExpansion& other);
    ReferenceExpansion(ReferenceExpansion&&) = default;
    ReferenceExpansion& operator=(ReferenceExpansion&&) = default;
    ~ReferenceExpansion() = default;

    ReferenceExpansionIterator begin() const { return ReferenceExpansionIterator(this); }
    // std::runtime_error "NoSuchElement" for an empty space.
    RtInternalIdentifier firstIdentifier() const;
    RtInternalIdentifier identifierAtState(const IterationState& position, bool firstOne) const;
    // The same as identifierAtState(position, false), into an identifier
    // whose storage is reused.
    void identifierInto(const IterationState& position, RtInternalIdentifier& out) const;

    const std::string& getPath() const { return path; }
    // std::hash of the path.
    std::size_t getPathHash() const { return pathHash; }
    int getLayerCount() const { return space->getLayerCount(); }
    long long boxSize() const { return space->boxSize(); }
    bool isRelative() const { return relative; }
    bool isRangeLayer(int i) const;
    bool firstLayerIsRange() const { return isRangeLayer(0); }
    bool clampLayer(int i, int limit) { return space->clampUpper(i, limit); }
    bool clampUsbLayer(const ValidationContext& ctx);
    bool clampFieldLayer(const ValidationContext& ctx);
    void pinLayer(int i, int v);
    bool clampToCounts(const ValidationContext& ctx, const LayerMask& mask, int fromLayer);
    void attachInstanceIndexIfLarge(ValidationContext& ctx);
    bool isOutside(const RtInternalIdentifier& id) const;
    bool isNotCovered(const ValidationContext& ctx, const std::string& forPath, bool countParents) const;
    bool isNotCoveredWithKey(const ValidationContext& ctx, bool countParents) const;
    const IterationSpace& getSpace() const { return *space; }
    const IterationState& getState() const { return state; }

private:
    // The semantic index of every position but the first one asked for
    // alone: it depends on the expansion's state only and is resolved once.
    const SemanticIndexSpec& positionSpec() const;

    std::string path;
    std::size_t pathHash = 0;
    std::unique_ptr<IterationSpace> space;
    bool relative = false;
    SemanticIndexTemplate indexTemplate;
    std::string displayVariant;
    IterationState state;
    bool useOuterState = false;
    mutable std::unique_ptr<SemanticIndexSpec> resolvedSpec;
};

}  // namespace morvelrules_48_0

#endif
