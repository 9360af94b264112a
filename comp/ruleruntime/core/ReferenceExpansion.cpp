#include "ruleruntime/core/ReferenceExpansion.h"

#include <stdexcept>

#include "ruleruntime/core/FieldReference.h"
#include "ruleruntime/core/IdentifierConstruction.h"
#include "ruleruntime/core/LayerMask.h"
#include "ruleruntime/core/SpaceFactory.h"
#include "ruleruntime/core/ValidationContext.h"

namespace morvelrules_48_0 {

ReferenceExpansionIterator::ReferenceExpansionIterator(const ReferenceExpansion* expansion)
    : expansion(expansion), iterator(expansion->getSpace().begin()) {}

const RtInternalIdentifier& ReferenceExpansionIterator::next() {
    iterator.next(scratch);
    expansion->identifierInto(scratch, current);
    return current;
}

ReferenceExpansion::ReferenceExpansion(const FieldReference& reference, const IterationState& state)
    : path(reference.getPath()),
      pathHash(reference.getPathHash()),
      space(spaceForReference(reference, state)),
      relative(reference.isRelative()),
      indexTemplate(reference.getIndexTemplate() != nullptr ? *reference.getIndexTemplate() : SemanticIndexTemplate()),
      displayVariant(reference.getDisplayVariant()),
      state(state),
      useOuterState(reference.getUseOuterState()) {}

ReferenceExpansion::ReferenceExpansion(const RtInternalIdentifier& id, const IterationState& state)
    : path(id.getPath()),
      pathHash(std::hash<std::string>()(path)),
      space(spaceForIdentifier(id, state)),
      relative(id.getPath().empty() || id.getPath()[0] != '/'),
      indexTemplate(SemanticIndexTemplate::fromSpec(id.getSpec())),
      displayVariant(id.getDisplayVariant()),
      state(state) {}

ReferenceExpansion::ReferenceExpansion(const ReferenceExpansion& other)
    : path(other.path),
      pathHash(other.pathHash),
      space(std::make_unique<IterationSpace>(*other.space)),
      relative(other.relative),
      indexTemplate(other.indexTemplate),
      displayVariant(other.displayVariant),
      state(other.state),
      useOuterState(other.useOuterState) {}

ReferenceExpansion& ReferenceExpansion::operator=(const ReferenceExpansion& other) {
    if (this != &other) {
        ReferenceExpansion copy(other);
        *this = std::move(copy);
    }
    return *this;
}

RtInternalIdentifier ReferenceExpansion::identifierAtState(const IterationState& position, bool firstOne) const {
    const IterationState& s =
        firstOne && useOuterState && state.getOuter() != nullptr ? *state.getOuter() : state;
    return identifierAt(path, position, displayVariant, indexTemplate.resolve(s));
}

const SemanticIndexSpec& ReferenceExpansion::positionSpec() const {
    if (resolvedSpec == nullptr) resolvedSpec = std::make_unique<SemanticIndexSpec>(indexTemplate.resolve(state));
    return *resolvedSpec;
}

void ReferenceExpansion::identifierInto(const IterationState& position, RtInternalIdentifier& out) const {
    // As identifierAt: the position's first index is the Usb number, the
    // first -6 among the rest becomes -4 addressed by the position's key
    // unless the reference names its semantic index itself.
    const std::vector<int>& all = position.getIndexes();
    std::vector<int>& indexes = out.refill(path, pathHash, all.empty() ? -2 : all.front(), displayVariant);
    if (all.size() > 1) indexes.assign(all.begin() + 1, all.end());
    const SemanticIndexSpec& spec = positionSpec();
    bool keyed = false;
    for (int& i : indexes) {
        if (i == -6) {
            i = -4;
            keyed = true;
            break;
        }
    }
    if (keyed && spec.isNone()) {
        out.setSpec(SemanticIndexSpec(position.getKey()));
    } else if (!spec.isNone()) {
        out.setSpec(spec);
    }
}

RtInternalIdentifier ReferenceExpansion::firstIdentifier() const {
    IterationSpaceIterator it = space->begin();
    IterationState st;
    it.next(st);
    return identifierAtState(st, true);
}

bool ReferenceExpansion::isRangeLayer(int i) const {
    if (i < 0 || i >= space->getLayerCount()) return false;
    return space->getLower()[static_cast<std::size_t>(i)] < space->getUpper()[static_cast<std::size_t>(i)];
}

bool ReferenceExpansion::clampUsbLayer(const ValidationContext& ctx) { return clampLayer(0, ctx.getLayerCount(0)); }

bool ReferenceExpansion::clampFieldLayer(const ValidationContext& ctx) {
    return clampLayer(space->getLayerCount() - 1, ctx.getMaxFieldRepetition());
}

void ReferenceExpansion::pinLayer(int i, int v) {
    if (i < 0 || i >= space->getLayerCount()) return;
    space->setLower(i, v);
    space->setUpper(i, v);
}

bool ReferenceExpansion::clampToCounts(const ValidationContext& ctx, const LayerMask& mask, int fromLayer) {
    int last = space->getLayerCount();
    bool changed = false;
    if (relative) {
        if (mask.isLastLayerSelected()) changed = clampFieldLayer(ctx) || changed;
        last -= 1;
    }
    for (int i = fromLayer; i < last; ++i) {
        if (mask.isLayerSelected(i)) changed = clampLayer(i, ctx.getLayerCount(i)) || changed;
    }
    return changed;
}

void ReferenceExpansion::attachInstanceIndexIfLarge(ValidationContext& ctx) {
    space->setInstanceIndexIfLarge(ctx.getInstanceIndex());
}

bool ReferenceExpansion::isOutside(const RtInternalIdentifier& id) const {
    const std::vector<int> v = id.getIndexesWithUsb();
    const std::vector<int>& lower = space->getLower();
    const std::vector<int>& upper = space->getUpper();
    for (std::size_t i = 0; i < v.size() && i < lower.size(); ++i) {
        if (lower[i] > 0 && v[i] > 0 && (v[i] < lower[i] || v[i] > upper[i])) return true;
    }
    return false;
}

bool ReferenceExpansion::isNotCovered(const ValidationContext& ctx, const std::string& forPath, bool countParents) const {
    const std::set<RtInternalIdentifier>* entries = ctx.findPartialInstances(forPath);
    if (entries == nullptr) return true;
    for (const RtInternalIdentifier& e : *entries) {
        if (isOutside(e)) continue;
        const std::vector<int> v = e.getIndexesWithUsb();
        for (int i = 0; i < space->getLayerCount(); ++i) {
            if (isRangeLayer(i) && static_cast<std::size_t>(i) < v.size() && v[static_cast<std::size_t>(i)] != 0) {
                return true;
            }
        }
    }
    return !ctx.isResolvedKnown(firstIdentifier(), countParents);
}

bool ReferenceExpansion::isNotCoveredWithKey(const ValidationContext& ctx, bool countParents) const {
    if (isNotCovered(ctx, path, countParents)) return true;
    if (indexTemplate.getKind() != 1 || indexTemplate.getKeyReference().isEmpty()) return false;
    const ReferenceExpansion key(indexTemplate.getKeyReference(), state);
    return key.isNotCovered(ctx, indexTemplate.getKeyReference().getPath(), countParents);
}

}  // namespace morvelrules_48_0
