#ifndef MORVELRULES_CORE_EXPANSIONSLOTS_H
#define MORVELRULES_CORE_EXPANSIONSLOTS_H

#include <cstddef>
#include <memory>
#include <vector>

namespace morvelrules_48_0 {

class FieldReference;
class IterationState;
class ReferenceExpansion;
class ReferenceExpansionIterator;

// Expansions of references whose storage is kept from one to the next: a
// controller expands a repeated reference at nearly every position of a
// rule, and the bounds, positions and identifier of a fresh expansion cost
// more than the walk of a short one. A lease holds one slot while it
// lives; leases nest, as a row filter may expand a reference while a walk
// is under way, and end in the reverse order. The slots belong to one
// controller and are used from its thread only.
class ExpansionSlots {
public:
    ExpansionSlots();
    ~ExpansionSlots();
    ExpansionSlots(const ExpansionSlots&) = delete;
    ExpansionSlots& operator=(const ExpansionSlots&) = delete;

    // The expansion of the reference at the state, as ReferenceExpansion
    // makes it, borrowing both the same way.
    class Lease {
    public:
        Lease(ExpansionSlots& slots, const FieldReference& reference, const IterationState& state);
        Lease(ExpansionSlots&, FieldReference&&, const IterationState&) = delete;
        Lease(ExpansionSlots&, const FieldReference&, IterationState&&) = delete;
        ~Lease() { --slots.depth; }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        ReferenceExpansion& expansion() const;
        // The iterator over the expansion as it stands now, started as
        // ReferenceExpansion::begin starts one; valid while the lease lives.
        ReferenceExpansionIterator& begin() const;

    private:
        ExpansionSlots& slots;
        std::size_t place;
    };

private:
    struct Slot;
    std::vector<std::unique_ptr<Slot>> slots;
    std::size_t depth = 0;
};

}  // namespace morvelrules_48_0

#endif
