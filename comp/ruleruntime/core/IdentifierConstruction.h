#ifndef MORVELRULES_CORE_IDENTIFIERCONSTRUCTION_H
#define MORVELRULES_CORE_IDENTIFIERCONSTRUCTION_H

#include <string>

#include "ruleruntime/core/RtInternalIdentifier.h"

namespace morvelrules_48_0 {

class FieldReference;
class IterationState;

// The identifier of a path at an iteration state: the state's first index
// is the Usb number, the rest are the indexes; the first -6 becomes -4
// with the state's key.
RtInternalIdentifier identifierAt(const std::string& path, const IterationState& state,
                                  const std::string& displayVariant, const SemanticIndexSpec& spec);
RtInternalIdentifier identifierAt(const std::string& path, const IterationState& state);
// The identifier a reference names at a state; every layer must be fixed
// (std::runtime_error otherwise).
RtInternalIdentifier identifierOf(const FieldReference& reference, const IterationState& state);
// The same into an identifier whose storage is reused: the value reads of
// the rules resolve their references at every position.
void identifierInto(const FieldReference& reference, const IterationState& state, RtInternalIdentifier& out);
// The same for an identifier that does not outlive the reference: it
// borrows the reference's path and the value store's cell of it.
void scratchIdentifierInto(const FieldReference& reference, const IterationState& state, RtInternalIdentifier& out);

}  // namespace morvelrules_48_0

#endif
