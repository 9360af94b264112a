/*
 * Decides whether the fields behind a list of references are given, absent, mixed or numbered
 * without gaps. A repeatable reference is expanded into identifiers, which are walked until one
 * settles the answer; several checks first clamp the expansion to what the data holds.
 * getFieldState drives the decisions: 0 counts as given, 1 as absent and 2 as neither.
 * ResultUnknown is returned when a filter leaves a finding open, but allAbsent and anyAbsent also
 * use it as their positive answer without a filter, so callers must compare with ResultFalse. The
 * clamp bounds are cached in the context and renewed when its generation changes.
 */
#include "ruleruntime/core/RuntimeController.h"

#include <exception>
#include <memory>
#include <set>
#include <unordered_map>

#include "ruleruntime/core/IdentifierConstruction.h"
#include "ruleruntime/core/IndexMapper.h"
#include "ruleruntime/core/ReferenceExpansion.h"
#include "ruleruntime/core/RuntimeText.h"
#include "ruleruntime/core/ValidationContext.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"
#include "ruleruntime/meta/ValidationLogger.h"

namespace morvelrules_48_0 {

namespace {

// What clampUsbLayerBySegment works out per reference path, kept by the
// context: the first segment of the path name the meta model gives (or
// what the meta model raised for the path), asked once per meta model, and
// the greatest Usb number of that segment, asked again when the data has
// changed.
class UsbBoundsOfPaths : public ValidationContext::RunCache {
public:
    struct Bound {
        std::string path;
        std::exception_ptr error;
        std::vector<std::string> segment;
        bool maxKnown = false;
        std::uint64_t generation = 0;
        int maxUsb = 0;
    };

    // The hash only selects a bucket; the path itself is compared, so two paths with equal hashes
    // keep separate entries. The returned reference lasts only until another call adds to the same
    // bucket or brings a different meta model, so use it before calling again.
    Bound& boundOf(const IMetaDataValidierung* meta, const std::string& path, std::size_t pathHash) {
        // Segment names depend on the meta model, so a different one makes every stored entry
        // worthless, stored errors included.
        if (meta != askedMeta) {
            bounds.clear();
            askedMeta = meta;
        }
        std::vector<Bound>& sameHash = bounds[pathHash];
        for (Bound& b : sameHash) {
            if (b.path == path) return b;
        }
        Bound b;
        b.path = path;
        try {
            b.segment.push_back(firstPathSegment(meta != nullptr ? meta->getPfadName(path) : path));
        } catch (...) {
            // The exception is kept with the entry, so a failing path is not asked again but fails
            // the same way each time.
            b.error = std::current_exception();
        }
        sameHash.push_back(std::move(b));
        return sameHash.back();
    }

private:
    const IMetaDataValidierung* askedMeta = nullptr;
    std::unordered_map<std::size_t, std::vector<Bound>> bounds;
};

// Names the cache among the context's run caches.
const char usbBoundsOwner = 0;

}  // namespace

// A stored error is thrown again before segment is used, because it is empty in that case. The
// greatest Usb number is reused until the generation of the context moves on, then read anew, and
// it limits layer 0.
bool RuntimeController::clampUsbLayerBySegment(ReferenceExpansion& e) const {
    UsbBoundsOfPaths::Bound& b = context->runCache<UsbBoundsOfPaths>(&usbBoundsOwner).boundOf(meta, e.getPath(), e.getPathHash());
    if (b.error) std::rethrow_exception(b.error);
    if (!b.maxKnown || b.generation != context->getGeneration()) {
        b.maxUsb = context->getMaxUsbOf(b.segment);
        b.generation = context->getGeneration();
        b.maxKnown = true;
    }
    return e.clampLayer(0, b.maxUsb);
}

bool RuntimeController::clampExpansion(ReferenceExpansion& e, bool full) const {
    if (full) return e.clampToCounts(*context, layerMask, 0);
    bool clamped = clampUsbLayerBySegment(e);
    // The last layer of a relative expansion is left to clampFieldLayer. With four layers the loop
    // handles 1 and 2, and layer 0 was already done by segment.
    const int last = e.getLayerCount() - (e.isRelative() ? 1 : 0);
    // The clamp call stands left of the || on purpose: the other way round, an earlier success
    // would skip the remaining layers.
    for (int layer = 1; layer < last; ++layer) clamped = e.clampLayer(layer, context->getLayerCount(layer)) || clamped;
    if (e.isRelative()) clamped = e.clampFieldLayer(*context) || clamped;
    return clamped;
}

// One field that is not given makes the answer false at once, filter or not. The expansion is not
// clamped, since that would take positions out of the walk that could be the missing field. An
// empty list yields true.
ValidationResultType RuntimeController::allGiven(const IterationState& state, const ReferenceList& refs) const {
    bool pending = false;
    for (const FieldReference& ref : refs) {
        if (!ref.isRepeatable()) {
            if (getFieldState(scratchOf(ref, state), false) != 0) return ResultFalse;
            continue;
        }
        pending = pending || ref.hasFilter();
        const ExpansionSlots::Lease lease(expansions, ref, state);
        for (ReferenceExpansionIterator& it = lease.begin(); it.hasNext();) {
            if (getFieldState(it.next(), false) != 0) return ResultFalse;
        }
    }
    return pending ? ResultUnknown : ResultTrue;
}

// Asks for the strict state and needs exactly 1, so an undefined field also makes it false. The
// positive answer is ResultUnknown, never ResultTrue, and an empty list gets it too.
ValidationResultType RuntimeController::allAbsent(const IterationState& state, const ReferenceList& refs) const {
    for (const FieldReference& ref : refs) {
        if (!ref.isRepeatable()) {
            if (getFieldState(scratchOf(ref, state), true) != 1) return ResultFalse;
            continue;
        }
        const ExpansionSlots::Lease lease(expansions, ref, state);
        clampExpansion(lease.expansion(), true);
        for (ReferenceExpansionIterator& it = lease.begin(); it.hasNext();) {
            if (getFieldState(it.next(), true) != 1) return ResultFalse;
        }
    }
    return ResultUnknown;
}

ValidationResultType RuntimeController::anyGiven(const IterationState& state, const ReferenceList& refs) const {
    for (const FieldReference& ref : refs) {
        if (!ref.isRepeatable()) {
            if (getFieldState(scratchOf(ref, state), false) == 0) return ResultTrue;
            continue;
        }
        const ExpansionSlots::Lease lease(expansions, ref, state);
        ReferenceExpansion& e = lease.expansion();
        clampExpansion(e, false);
        // Clamping and attaching the index come before lease.begin(), so the walk starts on the
        // reduced expansion.
        e.attachInstanceIndexIfLarge(*context);
        for (ReferenceExpansionIterator& it = lease.begin(); it.hasNext();) {
            // The first hit decides: if it lies in a filtered reference the answer is unknown, and
            // later references are not consulted.
            if (getFieldState(it.next(), false) == 0) return ref.hasFilter() ? ResultUnknown : ResultTrue;
        }
    }
    return ResultFalse;
}

ValidationResultType RuntimeController::anyAbsent(const IterationState& state, const ReferenceList& refs) const {
    for (const FieldReference& ref : refs) {
        if (!ref.isRepeatable()) {
            if (getFieldState(scratchOf(ref, state), true) == 1) return ResultUnknown;
            continue;
        }
        const ReferenceExpansion e(ref, state);
        for (ReferenceExpansionIterator it = e.begin(); it.hasNext();) {
            if (getFieldState(it.next(), true) == 1) return ResultUnknown;
        }
    }
    return ResultFalse;
}

// Remembers the first usable state and looks for a different one across all references. States 0,
// 2, 1 give unknown, because 2 is skipped and 1 differs from 0; 0, 2, 0 give false.
ValidationResultType RuntimeController::partlyGiven(const IterationState& state, const ReferenceList& refs) const {
    int first = -1;
    const auto differs = [&](const RtInternalIdentifier& id) {
        int s = getFieldState(id, false);
        // Absent: it has no value, strictly it may be undefined.
        if (s == 1 && !isDefined(id, true)) s = 2;
        if (s == 2) return false;
        if (first < 0) {
            first = s;
            return false;
        }
        return s != first;
    };
    for (const FieldReference& ref : refs) {
        if (!ref.isRepeatable()) {
            if (differs(resolveFieldReference(state, ref))) return ResultUnknown;
            continue;
        }
        const ReferenceExpansion e(ref, state);
        for (ReferenceExpansionIterator it = e.begin(); it.hasNext();) {
            if (differs(it.next())) return ResultUnknown;
        }
    }
    return ResultFalse;
}

ValidationResultType RuntimeController::notExactlyOneGiven(const IterationState& state, const ReferenceList& refs) const {
    // allAbsent must be compared with ResultFalse, as it reports success as unknown. Past this
    // point the count can still be 0, when a field is undefined, and the result is then false.
    if (allAbsent(state, refs) != ResultFalse) return ResultUnknown;
    int count = 0;
    bool pending = false;
    for (const FieldReference& ref : refs) {
        if (!ref.isRepeatable()) {
            if (getFieldState(scratchOf(ref, state), false) == 0) ++count;
        } else {
            ReferenceExpansion e(ref, state);
            clampExpansion(e, false);
            // Counting stops at two, since more hits cannot change the answer. pending is set only
            // by filtered fields that were actually given.
            for (ReferenceExpansionIterator it = e.begin(); it.hasNext() && count <= 1;) {
                if (getFieldState(it.next(), false) == 0) {
                    ++count;
                    pending = pending || ref.hasFilter();
                }
            }
        }
        if (count > 1) return pending ? ResultUnknown : ResultTrue;
    }
    return ResultFalse;
}

// Looks at the first identifier of each reference, resolved against the passed indexes instead of
// the current iteration.
bool RuntimeController::allAbsentAt(const std::vector<int>& indexes, const ReferenceList& refs) const {
    const IterationState at(indexes, std::string());
    for (const FieldReference& ref : refs) {
        const ReferenceExpansion e(ref, at);
        if (getFieldState(e.firstIdentifier(), true) != 1) return false;
    }
    return true;
}

// Reports a filled row whose predecessor is blank. For row 4 the other two indexes are kept and
// row 3 is tested; row 1 has no predecessor and is never reported.
ValidationResultType RuntimeController::rowsNotAscending(const IterationState& state, const ReferenceList& refs) const {
    if (logger != nullptr && logger->isDebugEnabled()) logger->debug("zeilenNichtAufsteigend");
    if (state.getIndexes().size() < 3) return ResultFalse;
    const int r = state.index(2);
    if (r == 1) return ResultFalse;
    // Only a definite false stops here; an unknown from a filter still leads to the test of the
    // previous row.
    if (anyGiven(state, refs) == ResultFalse) return ResultFalse;
    return allAbsentAt({state.index(0), state.index(1), r - 1}, refs) ? ResultUnknown : ResultFalse;
}

ValidationResultType RuntimeController::rowsContiguous(const IterationState& state, const ReferenceList& refs) const {
    std::set<int> rows;
    for (const FieldReference& ref : refs) {
        const ReferenceExpansion e(ref, state);
        for (ReferenceExpansionIterator it = e.begin(); it.hasNext();) {
            const RtInternalIdentifier& id = it.next();
            const int s = getFieldState(id, false);
            if (s == 2) return ResultFalse;
            if (s == 0 && id.getIndexes().size() >= 2) rows.insert(id.getIndexes()[1]);
        }
    }
    // Rows are distinct and counted from 1, so there is no gap exactly when the greatest equals
    // their number: {1, 2, 3} passes, {1, 3} fails with 3 against 2.
    return !rows.empty() && *rows.rbegin() == static_cast<int>(rows.size()) ? ResultUnknown : ResultFalse;
}

// Tests the external numbers, not the internal ones; instances without an external number are left
// out. {1, 2, 4} has a gap, as 4 differs from the count 3. A set layer mask switches the check
// off.
ValidationResultType RuntimeController::externalUsbGaps(const std::string& segment) const {
    if (!context->hasUsbInstances(segment) || layerMask.isNotEmpty()) return ResultFalse;
    std::set<int> external;
    const std::map<int, int>& toExternal = context->getIndexMapper().internalToExternalMap();
    for (const auto& entry : *context->findUsbInstances(segment)) {
        const auto e = toExternal.find(entry.first);
        if (e != toExternal.end()) external.insert(e->second);
    }
    return !external.empty() && *external.rbegin() != static_cast<int>(external.size()) ? ResultUnknown : ResultFalse;
}

ValidationResultType RuntimeController::usbIndexGaps(const std::string& segment, int usb) const {
    if (!context->hasUsbInstances(segment) || layerMask.isNotEmpty()) return ResultFalse;
    const std::map<int, std::set<int>>* m = context->findUsbInstances(segment);
    const auto e = m->find(usb);
    // The empty test protects rbegin below, which needs at least one element. Indexes {1, 3} are
    // reported, since 3 is not 2.
    if (e == m->end() || e->second.empty()) return ResultFalse;
    return *e->second.rbegin() != static_cast<int>(e->second.size()) ? ResultUnknown : ResultFalse;
}

}  // namespace morvelrules_48_0
