#include "ruleruntime/core/IdentifierConstruction.h"

#include <stdexcept>

#include "ruleruntime/core/FieldReference.h"
#include "ruleruntime/core/IterationState.h"
#include "ruleruntime/core/SemanticIndexTemplate.h"

namespace morvelrules_48_0 {

RtInternalIdentifier identifierAt(const std::string& path, const IterationState& state,
                                  const std::string& displayVariant, const SemanticIndexSpec& spec) {
    const std::vector<int>& all = state.getIndexes();
    const int usb = all.empty() ? -2 : all.front();
    std::vector<int> indexes;
    if (all.size() > 1) indexes.assign(all.begin() + 1, all.end());
    SemanticIndexSpec s(spec);
    for (int& i : indexes) {
        if (i == -6) {
            i = -4;
            if (s.isNone()) s = SemanticIndexSpec(state.getKey());
            break;
        }
    }
    return RtInternalIdentifier(path, std::move(indexes), usb, displayVariant, std::move(s));
}

RtInternalIdentifier identifierAt(const std::string& path, const IterationState& state) {
    return identifierAt(path, state, std::string(), SemanticIndexSpec());
}

namespace {

[[noreturn]] void rangeNotAllowed() {
    throw std::runtime_error("Internal error: the method must not be called for repeatable templates!");
}

inline int resolveBound(const LayerSpec& layer, const int* state, std::size_t stateSize, std::size_t statePosition) {
    if (layer.isRange()) rangeNotAllowed();
    if (layer.start == -6) return -4;
    // A state too short for the reference names no position.
    if (layer.start == -1) return statePosition < stateSize ? state[statePosition] : -5;
    return layer.start;
}

// The identifier takes what the store made of the reference's path; with
// withCell also the reference's cell and, instead of a copy, the
// reference's own path, for identifiers that do not outlive the reference.
// Both keep the indexes as they stand, for the caller to overwrite each: an
// identifier refilled from the same reference keeps their count.
template <bool withCell>
std::vector<int>& retargetTo(const FieldReference& reference, int usb, RtInternalIdentifier& out) {
    if constexpr (withCell) {
        return out.retargetBorrowing(reference.getPath(), reference.getPathHash(), usb, reference.getDisplayVariant(),
                                     reference.storeKeyCell());
    } else {
        std::vector<int>& indexes =
            out.retarget(reference.getPath(), reference.getPathHash(), usb, reference.getDisplayVariant());
        out.noteStoreKey(reference.storeKeyCell().load(std::memory_order_relaxed));
        return indexes;
    }
}

// What resolveBound makes of every layer of a reference whose plan is
// direct: each layer's own index, and the state's where the layer takes
// it (the marker of no position where the state is too short). True when
// an index is the marker of a semantic index.
template <bool withCell>
bool fillDirect(const FieldReference& reference, const FieldReference::IndexPlan& plan, const int* at,
                std::size_t atSize, RtInternalIdentifier& out) {
    const int usb = plan.usbFromState ? (atSize != 0 ? at[0] : -5) : reference.getFirstLayer().start;
    std::vector<int>& indexes = retargetTo<withCell>(reference, usb, out);
    const LayerSpec* const layers = reference.getLayers().data();
    const std::size_t n = reference.getLayers().size();
    if (indexes.size() != n) indexes.resize(n);
    int* const place = indexes.data();
    for (std::size_t p = 0; p < n; ++p) place[p] = layers[p].start;
    bool semantic = plan.fixedSemantic;
    for (std::uint32_t rest = plan.stateLayers; rest != 0; rest &= rest - 1) {
        const auto p = static_cast<std::size_t>(__builtin_ctz(rest));
        const int v = p + 1 < atSize ? at[p + 1] : -5;
        semantic = semantic || v == -4;
        place[p] = v;
    }
    return semantic;
}

// Every layer of any other reference through resolveBound; true as
// fillDirect.
template <bool withCell>
bool fillResolved(const FieldReference& reference, const int* at, std::size_t atSize, RtInternalIdentifier& out) {
    const int usb = resolveBound(reference.getFirstLayer(), at, atSize, 0);
    std::vector<int>& indexes = retargetTo<withCell>(reference, usb, out);
    const LayerSpec* const layers = reference.getLayers().data();
    const std::size_t n = reference.getLayers().size();
    if (indexes.size() != n) indexes.resize(n);
    int* const place = indexes.data();
    bool semantic = false;
    for (std::size_t p = 0; p < n; ++p) {
        const int v = resolveBound(layers[p], at, atSize, p + 1);
        semantic = semantic || v == -4;
        place[p] = v;
    }
    return semantic;
}

// The identifier of the reference at the state, into out (see retargetTo).
template <bool withCell>
void fillIdentifier(const FieldReference& reference, const IterationState& state0, RtInternalIdentifier& out) {
    const IterationState& state =
        reference.getUseOuterState() && state0.getOuter() != nullptr ? *state0.getOuter() : state0;
    const int* const at = state.getIndexes().data();
    const std::size_t atSize = state.getIndexes().size();
    const FieldReference::IndexPlan& plan = reference.getIndexPlan();
    const bool semantic = plan.direct ? fillDirect<withCell>(reference, plan, at, atSize, out)
                                      : fillResolved<withCell>(reference, at, atSize, out);
    if (const SemanticIndexTemplate* t = reference.getIndexTemplate()) out.setSpec(t->resolve(state));
    if (semantic && out.getSpec().isNone()) out.setSpec(SemanticIndexSpec(state.getKey()));
}

}  // namespace

RtInternalIdentifier identifierOf(const FieldReference& reference, const IterationState& state) {
    RtInternalIdentifier id;
    identifierInto(reference, state, id);
    return id;
}

void identifierInto(const FieldReference& reference, const IterationState& state, RtInternalIdentifier& out) {
    fillIdentifier<false>(reference, state, out);
}

void scratchIdentifierInto(const FieldReference& reference, const IterationState& state, RtInternalIdentifier& out) {
    fillIdentifier<true>(reference, state, out);
}

}  // namespace morvelrules_48_0
