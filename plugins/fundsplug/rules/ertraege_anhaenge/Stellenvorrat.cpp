/*
 * Walks each space the chain rules ask about once, keeps its positions as one flat list of
 * indexes, and records per field, as a bit set, where the store holds a value. A caller takes the
 * run's store from von, which first drops outdated spaces, then the positions from stellen and a
 * field's set from belegt. What these hand out is owned by raeume, so it ends as soon as a later
 * von call finds another controller or generation.
 */
#include "rules/ertraege_anhaenge/Stellenvorrat.h"

#include <stdexcept>

#include "ruleruntime/core/IdentifierConstruction.h"
#include "ruleruntime/core/IterationSpaceIterator.h"
#include "ruleruntime/core/IterationState.h"
#include "ruleruntime/core/RtInternalIdentifier.h"

namespace tazu_invstg51feststellung_4::ertraege_anhaenge {

using namespace morvelrules_48_0;

namespace {

// The key the run's context keeps the store under.
const char kVorrat = 0;

}  // namespace

const Stellenmenge& Raumstellen::belegt(const std::string& name, const FieldReference& referenz,
                                        const ValidationContext& context) {
    // The name alone is the key, so within one space a name must stand for the same reference in
    // every call.
    const auto da = belegung.find(name);
    if (da != belegung.end()) return da->second;
    // One bit per position, rounded up to whole words: 130 positions take (130 + 63) / 64 = 3
    // words, and position 70 is bit 6 of word 1.
    Stellenmenge menge((anzahl() + 63) / 64, 0);
    IterationState state;
    std::vector<int> at(breite);
    RtInternalIdentifier id;
    for (std::size_t i = 0; i < anzahl(); ++i) {
        at.assign(stelle(i), stelle(i) + breite);
        state.assign(at, std::string());
        // The first look-up teaches the reference the store's key of its
        // path, as a rule's first look-up of it does.
        if (i == 0) context.hasValue(scratchIdentifierOf(referenz, state));
        identifierInto(referenz, state, id);
        if (context.hasValue(id)) menge[i / 64] |= std::uint64_t{1} << (i % 64);
    }
    return belegung.emplace(name, std::move(menge)).first->second;
}

Stellenvorrat* Stellenvorrat::von(const RuntimeController& ctrl) {
    ValidationContext* context = ctrl.getContext();
    if (context == nullptr) return nullptr;
    Stellenvorrat* vorrat = static_cast<Stellenvorrat*>(context->findRunCache(&kVorrat));
    if (vorrat == nullptr) {
        vorrat = &static_cast<Stellenvorrat&>(context->keepRunCache(&kVorrat, std::make_unique<Stellenvorrat>()));
    }
    vorrat->pruefeStand(ctrl);
    return vorrat;
}

void Stellenvorrat::pruefeStand(const RuntimeController& ctrl) {
    const std::uint64_t jetzt = ctrl.getContext()->getGeneration();
    if (gelesenVon == &ctrl && stand == jetzt) return;
    raeume.clear();
    gelesenVon = &ctrl;
    stand = jetzt;
}

Raumstellen* Stellenvorrat::stellen(const IterationSpace& space) {
    // The key below holds neither filter, key layer nor fixed key, so a space with one of them
    // would be mistaken for the plain space of the same bounds.
    if (space.getFilter() != nullptr || space.getKeyLayer() >= 0 || !space.getFixedKey().empty()) return nullptr;
    Schluessel schluessel{space.getInstanceIndex(), space.getWildcardLayer(), space.getLower(), space.getUpper()};
    const auto da = raeume.find(schluessel);
    if (da != raeume.end()) return da->second.get();
    auto raum = std::make_unique<Raumstellen>();
    raum->breite = space.getLower().size();
    bool brauchbar = raum->breite > 0;
    try {
        IterationState state;
        for (IterationSpaceIterator it = space.begin(); brauchbar && it.hasNext();) {
            it.next(state);
            // stelle finds position i at i * breite, which works only if each state has exactly
            // breite indexes; a key or an outer state would be lost in the flat list.
            brauchbar =
                state.getKey().empty() && state.getOuter() == nullptr && state.getIndexes().size() == raum->breite;
            raum->indizes.insert(raum->indizes.end(), state.getIndexes().begin(), state.getIndexes().end());
        }
    } catch (const std::runtime_error&) {
        // The rule's own walk raises the same and reports it.
        brauchbar = false;
    }
    if (brauchbar) {
        raum->indizes.shrink_to_fit();
    } else {
        // The null is stored as well, so a space that cannot be kept is not walked again at the
        // next asking.
        raum.reset();
    }
    return raeume.emplace(std::move(schluessel), std::move(raum)).first->second.get();
}

}  // namespace tazu_invstg51feststellung_4::ertraege_anhaenge
