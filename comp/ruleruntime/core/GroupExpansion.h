#ifndef MORVELRULES_CORE_GROUPEXPANSION_H
#define MORVELRULES_CORE_GROUPEXPANSION_H

#include <vector>

#include "ruleruntime/core/FieldReference.h"
#include "ruleruntime/core/IterationSpace.h"
#include "ruleruntime/core/ReferenceExpansion.h"

namespace morvelrules_48_0 {

class LayerMask;
class ValidationContext;

// Walks the positions of a group reference and, at each, the identifiers
// of its member references pinned to that position.
class GroupExpansion {
public:
    // std::runtime_error "NoSuchElement" when the group's space is empty.
    GroupExpansion(const FieldReference& group, const std::vector<FieldReference>& members,
                   const IterationState& state);
    // The state is borrowed (it must outlive the expansion); the member
    // references are copied.
    GroupExpansion(const FieldReference&, const std::vector<FieldReference>&, IterationState&&) = delete;
    GroupExpansion(const GroupExpansion&) = delete;
    GroupExpansion& operator=(const GroupExpansion&) = delete;

    void prepare(ValidationContext& ctx, const LayerMask& mask);
    // An identifier with an empty path once everything is walked.
    RtInternalIdentifier nextIdentifier();
    bool advanceOuter();
    long long outerBoxSize() const { return outerSpace.boxSize(); }
    bool anyMemberNotCovered(const ValidationContext& ctx, bool countParents) const;

private:
    void reposition();

    IterationSpace outerSpace;
    IterationSpaceIterator outerIterator;
    IterationState outerState;
    // The expansions borrow their references from memberReferences.
    std::vector<FieldReference> memberReferences;
    std::vector<ReferenceExpansion> members;
    std::vector<ReferenceExpansionIterator> memberIterators;
    std::size_t currentMember = 0;
    bool hasMore = true;
};

}  // namespace morvelrules_48_0

#endif
