/*
 * Turns a field reference or an identifier, taken at an iteration state, into a space of index
 * positions and builds the identifiers found there. The iterator walks that space; at each
 * position fillIndexes refills one reused identifier, and finishSemanticIndex then settles its
 * semantic index. An expansion of a reference reads path, variant and template through the
 * borrowed reference, while one of an identifier holds its own. The clamp and pin methods change
 * the bounds of the space, and the isNotCovered checks hold it against the instances known to a
 * validation context.
 */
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

void ReferenceExpansionIterator::restart(const ReferenceExpansion* newExpansion) {
    expansion = newExpansion;
    expansion->getSpace().beginInto(iterator);
}

const RtInternalIdentifier& ReferenceExpansionIterator::next() {
    // The identifier is built from the iterator's own position before the
    // iterator moves on, and gets its semantic index after that, in the
    // order a copy of the position would see: a move that raises leaves
    // the semantic index unasked.
    if (!iterator.hasNext()) throw std::runtime_error("NoSuchElement");
    const bool keyed = expansion->fillIndexes(iterator.currentIndexes(), current);
    // The key text belongs to the position about to be left, so it is saved before moveOn.
    if (keyed) keyOfCurrent = iterator.currentKeyText();
    iterator.moveOn();
    expansion->finishSemanticIndex(keyed, keyOfCurrent, current);
    return current;
}

namespace {

// One shared empty template, so that indexTemplate can return a reference even when there is
// nothing to refer to.
const SemanticIndexTemplate& noTemplate() {
    static const SemanticIndexTemplate none;
    return none;
}

}  // namespace

ReferenceExpansion::ReferenceExpansion(const FieldReference& reference, const IterationState& state)
    : reference(&reference),
      pathHash(reference.getPathHash()),
      space(spaceForReference(reference, state)),
      relative(reference.isRelative()),
      state(&state),
      useOuterState(reference.getUseOuterState()) {}

// The reference pointer stays null, which is what switches getPath and displayVariant to the own
// parts. The hash reads ownPath, so ownPath must stay declared before pathHash. A path without a
// leading slash, the empty one included, counts as relative.
ReferenceExpansion::ReferenceExpansion(const RtInternalIdentifier& id, const IterationState& state)
    : ownPath(id.getPath()),
      ownVariant(id.getDisplayVariant()),
      ownTemplate(SemanticIndexTemplate::fromSpec(id.getSpec())),
      pathHash(std::hash<std::string>()(ownPath)),
      space(spaceForIdentifier(id, state)),
      relative(id.getPath().empty() || id.getPath()[0] != '/'),
      state(&state) {}

void ReferenceExpansion::reassign(const FieldReference& newReference, const IterationState& newState) {
    // The space first: a state it cannot resolve raises as the constructor does.
    refillSpaceForReference(space, newReference, newState);
    reference = &newReference;
    ownPath.clear();
    ownVariant.clear();
    // indexTemplate prefers an own template, so one left over from an identifier would hide that
    // of the new reference.
    ownTemplate.reset();
    pathHash = newReference.getPathHash();
    relative = newReference.isRelative();
    state = &newState;
    useOuterState = newReference.getUseOuterState();
    // The cached semantic index was resolved from the old template and state; dropping it makes
    // positionSpec resolve again.
    resolvedSpec.reset();
}

const SemanticIndexTemplate& ReferenceExpansion::indexTemplate() const {
    if (ownTemplate.has_value()) return *ownTemplate;
    const SemanticIndexTemplate* t = reference != nullptr ? reference->getIndexTemplate() : nullptr;
    return t != nullptr ? *t : noTemplate();
}

// position supplies the indexes, while the semantic index is resolved from the expansion's state.
// Only for the first identifier, and only if the reference asks for it and an outer state exists,
// does the outer state take its place.
RtInternalIdentifier ReferenceExpansion::identifierAtState(const IterationState& position, bool firstOne) const {
    const IterationState& s =
        firstOne && useOuterState && state->getOuter() != nullptr ? *state->getOuter() : *state;
    return identifierAt(getPath(), position, displayVariant(), indexTemplate().resolve(s));
}

const SemanticIndexSpec& ReferenceExpansion::positionSpec() const {
    // Clamping or pinning layers does not touch this cache, because neither the template nor the
    // state depends on the bounds.
    if (!resolvedSpec.has_value()) resolvedSpec.emplace(indexTemplate().resolve(*state));
    return *resolvedSpec;
}

bool ReferenceExpansion::fillIndexes(const std::vector<int>& all, RtInternalIdentifier& out) const {
    // As identifierAt: the position's first index is the Usb number, the
    // first -6 among the rest becomes -4 addressed by the position's key
    // unless the reference names its semantic index itself. An identifier
    // of a reference reads the reference's path and what the value store
    // made of it where they stand.
    const int usb = all.empty() ? -2 : all.front();
    std::vector<int>& indexes =
        reference != nullptr
            ? out.refillBorrowing(reference->getPath(), pathHash, usb, reference->getDisplayVariant(),
                                  reference->storeKeyCell())
            : out.refill(ownPath, pathHash, usb, ownVariant);
    // The first entry is already used as the Usb number. A position of 3, -6, 2 gives Usb 3 and
    // the indexes -4, 2, and the method returns true. A second -6 would stay as it is.
    if (all.size() > 1) indexes.assign(all.begin() + 1, all.end());
    for (int& i : indexes) {
        if (i == -6) {
            i = -4;
            return true;
        }
    }
    return false;
}

void ReferenceExpansion::finishSemanticIndex(bool keyed, const std::string& key, RtInternalIdentifier& out) const {
    const SemanticIndexSpec& spec = positionSpec();
    // A semantic index named by the template wins over the position's key; the key is used only
    // when the template resolves to none.
    if (keyed && spec.isNone()) {
        out.setSpec(SemanticIndexSpec(key));
    } else if (!spec.isNone()) {
        out.setSpec(spec);
    }
}

// Starts its own walk of the space, so an iterator already in use keeps its position.
RtInternalIdentifier ReferenceExpansion::firstIdentifier() const {
    IterationSpaceIterator it = space.begin();
    IterationState st;
    it.next(st);
    return identifierAtState(st, true);
}

// A layer is a range only if it spans more than one value; equal bounds or a layer number outside
// the space give false.
bool ReferenceExpansion::isRangeLayer(int i) const {
    if (i < 0 || i >= space.getLayerCount()) return false;
    return space.getLower()[static_cast<std::size_t>(i)] < space.getUpper()[static_cast<std::size_t>(i)];
}

bool ReferenceExpansion::clampUsbLayer(const ValidationContext& ctx) { return clampLayer(0, ctx.getLayerCount(0)); }

bool ReferenceExpansion::clampFieldLayer(const ValidationContext& ctx) {
    return clampLayer(space.getLayerCount() - 1, ctx.getMaxFieldRepetition());
}

// Equal bounds leave a single value, so isRangeLayer is false for this layer afterwards. Layer
// numbers outside the space are ignored.
void ReferenceExpansion::pinLayer(int i, int v) {
    if (i < 0 || i >= space.getLayerCount()) return;
    space.setLower(i, v);
    space.setUpper(i, v);
}

bool ReferenceExpansion::clampToCounts(const ValidationContext& ctx, const LayerMask& mask, int fromLayer) {
    int last = space.getLayerCount();
    bool changed = false;
    if (relative) {
        // In a relative reference the last layer is limited by the field repetition and not by a
        // layer count, so the loop below must leave it out. With four layers and fromLayer 1, the
        // loop covers layers 1 and 2. The clamp call stands before "|| changed" because
        // short-circuiting would otherwise skip it after the first change.
        if (mask.isLastLayerSelected()) changed = clampFieldLayer(ctx) || changed;
        last -= 1;
    }
    for (int i = fromLayer; i < last; ++i) {
        if (mask.isLayerSelected(i)) changed = clampLayer(i, ctx.getLayerCount(i)) || changed;
    }
    return changed;
}

void ReferenceExpansion::attachInstanceIndexIfLarge(ValidationContext& ctx) {
    space.setInstanceIndexIfLarge(ctx.getInstanceIndex());
}

// Compares layer by layer, with the Usb number as layer 0. Only positive lower bounds and positive
// indexes can disagree: for bounds 2 to 4, index 5 is outside, while 0 or a negative index is not.
// Layers that only one side has are not compared.
bool ReferenceExpansion::isOutside(const RtInternalIdentifier& id) const {
    const std::vector<int> v = id.getIndexesWithUsb();
    const std::vector<int>& lower = space.getLower();
    const std::vector<int>& upper = space.getUpper();
    for (std::size_t i = 0; i < v.size() && i < lower.size(); ++i) {
        if (lower[i] > 0 && v[i] > 0 && (v[i] < lower[i] || v[i] > upper[i])) return true;
    }
    return false;
}

bool ReferenceExpansion::isNotCovered(const ValidationContext& ctx, const std::string& forPath, bool countParents) const {
    const std::set<RtInternalIdentifier>* entries = ctx.findPartialInstances(forPath);
    // No entries under the path already counts as not covered.
    if (entries == nullptr) return true;
    for (const RtInternalIdentifier& e : *entries) {
        if (isOutside(e)) continue;
        const std::vector<int> v = e.getIndexesWithUsb();
        for (int i = 0; i < space.getLayerCount(); ++i) {
            // An entry inside the bounds that has a nonzero index in a range layer settles the
            // answer. Without such an entry, the first identifier decides, so an empty space
            // raises there.
            if (isRangeLayer(i) && static_cast<std::size_t>(i) < v.size() && v[static_cast<std::size_t>(i)] != 0) {
                return true;
            }
        }
    }
    return !ctx.isResolvedKnown(firstIdentifier(), countParents);
}

bool ReferenceExpansion::isNotCoveredWithKey(const ValidationContext& ctx, bool countParents) const {
    // The expansion's own path is checked first. Only if that is covered, and the template is of
    // kind 1 with a key reference, is the key reference expanded at the same state and checked as
    // well.
    if (isNotCovered(ctx, getPath(), countParents)) return true;
    if (indexTemplate().getKind() != 1 || indexTemplate().getKeyReference().isEmpty()) return false;
    const ReferenceExpansion key(indexTemplate().getKeyReference(), *state);
    return key.isNotCovered(ctx, indexTemplate().getKeyReference().getPath(), countParents);
}

}  // namespace morvelrules_48_0
