/*
 * Evaluates rule conditions on values and fields and answers with true, false or unknown. False
 * also covers conditions that cannot be tested, such as a missing operand, so a test and its
 * apparent opposite can both be false. Unknown means the condition holds on what was seen but
 * rests on filtered, cut or absent fields. The list tests against other fields first gather those
 * fields' texts and then hand over to the tests against a fixed set. The uniqueness test works
 * differently: it compares all key tuples once, stores the duplicates in a cache the caller
 * supplies and afterwards just looks positions up.
 */
#include "ruleruntime/core/RuntimeController.h"

#include <stdexcept>

#include "ruleruntime/core/Comparisons.h"
#include "ruleruntime/core/FormatBridge.h"
#include "ruleruntime/core/IdentifierConstruction.h"
#include "ruleruntime/core/IterationSpace.h"
#include "ruleruntime/core/ReferenceExpansion.h"
#include "ruleruntime/core/RepetitionNotUniqueErrorCache.h"
#include "ruleruntime/core/ValidationContext.h"

namespace morvelrules_48_0 {

ValidationResultType RuntimeController::compareNumbers(int op, const IXORationalNumber& a,
                                                       const IXORationalNumber& b) const {
    return compareNumberValues(op, a, b);
}

ValidationResultType RuntimeController::compareDates(int op, const IXODate& a, const IXODate& b) const {
    return dateVerdict(op, a, b);
}

// The guard comes before the operator is looked at, so even an inequality test is false when one
// side is empty or undefined.
ValidationResultType RuntimeController::compareStrings(int op, const IXOString& a, const IXOString& b) const {
    if (a.isEmptyOrUndefined() || b.isEmptyOrUndefined()) return ResultFalse;
    return compareTexts(op, a.getText(), b.getText());
}

// The field side is guarded, the literal is not: an empty literal goes into the comparison as an
// ordinary text.
ValidationResultType RuntimeController::compareStringLiteral(int op, const IXOString& a, const std::string& b) const {
    if (a.isEmptyOrUndefined()) return ResultFalse;
    return compareTexts(op, a.getText(), b);
}

ValidationResultType RuntimeController::compareLiteralString(int op, const std::string& a, const IXOString& b) const {
    if (b.isEmptyOrUndefined()) return ResultFalse;
    return compareTexts(op, a, b.getText());
}

ValidationResultType RuntimeController::compareTexts(int op, const std::string& a, const std::string& b) const {
    return compareStringValues(op, a, b) ? ResultTrue : ResultFalse;
}

// A missing value fails both the matching and the non-matching form. Operators other than
// NotMatching are treated as a positive match.
ValidationResultType RuntimeController::matchesPattern(int op, const IXOString& s, const std::string& pattern) const {
    if (!s.hasValue()) return ResultFalse;
    const bool match = matchesWhole(pattern, s.getText());
    return (op == NotMatching ? !match : match) ? ResultTrue : ResultFalse;
}

// Holds for check code 0, while isInvalidPredefined holds for code 1. With another code, or with a
// field that is not given, both are false, so neither may be replaced by negating the other.
ValidationResultType RuntimeController::isValidPredefined(const IterationState& state, const FieldReference& ref,
                                                          const std::string& typeName) const {
    const RtInternalIdentifier id = resolveFieldReference(state, ref);
    if (getFieldState(id, false) != 0) return ResultFalse;
    return checkPredefinedValue(typeName, getRawText(id), modus) == 0 ? ResultTrue : ResultFalse;
}

ValidationResultType RuntimeController::isInvalidPredefined(const IterationState& state, const FieldReference& ref,
                                                            const std::string& typeName) const {
    const RtInternalIdentifier id = resolveFieldReference(state, ref);
    if (getFieldState(id, false) != 0) return ResultFalse;
    return checkPredefinedValue(typeName, getRawText(id), modus) == 1 ? ResultTrue : ResultFalse;
}

// Reads the first reference and tests its text against the values that the field's format lists
// for the named categories. A missing or empty text gives false, not true.
ValidationResultType RuntimeController::isNotInCategoryValues(const IterationState& state, const ReferenceList& refs,
                                                              const std::vector<IXOString>& categories) const {
    std::vector<std::string> names;
    for (const IXOString& c : categories) {
        // One unusable category name ends the whole test, because the remaining names would yield
        // an incomplete value set and the text could wrongly seem unlisted.
        if (c.isEmptyOrUndefined() || c.getText().empty()) return ResultFalse;
        names.push_back(c.getText());
    }
    // The standard library would raise a logic error here, which a rule's
    // handler does not catch; a rule without references is a generator fault.
    if (refs.empty()) throw std::runtime_error("isNotInCategoryValues: keine Feldreferenz angegeben");
    const IXOString v = getString(state, refs.front());
    if (v.isEmptyOrUndefined() || v.getText().empty()) return ResultFalse;
    const std::set<std::string> values = categoryValuesOf(formatOf(refs.front().getPath()), names);
    return values.count(v.getText()) > 0 ? ResultFalse : ResultTrue;
}

namespace {

// The text getStringAt reads at the identifier, borrowed from the store
// where it holds the text as read; otherwise made in scratch.
std::string_view listedText(const RuntimeController& rc, const RtInternalIdentifier& id, std::string& scratch) {
    // The empty view stands for no text; both callers turn it into false before they look at the
    // set.
    if (!rc.isDefined(id, false)) return std::string_view();
    if (id.getSpec().isNone() && id.getDisplayVariant().empty()) {
        return rc.getContext()->findInternalValue(id).value_or(std::string_view());
    }
    // The returned view points into the caller's string, which therefore has to outlive the view
    // and stay unchanged while it is in use.
    scratch = rc.getContext()->getValueText(id);
    return scratch;
}

// Whether a value set holds the text. The sets of the rules and row
// filters hold a few short literals, where comparing each entry (length
// first) is cheaper than the tree's ordered comparisons.
bool listed(const StringValueSet& set, std::string_view text) {
    // From 9 entries on the tree lookup is used. It needs an owned key, so the text is copied
    // here, which the loop for smaller sets avoids.
    if (set.size() > 8) return set.count(std::string(text)) > 0;
    for (const IXOString& entry : set) {
        if (entry.getText() == text) return true;
    }
    return false;
}

}  // namespace

// The scratch identifier goes straight into the test, which finishes before another reference can
// overwrite it.
ValidationResultType RuntimeController::isInList(const IterationState& state, const FieldReference& ref,
                                                 const StringValueSet& set) const {
    return isInListAt(scratchOf(ref, state), set);
}

ValidationResultType RuntimeController::isInListAt(const RtInternalIdentifier& id, const StringValueSet& set) const {
    std::string scratch;
    const std::string_view text = listedText(*this, id, scratch);
    return !text.empty() && listed(set, text) ? ResultTrue : ResultFalse;
}

ValidationResultType RuntimeController::isNotInList(const IterationState& state, const FieldReference& ref,
                                                    const StringValueSet& set) const {
    return isNotInListAt(scratchOf(ref, state), set);
}

// Not the negation of isInListAt, since a field without text fails both. For the text B, a set of
// A and C gives true, a set of A and an empty entry gives unknown, and a set of A and an undefined
// entry gives false.
ValidationResultType RuntimeController::isNotInListAt(const RtInternalIdentifier& id, const StringValueSet& set) const {
    std::string scratch;
    const std::string_view text = listedText(*this, id, scratch);
    if (text.empty()) return ResultFalse;
    // One pass: a listed text fails; otherwise the first undefined or empty
    // entry decides, and without one the test holds.
    ValidationResultType open = ResultTrue;
    // The loop goes on after an entry has settled open, because a later entry may still equal the
    // text and turn unknown into false.
    for (const IXOString& entry : set) {
        if (entry.getText() == text) return ResultFalse;
        if (open == ResultTrue && entry.isUndefined()) open = ResultFalse;
        if (open == ResultTrue && entry.isEmpty()) open = ResultUnknown;
    }
    return open;
}

// Compares by numeric value, not by spelling. An empty text is turned away before it would be
// parsed as a number.
ValidationResultType RuntimeController::isNumberInList(const IterationState& state, const FieldReference& ref,
                                                       const NumberValueSet& set) const {
    const RtInternalIdentifier id = resolveFieldReference(state, ref);
    const std::string text = getRawText(id);
    if (text.empty()) return ResultFalse;
    const RationalNumber v(text);
    for (const IXORationalNumber& entry : set) {
        // The value alone is not enough: an entry that is not plain cannot confirm membership, so
        // the search continues.
        if (entry.getValue() == v && entry.isPlain()) return ResultTrue;
    }
    return ResultFalse;
}

// An undefined entry or a plain equal one gives false at once. An entry with an open bound cannot
// be ruled out, whatever its value, and leaves unknown. With the set 5 and 7, where 7 may be
// greater, the number 6 gives unknown and 5 gives false.
ValidationResultType RuntimeController::isNumberNotInList(const IterationState& state, const FieldReference& ref,
                                                          const NumberValueSet& set) const {
    const RtInternalIdentifier id = resolveFieldReference(state, ref);
    const std::string text = getRawText(id);
    if (text.empty()) return ResultFalse;
    const RationalNumber v(text);
    bool pending = false;
    for (const IXORationalNumber& entry : set) {
        if (entry.isUndefined()) return ResultFalse;
        if (entry.mayBeGreater() || entry.mayBeLess()) {
            pending = true;
        } else if (entry.getValue() == v) {
            return ResultFalse;
        }
    }
    return pending ? ResultUnknown : ResultTrue;
}

namespace {

// For text fields the set stays empty, so callers have to choose between the number and the text
// set with the same isNumber flag.
NumberValueSet toNumberSet(const TextSet& texts, bool isNumber) {
    NumberValueSet numbers;
    if (!isNumber) return numbers;
    for (const std::string& t : texts) numbers.insert(IXORationalNumber(t));
    return numbers;
}

}  // namespace

// The walks of the list tests share one shape: a fixed reference is one
// identifier, a repeatable one the identifiers of its clamped expansion.
namespace {

// Any looks for a given field whose value is in the set, AnyNot for a given field whose value is
// outside it.
enum class ListTest { Any, AnyNot };

}  // namespace

// One witness is enough, so fields that are absent or undefined are skipped instead of spoiling
// the result. The first witness ends the walk, and whether its reference has a filter decides
// between true and unknown.
static ValidationResultType listCore(const RuntimeController& rc, ValidationContext& ctx, const IterationState& state,
                                     const ReferenceList& refs, const TextSet& texts, ListTest test) {
    // An empty set cannot contain a witness for Any. For AnyNot it must not stop here, since then
    // the first given field is already a witness.
    if (test == ListTest::Any && texts.empty()) return ResultFalse;
    // The first reference decides for the whole list whether values are compared as numbers or as
    // texts.
    const bool isNumber = !refs.empty() && rc.isNumberField(refs.front().getPath());
    const NumberValueSet numbers = toNumberSet(texts, isNumber);
    const auto inSet = [&](const RtInternalIdentifier& id) {
        if (isNumber) return numbers.count(rc.getNumberAt(id)) > 0;
        return texts.count(rc.getRawText(id)) > 0;
    };
    for (const FieldReference& ref : refs) {
        if (!ref.isRepeatable()) {
            const RtInternalIdentifier id = rc.resolveFieldReference(state, ref);
            if (rc.getFieldState(id, false) != 0) continue;
            if (test == ListTest::Any ? inSet(id) : !inSet(id)) return ResultTrue;
            continue;
        }
        ReferenceExpansion e(ref, state);
        // The return value is not needed: positions that were cut cannot take away a witness found
        // among the others.
        rc.clampExpansion(e, false);
        if (test == ListTest::Any) e.attachInstanceIndexIfLarge(ctx);
        for (ReferenceExpansionIterator it = e.begin(); it.hasNext();) {
            const RtInternalIdentifier id = it.next();
            if (rc.getFieldState(id, false) != 0) continue;
            if (test == ListTest::Any ? inSet(id) : !inSet(id)) return ref.hasFilter() ? ResultUnknown : ResultTrue;
        }
    }
    return ResultFalse;
}

ValidationResultType RuntimeController::anyInList(const IterationState& state, const ReferenceList& refs,
                                                  const TextSet& texts) const {
    return listCore(*this, *context, state, refs, texts, ListTest::Any);
}

ValidationResultType RuntimeController::anyNotInList(const IterationState& state, const ReferenceList& refs,
                                                     const TextSet& texts) const {
    return listCore(*this, *context, state, refs, texts, ListTest::AnyNot);
}

namespace {

// Clamps the layers the mask selects, leaving out the field's own
// repetition of a relative reference; true when a layer was cut.
bool clampSelected(ReferenceExpansion& e, const ValidationContext& ctx, const LayerMask& mask) {
    bool clamped = false;
    // With 3 layers a relative reference has layers 0 and 1 examined, an absolute one layers 0 to
    // 2.
    const int last = e.getLayerCount() - (e.isRelative() ? 1 : 0);
    for (int layer = 0; layer < last; ++layer) {
        // The clamp stands left of the or, so it runs for every selected layer. With the operands
        // swapped, the first cut would keep the later layers from being clamped.
        if (mask.isLayerSelected(layer)) clamped = e.clampLayer(layer, ctx.getLayerCount(layer)) || clamped;
    }
    return clamped;
}

}  // namespace

// All positions have to be examined here, so an undefined field gives false instead of being
// skipped as in listCore. For a set holding A, the fields B and C give true, B and an absent field
// give unknown, and B and A give false.
ValidationResultType RuntimeController::noneInList(const IterationState& state, const ReferenceList& refs,
                                                   const TextSet& texts) const {
    const bool isNumber = !refs.empty() && isNumberField(refs.front().getPath());
    const NumberValueSet numbers = toNumberSet(texts, isNumber);
    bool pending = false;
    for (const FieldReference& ref : refs) {
        ReferenceExpansion e(ref, state);
        // A range over the first layer needs a path marked in the context; otherwise unseen fields
        // could hold a listed value.
        if (e.firstLayerIsRange() && !context->isPathMarked(ref.getPath(), layerMask)) return ResultFalse;
        if (clampSelected(e, *context, layerMask)) {
            pending = true;
        } else {
            pending = pending || ref.hasFilter();
        }
        for (ReferenceExpansionIterator it = e.begin(); it.hasNext();) {
            const RtInternalIdentifier id = it.next();
            const int s = getFieldState(id, false);
            // An absent field merely raises pending and the walk goes on, because a listed or
            // undefined field further on still has to win with false.
            if (s == 1) {
                pending = true;
            } else if (s == 2) {
                return ResultFalse;
            } else if (isNumber ? numbers.count(getNumberAt(id)) > 0 : texts.count(getRawText(id)) > 0) {
                return ResultFalse;
            }
        }
    }
    return pending ? ResultUnknown : ResultTrue;
}

// Reduces the entries to plain texts so that the other overload's walk serves both; conversion for
// number fields happens there.
ValidationResultType RuntimeController::noneInList(const IterationState& state, const ReferenceList& refs,
                                                   const StringValueSet& values) const {
    TextSet texts;
    for (const IXOString& v : values) texts.insert(v.getText());
    return noneInList(state, refs, texts);
}

namespace {

// The values of the value references; false when one of them is undefined
// or not covered by a partial validation.
bool collectValues(const RuntimeController& rc, const ValidationContext& ctx, const IterationState& state,
                   const ReferenceList& valueRefs, TextSet& texts, bool& partial) {
    for (const FieldReference& ref : valueRefs) {
        partial = partial || ref.hasFilter();
        ReferenceExpansion e(ref, state);
        if (e.firstLayerIsRange() && !ctx.isPathMarked(ref.getPath(), rc.getLayerMask())) return false;
        if (clampSelected(e, ctx, rc.getLayerMask())) partial = true;
        for (ReferenceExpansionIterator it = e.begin(); it.hasNext();) {
            const RtInternalIdentifier id = it.next();
            const int s = rc.getFieldState(id, false);
            if (s == 0) {
                texts.insert(rc.getRawText(id));
            } else if (s == 1) {
                partial = true;
            } else {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

// Gathers its values with its own loop instead of collectValues, because a single match is enough
// and undefined value fields can be passed over.
ValidationResultType RuntimeController::anyInListOf(const IterationState& state, const ReferenceList& refs,
                                                    const ReferenceList& valueRefs) const {
    TextSet texts;
    bool fromFilter = false;
    for (const FieldReference& ref : valueRefs) {
        ReferenceExpansion e(ref, state);
        clampExpansion(e, false);
        e.attachInstanceIndexIfLarge(*context);
        for (ReferenceExpansionIterator it = e.begin(); it.hasNext();) {
            const RtInternalIdentifier id = it.next();
            if (getFieldState(id, false) != 0) continue;
            texts.insert(getRawText(id));
            // Raised when a filtered reference has really contributed a value, not merely because
            // it is in the list.
            fromFilter = fromFilter || ref.hasFilter();
        }
    }
    const ValidationResultType r = anyInList(state, refs, texts);
    // False stays false; a hit is lowered to unknown when filtered values took part, since the
    // match may rest on one of them.
    return r != ResultFalse && fromFilter ? ResultUnknown : r;
}

// An incomplete value list might lack the very value that matches, so a positive answer drops to
// unknown. A match already found stays false, whatever else is missing.
ValidationResultType RuntimeController::noneInListOf(const IterationState& state, const ReferenceList& refs,
                                                     const ReferenceList& valueRefs) const {
    TextSet texts;
    bool partial = false;
    if (!collectValues(*this, *context, state, valueRefs, texts, partial)) return ResultFalse;
    const ValidationResultType r = noneInList(state, refs, texts);
    return r != ResultFalse && partial ? ResultUnknown : r;
}

ValidationResultType RuntimeController::anyNotInListOf(const IterationState& state, const ReferenceList& refs,
                                                       const ReferenceList& valueRefs) const {
    // Without a given field there can be no witness, so the value references need not be walked at
    // all.
    if (anyGiven(state, refs) == ResultFalse) return ResultFalse;
    TextSet texts;
    bool partial = false;
    if (!collectValues(*this, *context, state, valueRefs, texts, partial)) return ResultFalse;
    const ValidationResultType r = anyNotInList(state, refs, texts);
    return r != ResultFalse && partial ? ResultUnknown : r;
}

// Inserts each given value into a set and takes a refused insertion as the duplicate: for A, B, A
// the third insertion fails and the answer is true. The sets span all references, so equal values
// under two different references count as well.
ValidationResultType RuntimeController::hasDuplicateValues(const IterationState& state, const ReferenceList& refs) const {
    if (refs.empty()) return ResultFalse;
    const bool isNumber = isNumberField(refs.front().getPath());
    NumberValueSet numbers;
    TextSet texts;
    bool pending = false;
    const auto insert = [&](const RtInternalIdentifier& id) {
        return isNumber ? numbers.insert(getNumberAt(id)).second : texts.insert(getRawText(id)).second;
    };
    for (const FieldReference& ref : refs) {
        if (!ref.isRepeatable()) {
            const RtInternalIdentifier id = resolveFieldReference(state, ref);
            if (getFieldState(id, false) != 0) continue;
            if (!insert(id)) return pending ? ResultUnknown : ResultTrue;
            continue;
        }
        ReferenceExpansion e(ref, state);
        clampExpansion(e, false);
        for (ReferenceExpansionIterator it = e.begin(); it.hasNext();) {
            const RtInternalIdentifier id = it.next();
            if (getFieldState(id, false) != 0) continue;
            // Set before the insertion, so a duplicate completed by a filtered value is already
            // reported as unknown. Once raised it stays, also for duplicates found under later
            // references.
            pending = pending || ref.hasFilter();
            if (!insert(id)) return pending ? ResultUnknown : ResultTrue;
        }
    }
    return ResultFalse;
}

namespace {

// The key values of one position, split by type. The bool tells whether the key is given; an
// absent key keeps a placeholder entry so that the columns of two tuples stay aligned. A tuple
// without entries takes no part in comparisons.
struct KeyTuple {
    std::vector<std::pair<std::string, bool>> texts;
    std::vector<std::pair<RationalNumber, bool>> numbers;
    bool empty() const { return texts.empty() && numbers.empty(); }
    void clear() {
        texts.clear();
        numbers.clear();
    }
};

// One kind of key column of two equally long tuples: each key is either
// given in both with the same value or absent in both.
template <typename Column>
bool columnsMatch(const Column& a, const Column& b, bool& someAbsent, bool& allAbsent) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].second && b[i].second && a[i].first == b[i].first) {
            allAbsent = false;
        } else if (!a[i].second && !b[i].second) {
            someAbsent = true;
        } else {
            return false;
        }
    }
    return true;
}

// Two tuples with X and an absent second key give unknown, with X and Y in both they give true,
// and with all keys absent they give false. A key given on one side and absent on the other is a
// mismatch.
ValidationResultType compareKeyTuples(const KeyTuple& a, const KeyTuple& b) {
    if (a.empty() || b.empty()) return ResultFalse;
    if (a.texts.size() != b.texts.size() || a.numbers.size() != b.numbers.size()) return ResultFalse;
    bool someAbsent = false;
    bool allAbsent = true;
    if (!columnsMatch(a.texts, b.texts, someAbsent, allAbsent)) return ResultFalse;
    if (!columnsMatch(a.numbers, b.numbers, someAbsent, allAbsent)) return ResultFalse;
    if (allAbsent) return ResultFalse;
    return someAbsent ? ResultUnknown : ResultTrue;
}

}  // namespace

// The first call with a cache does the full comparison for all positions. Later calls answer from
// it without checking that the references, layers and surrounding indexes are the same, so the
// caller has to keep separate caches for separate questions.
ValidationResultType RuntimeController::isRepetitionNotUnique(const IterationState& state, const ReferenceList& keyRefs,
                                                              const std::vector<long>& layers,
                                                              RepetitionNotUniqueErrorCache& cache,
                                                              int wildcardLayer) const {
    if (!cache.isFilled()) {
        std::vector<int> lower(state.getIndexes());
        std::vector<int> upper(state.getIndexes());
        for (const long k : layers) {
            // The sign is tested before the cast, as a negative layer would otherwise become a
            // huge unsigned index. Layers beyond the state's indexes are skipped.
            if (k < 0 || static_cast<std::size_t>(k) >= lower.size()) continue;
            lower[static_cast<std::size_t>(k)] = 1;
            upper[static_cast<std::size_t>(k)] = getRepetitionCount(static_cast<int>(k) - 1);
        }
        // The last index is opened even if layers does not name it, and this overrides a bound set
        // in the loop. With indexes 2, 3, 1 and layer 1, the lower bounds become 2, 1, 1 and the
        // upper ones 2, the repetition count asked for with 0, and the maximum field repetition.
        if (!lower.empty()) {
            lower.back() = 1;
            upper.back() = getMaxFieldRepetition();
        }
        const IterationSpace space(lower, upper, context->getInstanceIndex(), wildcardLayer);
        std::vector<std::pair<KeyTuple, std::vector<int>>> recorded;
        // Overwritten by every step of the walk, which is why recorded stores its own copy of the
        // indexes.
        IterationState position;
        for (IterationSpaceIterator it = space.begin(); it.hasNext();) {
            it.next(position);
            KeyTuple tuple;
            bool anyGivenKey = false;
            for (const FieldReference& ref : keyRefs) {
                const ReferenceExpansion e(ref, position);
                const RtInternalIdentifier id = e.firstIdentifier();
                const int s = getFieldState(id, false);
                const bool number = isNumberField(ref.getPath());
                if (s == 0) {
                    anyGivenKey = true;
                    if (number) {
                        tuple.numbers.emplace_back(getNumberAt(id).getValue(), true);
                    } else {
                        tuple.texts.emplace_back(getRawText(id), true);
                    }
                } else if (s == 1) {
                    if (number) {
                        tuple.numbers.emplace_back(RationalNumber(0), false);
                    } else {
                        tuple.texts.emplace_back(std::string(), false);
                    }
                } else {
                    // One undefined key makes the position incomparable, so keys already collected
                    // are discarded and it is skipped below.
                    tuple.clear();
                    anyGivenKey = false;
                    break;
                }
            }
            // Leaves only placeholders to throw away: a position whose keys are all absent is not
            // a duplicate of anything.
            if (!anyGivenKey) tuple.clear();
            if (tuple.empty()) continue;
            for (const auto& earlier : recorded) {
                // Unknown counts as a duplicate too, so two positions that agree in their given
                // keys and lack the same others are recorded as a pair.
                if (compareKeyTuples(earlier.first, tuple) != ResultFalse) {
                    cache.addDuplicatePair(earlier.second, position.getIndexes());
                }
            }
            // Appended after the comparison, so a tuple is not matched against itself and each
            // pair comes up once: three equal positions yield the pairs 1-2, 1-3 and 2-3.
            recorded.emplace_back(std::move(tuple), position.getIndexes());
        }
        // Marked last, so an exception during the walk leaves the cache unfilled and the next call
        // starts the comparison again.
        cache.setFilled();
    }
    return cache.contains(state.getIndexes()) ? ResultTrue : ResultFalse;
}

}  // namespace morvelrules_48_0
