/*
 * Walks two nested levels: the positions of the group's space outside, and at each position the
 * identifiers of one member expansion after another. reposition ties the levels together by
 * pinning the members to the outer position and starting new member iterators. prepare narrows the
 * spaces and restarts the walk, so it belongs before the first nextIdentifier call.
 */
#include "ruleruntime/core/GroupExpansion.h"

#include "ruleruntime/core/LayerMask.h"
#include "ruleruntime/core/SpaceFactory.h"
#include "ruleruntime/core/ValidationContext.h"

namespace morvelrules_48_0 {

GroupExpansion::GroupExpansion(const FieldReference& group, const std::vector<FieldReference>& memberRefs,
                               const IterationState& state)
    : outerSpace(spaceForReference(group, state)), outerIterator(outerSpace.begin()), memberReferences(memberRefs) {
    outerIterator.next(outerState);
    members.reserve(memberReferences.size());
    // The expansions point into memberReferences, so that vector must not grow or be reassigned
    // once this loop has run.
    for (const FieldReference& m : memberReferences) members.emplace_back(m, state);
    reposition();
}

void GroupExpansion::reposition() {
    // Iterators made for the previous position are dropped first, and new ones are taken after the
    // pinning so that they walk the new position.
    memberIterators.clear();
    for (ReferenceExpansion& m : members) {
        for (std::size_t i = 0; i < outerState.getIndexes().size(); ++i) {
            m.pinLayer(static_cast<int>(i), outerState.getIndexes()[i]);
        }
    }
    for (const ReferenceExpansion& m : members) memberIterators.push_back(m.begin());
    currentMember = 0;
}

bool GroupExpansion::advanceOuter() {
    if (!outerIterator.hasNext()) {
        hasMore = false;
        return false;
    }
    outerIterator.next(outerState);
    reposition();
    return true;
}

RtInternalIdentifier GroupExpansion::nextIdentifier() {
    // With two members giving 2 and 0 identifiers, two calls return the first member's; the third
    // steps past both members and moves the outer position. A group without members runs through
    // its positions and ends at the closing identifier, which further calls return again.
    while (hasMore) {
        if (currentMember >= memberIterators.size()) {
            if (!advanceOuter()) break;
            continue;
        }
        if (memberIterators[currentMember].hasNext()) return memberIterators[currentMember].next();
        ++currentMember;
    }
    return RtInternalIdentifier(std::string(), std::vector<int>(), -2);
}

void GroupExpansion::prepare(ValidationContext& ctx, const LayerMask& mask) {
    for (int i = 0; i < outerSpace.getLayerCount(); ++i) {
        if (mask.isLayerSelected(i)) outerSpace.clampUpper(i, ctx.getLayerCount(i));
    }
    outerSpace.setInstanceIndexIfLarge(ctx.getInstanceIndex());
    const int n = outerSpace.getLayerCount();
    for (ReferenceExpansion& m : members) {
        m.clampToCounts(ctx, mask, n);
        m.attachInstanceIndexIfLarge(ctx);
    }
    // The old iterator was taken before the clamping, so the walk starts over from a new one. next
    // is called without asking hasNext, as in the constructor, so the narrowed space needs at
    // least one position.
    outerIterator = outerSpace.begin();
    hasMore = true;
    outerIterator.next(outerState);
    reposition();
}

bool GroupExpansion::anyMemberNotCovered(const ValidationContext& ctx, bool countParents) const {
    for (const ReferenceExpansion& m : members) {
        if (m.isNotCoveredWithKey(ctx, countParents)) return true;
    }
    return false;
}

}  // namespace morvelrules_48_0
