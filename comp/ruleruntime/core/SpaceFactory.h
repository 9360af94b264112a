#ifndef MORVELRULES_CORE_SPACEFACTORY_H
#define MORVELRULES_CORE_SPACEFACTORY_H

#include "ruleruntime/core/IterationSpace.h"

namespace morvelrules_48_0 {

class FieldReference;
class IterationState;
class RtInternalIdentifier;

// The space of a (repeatable) reference at a state: -1 layers take the
// state's index, the reference's filter gets the state as outer state.
IterationSpace spaceForReference(const FieldReference& reference, const IterationState& state);
// The same into a space whose storage is reused.
void refillSpaceForReference(IterationSpace& space, const FieldReference& reference, const IterationState& state);
IterationSpace spaceForIdentifier(const RtInternalIdentifier& id, const IterationState& state);

}  // namespace morvelrules_48_0

#endif
