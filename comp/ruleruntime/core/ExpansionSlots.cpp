#include "ruleruntime/core/ExpansionSlots.h"

#include <optional>

#include "ruleruntime/core/ReferenceExpansion.h"

namespace morvelrules_48_0 {

struct ExpansionSlots::Slot {
    Slot(const FieldReference& reference, const IterationState& state) : expansion(reference, state) {}

    ReferenceExpansion expansion;
    // Made at the first walk: a walk starts only once the expansion is clamped.
    std::optional<ReferenceExpansionIterator> iterator;
};

ExpansionSlots::ExpansionSlots() = default;

ExpansionSlots::~ExpansionSlots() = default;

ExpansionSlots::Lease::Lease(ExpansionSlots& slots, const FieldReference& reference, const IterationState& state)
    : slots(slots), place(slots.depth) {
    // The depth counts this lease only once its slot holds the expansion.
    if (place < slots.slots.size()) {
        slots.slots[place]->expansion.reassign(reference, state);
    } else {
        slots.slots.push_back(std::make_unique<Slot>(reference, state));
    }
    ++slots.depth;
}

ReferenceExpansion& ExpansionSlots::Lease::expansion() const {
    return slots.slots[place]->expansion;
}

ReferenceExpansionIterator& ExpansionSlots::Lease::begin() const {
    Slot& slot = *slots.slots[place];
    if (slot.iterator.has_value()) {
        slot.iterator->restart(&slot.expansion);
    } else {
        slot.iterator.emplace(&slot.expansion);
    }
    return *slot.iterator;
}

}  // namespace morvelrules_48_0
