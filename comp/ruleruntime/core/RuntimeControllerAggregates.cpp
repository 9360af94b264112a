/*
 * Reduces the fields reached by a list of references to one value: a sum, an extreme, a first
 * value or a count. The combiner-based methods share one template walk and differ in the combiner
 * and the getter they plug in, while the counting methods and the sum of products walk the
 * expansions themselves. Field states steer the counts: 0 is a given field, 1 an absent one, and 2
 * makes the whole result undefined. Doubt from cut layers, unwalked positions or row filters
 * travels in the flags of the returned number, so a caller must not read the bare value as final.
 */
#include "ruleruntime/core/RuntimeController.h"

#include <algorithm>

#include "ruleruntime/core/DateCombiner.h"
#include "ruleruntime/core/FirstValueCombinerString.h"
#include "ruleruntime/core/GroupExpansion.h"
#include "ruleruntime/core/IterationSpace.h"
#include "ruleruntime/core/NumberCombiner.h"
#include "ruleruntime/core/NumberOfDifferentValuesCombiner.h"
#include "ruleruntime/core/ReferenceExpansion.h"
#include "ruleruntime/core/ValidationContext.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"

namespace morvelrules_48_0 {

namespace {

// The identifier a reference that names one field gives at the state,
// where it is the one position the reference's expansion walks, read
// there as the walk reads it: a reference without range, key layer,
// filter, key template or outer state, in a run that checks every layer,
// whose identifier holds no marker of a key, a semantic index or a
// position the state lacks. Null for every other reference. The
// controller's scratch identifier holds it until its next read.
template <auto scratchOf>
const RtInternalIdentifier* oneField(const RuntimeController& rc, const FieldReference& ref,
                                     const IterationState& state) {
    // A repeatable reference never has a direct plan.
    if (ref.hasFilter() || !ref.getIndexPlan().direct || ref.getUseOuterState() ||
        ref.getIndexTemplate() != nullptr || rc.getLayerMask().isNotEmpty()) {
        return nullptr;
    }
    const RtInternalIdentifier& id = (rc.*scratchOf)(ref, state);
    const auto marker = [](int v) { return v == IndexSemantic || v == IndexNotFound || v == IndexKeyLayer; };
    if (marker(id.getUsb()) || std::any_of(id.getIndexes().begin(), id.getIndexes().end(), marker)) return nullptr;
    return &id;
}

// The walk every aggregate over references shares: clamp each expansion to
// what the run recorded, report cut or missing positions to the combiner,
// and end with the undefined value as soon as one field is undefined. A
// field's format comes from the controller's table of formats, which asks
// the meta model once per field.
template <auto getter, auto formatOf, auto scratchOf, typename In, typename Out>
Out aggregate(const RuntimeController& rc, ValidationContext& ctx, const IterationState& state,
              const ReferenceList& refs, Combiner<In, Out>& combiner) {
    // Filters are noted in the general path below, which is enough because oneField turns every
    // filtered reference away.
    bool anyFilter = false;
    const bool hModel = rc.getMeta() != nullptr && rc.hModelOfRun();
    for (const FieldReference& ref : refs) {
        // Short path that builds no expansion. The identifier lies in the controller's scratch, so
        // it must be used up within this block, before the next reference is resolved.
        if (const RtInternalIdentifier* id = oneField<scratchOf>(rc, ref, state)) {
            // Its expansion's one position, which no clamp cuts.
            const IFormatDefinition* format = (rc.*formatOf)(ref.getPath());
            if (!rc.isDefined(*id, false)) return combiner.undefinedResult();
            combiner.add((rc.*getter)(*id), format, true);
            continue;
        }
        // The expansion and its iterator are references obtained from the lease, so the lease has
        // to stay in scope for the whole walk of this reference.
        const ExpansionSlots::Lease lease(rc.getExpansionSlots(), ref, state);
        ReferenceExpansion& e = lease.expansion();
        // Read before the clamps below, so it measures the full box. If the box holds 5 positions
        // and the walk yields 3, the check after the loop sees 3 < 5 and reports missing
        // positions. One reference can thus report them up to three times: for the cut first
        // layer, for the other clamps and for the shortfall.
        const long long n = e.boxSize();
        const IFormatDefinition* format = (rc.*formatOf)(ref.getPath());
        if (e.firstLayerIsRange() && e.clampUsbLayer(ctx)) {
            // A cut first layer is tolerated for a path the context has marked; for an unmarked
            // one the aggregate ends as undefined instead of being computed from a part of the
            // fields.
            if (!ctx.isPathMarked(ref.getPath(), rc.getLayerMask())) return combiner.undefinedResult();
            combiner.addMissing(format);
        }
        if (rc.clampExpansion(e, true)) combiner.addMissing(format);
        anyFilter = anyFilter || ref.hasFilter();
        e.attachInstanceIndexIfLarge(ctx);
        // Coverage is asked for when the run has a layer mask. It comes before the walk, so an
        // uncovered reference costs no field reads.
        if (rc.getLayerMask().isNotEmpty() && e.isNotCoveredWithKey(ctx, !hModel)) return combiner.undefinedResult();
        long long counted = 0;
        for (ReferenceExpansionIterator& it = lease.begin(); it.hasNext();) {
            const RtInternalIdentifier& id = it.next();
            // One undefined field discards what the combiner has gathered so far, including the
            // values of earlier references.
            if (!rc.isDefined(id, false)) return combiner.undefinedResult();
            // Defined: the getter reads the value without asking again.
            combiner.add((rc.*getter)(id), format, true);
            ++counted;
        }
        if (counted < n) combiner.addMissing(format);
    }
    return combiner.result(anyFilter);
}

}  // namespace

// The getter, format lookup and scratch reader are template arguments, fixed when the code is
// compiled. The combiner is local to the call, so nothing carries over from one evaluation to the
// next.
IXORationalNumber RuntimeController::summe(const IterationState& state, const ReferenceList& refs) const {
    NumberCombiner::SummeCombiner c;
    return aggregate<&RuntimeController::getNumberOfDefined, &RuntimeController::formatOf,
                     &RuntimeController::scratchOf>(*this, *context, state, refs, c);
}

IXORationalNumber RuntimeController::maxWertOf(const IterationState& state, const ReferenceList& refs) const {
    NumberCombiner::MaxWertCombiner c;
    return aggregate<&RuntimeController::getNumberOfDefined, &RuntimeController::formatOf,
                     &RuntimeController::scratchOf>(*this, *context, state, refs, c);
}

IXORationalNumber RuntimeController::minWertOf(const IterationState& state, const ReferenceList& refs) const {
    NumberCombiner::MinWertCombiner c;
    return aggregate<&RuntimeController::getNumberOfDefined, &RuntimeController::formatOf,
                     &RuntimeController::scratchOf>(*this, *context, state, refs, c);
}

// The walk does not stop at the first value. Later positions are still visited, so an undefined
// field behind the first value makes this result undefined too. The order of the references in the
// list is the order in which values reach the combiner.
IXORationalNumber RuntimeController::firstNumber(const IterationState& state, const ReferenceList& refs) const {
    NumberCombiner::FirstValueCombinerNumber c;
    return aggregate<&RuntimeController::getNumberOfDefined, &RuntimeController::formatOf,
                     &RuntimeController::scratchOf>(*this, *context, state, refs, c);
}

IXODate RuntimeController::maxDatum(const IterationState& state, const ReferenceList& refs) const {
    DateCombiner::MaxValueCombiner c;
    return aggregate<&RuntimeController::getDateOfDefined, &RuntimeController::formatOf, &RuntimeController::scratchOf>(
        *this, *context, state, refs, c);
}

IXODate RuntimeController::minDatum(const IterationState& state, const ReferenceList& refs) const {
    DateCombiner::MinValueCombiner c;
    return aggregate<&RuntimeController::getDateOfDefined, &RuntimeController::formatOf, &RuntimeController::scratchOf>(
        *this, *context, state, refs, c);
}

IXODate RuntimeController::firstDate(const IterationState& state, const ReferenceList& refs) const {
    FirstValueCombinerDate c;
    return aggregate<&RuntimeController::getDateOfDefined, &RuntimeController::formatOf, &RuntimeController::scratchOf>(
        *this, *context, state, refs, c);
}

IXOString RuntimeController::firstString(const IterationState& state, const ReferenceList& refs) const {
    FirstValueCombinerString c;
    return aggregate<&RuntimeController::getStringOfDefined, &RuntimeController::formatOf,
                     &RuntimeController::scratchOf>(*this, *context, state, refs, c);
}

IXORationalNumber RuntimeController::numberOfDifferentNumbers(const IterationState& state,
                                                              const ReferenceList& refs) const {
    NumberOfDifferentValuesCombiner<IXORationalNumber> c;
    return aggregate<&RuntimeController::getNumberOfDefined, &RuntimeController::formatOf,
                     &RuntimeController::scratchOf>(*this, *context, state, refs, c);
}

// Input and output types differ here: the combiner takes strings and returns a number, so the
// undefined result is an undefined number as well.
IXORationalNumber RuntimeController::numberOfDifferentStrings(const IterationState& state,
                                                              const ReferenceList& refs) const {
    NumberOfDifferentValuesCombiner<IXOString> c;
    return aggregate<&RuntimeController::getStringOfDefined, &RuntimeController::formatOf,
                     &RuntimeController::scratchOf>(*this, *context, state, refs, c);
}

IXORationalNumber RuntimeController::numberOfDifferentDates(const IterationState& state,
                                                            const ReferenceList& refs) const {
    NumberOfDifferentValuesCombiner<IXODate> c;
    return aggregate<&RuntimeController::getDateOfDefined, &RuntimeController::formatOf, &RuntimeController::scratchOf>(
        *this, *context, state, refs, c);
}

// Works on values already computed, so there is no field format to pass. The last argument is
// false because no definedness check came before, whereas aggregate passes true after its own
// check.
IXORationalNumber RuntimeController::maxWert(const NumberValueSet& values) const {
    NumberCombiner::MaxWertCombiner c;
    for (const IXORationalNumber& v : values) c.add(v, nullptr, false);
    return c.result(false);
}

IXORationalNumber RuntimeController::minWert(const NumberValueSet& values) const {
    NumberCombiner::MinWertCombiner c;
    for (const IXORationalNumber& v : values) c.add(v, nullptr, false);
    return c.result(false);
}

IXODate RuntimeController::maxDatumOfValues(const std::list<IXODate>& values) const {
    DateCombiner::MaxValueCombiner c;
    for (const IXODate& v : values) c.add(v, nullptr, false);
    return c.result(false);
}

IXODate RuntimeController::minDatumOfValues(const std::list<IXODate>& values) const {
    DateCombiner::MinValueCombiner c;
    for (const IXODate& v : values) c.add(v, nullptr, false);
    return c.result(false);
}

// Counts the given fields and compares that with the sum of the full box sizes. With 2 given
// fields in a box of 5, 2 < 5 sets the third constructor argument. An empty reference list yields
// a plain zero.
IXORationalNumber RuntimeController::countGiven(const IterationState& state, const ReferenceList& refs) const {
    if (refs.empty()) return IXORationalNumber::zero();
    const bool hModel = meta != nullptr && hModelOfRun();
    long long count = 0;
    long long total = 0;
    bool pending = false;
    for (const FieldReference& ref : refs) {
        const ExpansionSlots::Lease lease(expansions, ref, state);
        ReferenceExpansion& e = lease.expansion();
        if (e.firstLayerIsRange() && context->isPartialUsbSubset()) return IXORationalNumber::undefinedNumber();
        if (layerMask.isNotEmpty() && e.isNotCoveredWithKey(*context, !hModel))
            return IXORationalNumber::undefinedNumber();
        // Added before the clamp, so positions the clamp removes still count towards the total.
        // That is why the clamp's return value can be ignored in the next line.
        total = IterationSpace::addBoxSizes(total, e.boxSize());
        clampExpansion(e, true);
        e.attachInstanceIndexIfLarge(*context);
        for (ReferenceExpansionIterator& it = lease.begin(); it.hasNext();) {
            const RtInternalIdentifier& id = it.next();
            int s = getFieldState(id, false);
            // Absent: it has no value, strictly it may be undefined.
            if (s == 1 && !isDefined(id, true)) s = 2;
            if (s == 2) return IXORationalNumber::undefinedNumber();
            if (s == 0) {
                ++count;
                // A filtered reference matters here once it has contributed a given field; a
                // filter that lets no given field through leaves the flag alone.
                pending = pending || ref.hasFilter();
            }
        }
    }
    const RationalNumber v(count);
    if (pending) return IXORationalNumber(v, false, true, true, false);
    return IXORationalNumber(v, false, count < total, false, false);
}

namespace {

// Shared walk of the two equality counts. The predicate is called for given fields, so it may read
// the value without checking the state. For the fields A, B and an absent one, counting A gives 1
// with pending set, because the absent field could still become a match.
template <typename Matches>
IXORationalNumber countEqual(const RuntimeController& rc, const ValidationContext& ctx, const IterationState& state,
                             const ReferenceList& refs, Matches matches) {
    long long count = 0;
    bool pending = false;
    bool matchFilter = false;
    for (const FieldReference& ref : refs) {
        ReferenceExpansion e(ref, state);
        if (e.firstLayerIsRange() && ctx.isPartialUsbSubset()) return IXORationalNumber::undefinedNumber();
        // The clamp stands first in the condition on purpose: behind a true pending it would be
        // skipped by short-circuit evaluation, and the expansion would be walked unclamped.
        pending = rc.clampExpansion(e, true) || pending || ref.hasFilter();
        for (ReferenceExpansionIterator it = e.begin(); it.hasNext();) {
            const RtInternalIdentifier& id = it.next();
            const int s = rc.getFieldState(id, false);
            if (s == 2) return IXORationalNumber::undefinedNumber();
            if (s == 1) {
                pending = true;
            } else if (matches(id)) {
                ++count;
                matchFilter = matchFilter || ref.hasFilter();
            }
        }
    }
    const RationalNumber v(count);
    // A match found through a filter sets both flags, which takes precedence over pending, where
    // one flag is set.
    if (matchFilter) return IXORationalNumber(v, false, true, true, false);
    return IXORationalNumber(v, false, pending, false, false);
}

}  // namespace

IXORationalNumber RuntimeController::countEqualString(const std::string& text, const IterationState& state,
                                                      const ReferenceList& refs) const {
    return countEqual(*this, *context, state, refs,
                      [&](const RtInternalIdentifier& id) { return getRawText(id) == text; });
}

IXORationalNumber RuntimeController::countEqualNumber(const IXORationalNumber& v, const IterationState& state,
                                                      const ReferenceList& refs) const {
    return countEqual(*this, *context, state, refs,
                      [&](const RtInternalIdentifier& id) { return getNumberAt(id).getValue() == v.getValue(); });
}

// Counts group instances, not fields: an instance counts once as soon as one of its members is
// given. With 3 outer positions of which 2 have a given member, the count is 2 and 2 < 3 sets the
// flag.
IXORationalNumber RuntimeController::countGivenGroups(const IterationState& state,
                                                      const std::map<FieldReference, ReferenceList>& groups) const {
    long long count = 0;
    long long total = 0;
    for (const auto& [group, members] : groups) {
        GroupExpansion g(group, members, state);
        if (layerMask.isNotEmpty() && g.anyMemberNotCovered(*context, false))
            return IXORationalNumber::undefinedNumber();
        total = IterationSpace::addBoxSizes(total, g.outerBoxSize());
        g.prepare(*context, layerMask);
        // An identifier with an empty path marks the end of the walk. The preparation above has to
        // come before the first identifier is fetched.
        for (RtInternalIdentifier id = g.nextIdentifier(); !id.getPath().empty(); id = g.nextIdentifier()) {
            const int s = getFieldState(id, false);
            if (s == 2) return IXORationalNumber::undefinedNumber();
            if (s == 0) {
                ++count;
                // Leaves the remaining members of this instance unread, which keeps it from being
                // counted twice; false means there is no further outer position.
                if (!g.advanceOuter()) break;
            }
        }
    }
    return IXORationalNumber(RationalNumber(count), false, count < total, false, false);
}

// Finds the highest last index that holds a given field and, beside it, the highest one visited.
// If indexes 1 to 4 are walked and 1 and 3 are given, best is 3, walked is 4, and 3 < 4 sets the
// flag. An identifier without indexes counts as index 0.
IXORationalNumber RuntimeController::maxGivenIndex(const IterationState& state, const ReferenceList& refs) const {
    int best = 0;
    int walked = 0;
    for (const FieldReference& ref : refs) {
        const ReferenceExpansion e(ref, state);
        for (ReferenceExpansionIterator it = e.begin(); it.hasNext();) {
            const RtInternalIdentifier& id = it.next();
            const int last = id.getIndexes().empty() ? 0 : id.getIndexes().back();
            walked = std::max(walked, last);
            const int s = getFieldState(id, false);
            if (s == 2) return IXORationalNumber::undefinedNumber();
            if (s == 0) best = std::max(best, last);
        }
    }
    return IXORationalNumber(best, false, best < walked, false, false);
}

// Walks the first and the last reference in step and adds up the products of paired positions: the
// values 2, 3 and 4, 5 give 2*4 + 3*5 = 23. The sum ends with the shorter of the two walks.
IXORationalNumber RuntimeController::sumOfProducts(const IterationState& state, const ReferenceList& refs) const {
    if (refs.empty()) return IXORationalNumber::zero();
    // Hides the member of the same name, from which countGiven takes its leases; this method owns
    // its expansions because two must be open at once.
    std::vector<ReferenceExpansion> expansions;
    bool pending = false;
    for (const FieldReference& ref : refs) {
        expansions.emplace_back(ref, state);
        pending = clampExpansion(expansions.back(), true) || pending || ref.hasFilter();
    }
    IXORationalNumber sum = IXORationalNumber::zero();
    // Both iterators are taken after the vector is complete, since a growing vector moves its
    // elements.
    ReferenceExpansionIterator first = expansions.front().begin();
    ReferenceExpansionIterator second = expansions.back().begin();
    while (first.hasNext() && second.hasNext()) {
        const RtInternalIdentifier& a = first.next();
        const RtInternalIdentifier& b = second.next();
        // Both sides are checked before either stored number is read, so an undefined partner is
        // not treated as zero.
        if (!isDefined(a, false) || !isDefined(b, false)) return IXORationalNumber::undefinedNumber();
        sum = sum.add(getStoredNumber(a).multiply(getStoredNumber(b)));
    }
    if (pending) return IXORationalNumber(sum.getValue(), false, true, true, false);
    return sum;
}

}  // namespace morvelrules_48_0
