/*
 * Keeps the rows of an iteration space together with the field values read at them, so that
 * repeated filters over the same space need not walk it or read its fields again. fuer() hands out
 * the row list, from a small run cache where it can, and spalte() gives a column of one field over
 * those rows. A column reads a row at its first request and remembers success or failure. Text and
 * number columns of the same shareable field draw on one set of raw texts.
 */
#include "ruleruntime/core/Zeilenwerte.h"

#include <algorithm>

#include "ruleruntime/core/FieldReference.h"
#include "ruleruntime/core/IterationSpace.h"
#include "ruleruntime/core/IterationSpaceIterator.h"
#include "ruleruntime/core/RuntimeController.h"
#include "ruleruntime/core/ValidationContext.h"

namespace morvelrules_48_0 {

namespace {

// The spaces kept: the filters of a rule ask for the one or two spaces of
// the rule's present position, one after the other.
constexpr std::size_t kRaeume = 4;

// Only the address is used: it is what runCache is given to name this cache.
const char kLauf = 0;

}  // namespace

// False for an undefined or invalid number, and then out keeps its old value.
bool zahlOf(const RuntimeController& ctrl, const IterationState& state, const FieldReference& ref,
            RationalNumber& out) {
    const IXORationalNumber n = ctrl.getNumber(state, ref);
    if (n.isUndefined() || n.isInvalid()) return false;
    out = n.getValue();
    return true;
}

bool positionOf(const RuntimeController& ctrl, const IterationState& state, const FieldReference& ref, int& out) {
    const IXORationalNumber n = ctrl.getPositionNumber(state, ref);
    if (n.isUndefined() || n.isInvalid()) return false;
    out = static_cast<int>(n.getValue().toLong());
    return true;
}

// The spaces asked for lately in one run, for one controller and one state
// of its data.
class Zeilenwerte::Lauf : public ValidationContext::RunCache {
public:
    // Ordered by latest request, newest first, with at most kRaeume entries. Shared ownership lets
    // a caller go on using a space that has been pushed out.
    std::vector<std::shared_ptr<Zeilenwerte>> raeume;
};

// All per-row arrays get their size here, so the space's rows must be complete before its first
// column is made. In stand, 0 means not read yet, 1 a usable value and -1 none. The outer state is
// kept as a pointer and must live as long as rows are still being read through it.
Zeilenwerte::Spalte::Spalte(const Zeilenwerte& raum, const FieldReference& ref, Art art, const IterationState* aussen)
    : raum(raum),
      art(art),
      pfad(ref.getPath()),
      kind(ref.getKind()),
      ersteSchicht(ref.getFirstLayer()),
      schichten(ref.getLayers()),
      variante(ref.getDisplayVariant()),
      aussen(aussen),
      eigen(false),
      stand(raum.rows.size(), 0) {
    switch (art) {
        case Art::Text:
            nummern.resize(raum.rows.size(), kKeiner);
            break;
        case Art::Zahl:
            zahlen.resize(raum.rows.size());
            break;
        case Art::Position:
            positionen.resize(raum.rows.size(), 0);
            break;
    }
}

// A column marked eigen never matches, since its values may depend on the outer position it was
// made with.
bool Zeilenwerte::Spalte::passt(const FieldReference& ref, Art gefragt) const {
    return !eigen && art == gefragt && kind == ref.getKind() && pfad == ref.getPath() &&
           ersteSchicht == ref.getFirstLayer() && schichten == ref.getLayers() && variante == ref.getDisplayVariant();
}

bool Zeilenwerte::Spalte::gleichesFeld(const Spalte& andere) const {
    return kind == andere.kind && pfad == andere.pfad && ersteSchicht == andere.ersteSchicht &&
           schichten == andere.schichten && variante == andere.variante;
}

// The column stores the field's description but reads through the caller's ref, which must
// therefore name the same field. The first result for a row is final for this column, a failed one
// included.
bool Zeilenwerte::Spalte::lies(const RuntimeController& ctrl, const FieldReference& ref, std::size_t zeile) {
    if (stand[zeile] != 0) return stand[zeile] > 0;
    const IterationState& row = raum.rows[zeile];
    bool gut = false;
    // Positions are handled before roh is touched, because spalte() gives a position column no raw
    // store.
    if (art == Art::Position) {
        probe.assign(row.getIndexes(), row.getKey(), aussen);
        gut = positionOf(ctrl, probe, ref, positionen[zeile]);
        stand[zeile] = gut ? 1 : -1;
        return gut;
    }
    // The raw store may be shared with the column of the other kind, so a row read there for its
    // text is not fetched again here for its number.
    if (!roh->gelesen[zeile]) {
        probe.assign(row.getIndexes(), row.getKey(), aussen);
        roh->werte[zeile] = ctrl.getFieldText(probe, ref);
        roh->gelesen[zeile] = true;
    }
    const RuntimeController::FieldText& wert = roh->werte[zeile];
    if (art == Art::Text) {
        gut = !wert.text.isEmptyOrUndefined();
        if (gut) {
            // Most texts recur: looked up first, a node is made for a new one only.
            const std::string& text = wert.text.getText();
            const auto da = texte.find(text);
            // Texts are numbered in the order they are first read: "A", "B", "A" give 0, 1, 0.
            // Within one column, equal numbers thus mean equal texts; numbers of different columns
            // are not comparable.
            nummern[zeile] = da != texte.end()
                                 ? da->second
                                 : texte.emplace(text, static_cast<std::uint32_t>(texte.size())).first->second;
        }
    } else {
        // As zahlOf reads the number.
        const IXORationalNumber n = ctrl.numberOf(wert);
        gut = !n.isUndefined() && !n.isInvalid();
        if (gut) zahlen[zeile] = n.getValue();
    }
    stand[zeile] = gut ? 1 : -1;
    return gut;
}

std::uint32_t Zeilenwerte::Spalte::textNummer(const RuntimeController& ctrl, const FieldReference& ref,
                                              std::size_t zeile) {
    return lies(ctrl, ref, zeile) ? nummern[zeile] : kKeiner;
}

const RationalNumber* Zeilenwerte::Spalte::zahl(const RuntimeController& ctrl, const FieldReference& ref,
                                                std::size_t zeile) {
    // The pointer leads into the column's own array, which is not resized after construction, so
    // it holds as long as the column does.
    return lies(ctrl, ref, zeile) ? &zahlen[zeile] : nullptr;
}

bool Zeilenwerte::Spalte::position(const RuntimeController& ctrl, const FieldReference& ref, std::size_t zeile,
                                   int& out) {
    if (!lies(ctrl, ref, zeile)) return false;
    out = positionen[zeile];
    return true;
}

// Knows only texts that rows have already been read for; kKeiner means not met so far, not that no
// row holds the text.
std::uint32_t Zeilenwerte::Spalte::nummerVon(const std::string& text) const {
    const auto t = texte.find(text);
    return t == texte.end() ? kKeiner : t->second;
}

Zeilenwerte::Spalte& Zeilenwerte::spalte(const FieldReference& ref, Art art, const IterationState* aussen) {
    // A reference with an outer state, index template, repetition or filter is not described fully
    // by what passt() compares, so each call for one makes a new column.
    const bool teilbar =
        !ref.getUseOuterState() && ref.getIndexTemplate() == nullptr && !ref.isRepeatable() && !ref.hasFilter();
    if (teilbar) {
        for (const std::unique_ptr<Spalte>& s : spalten) {
            if (s->passt(ref, art)) return *s;
        }
    }
    // A column of the caller's own reads through the rule's position like
    // the filter's own tests do; a shared one reads the row alone.
    spalten.push_back(std::unique_ptr<Spalte>(new Spalte(*this, ref, art, teilbar ? nullptr : aussen)));
    Spalte& neu = *spalten.back();
    if (!teilbar) neu.eigen = true;
    if (art != Art::Position) {
        const Art andere = art == Art::Text ? Art::Zahl : Art::Text;
        // Only a text and a number column of the same field share raw values, and neither may be
        // the caller's own. Whichever is made second takes over what the first has read.
        for (const std::unique_ptr<Spalte>& s : spalten) {
            if (teilbar && !s->eigen && s->art == andere && s->gleichesFeld(neu)) neu.roh = s->roh;
        }
        if (neu.roh == nullptr) {
            neu.roh = std::make_shared<Spalte::Rohwerte>();
            neu.roh->gelesen.resize(rows.size(), false);
            neu.roh->werte.resize(rows.size());
        }
    }
    return neu;
}

// The filter is left out of the comparison on purpose of the row list: rows are collected
// unfiltered, so spaces that differ only in their filter can use the same ones.
bool Zeilenwerte::gleicherRaum(const IterationSpace& space) const {
    return wildcard == space.getWildcardLayer() && index == space.getInstanceIndex() && unten == space.getLower() &&
           oben == space.getUpper() && schluessel == space.getFixedKey();
}

std::shared_ptr<Zeilenwerte> Zeilenwerte::fuer(const RuntimeController& ctrl, const IterationSpace& space) {
    // A space with a key layer walks the keys its key fields hold, which
    // the space's bounds do not name: it is walked for the caller alone.
    ValidationContext* context = ctrl.getContext();
    Lauf* lauf = nullptr;
    if (context != nullptr && space.getKeyLayer() < 0) {
        lauf = &context->runCache<Lauf>(&kLauf);
        // The kept columns hold field values, so the whole list is dropped when it no longer fits
        // this controller or the context's generation.
        if (lauf->outdatedFor(&ctrl, context->getGeneration())) lauf->raeume.clear();
        for (std::size_t i = 0; i < lauf->raeume.size(); ++i) {
            if (lauf->raeume[i]->gleicherRaum(space)) {
                // Copied before the rotation, after which place i may hold another space: with A,
                // B, C and a hit on C the order becomes C, A, B.
                std::shared_ptr<Zeilenwerte> bekannt = lauf->raeume[i];
                // The space asked for last stands first.
                std::rotate(lauf->raeume.begin(), lauf->raeume.begin() + static_cast<std::ptrdiff_t>(i),
                            lauf->raeume.begin() + static_cast<std::ptrdiff_t>(i) + 1);
                return bekannt;
            }
        }
    }
    std::shared_ptr<Zeilenwerte> neu(new Zeilenwerte);
    neu->unten = space.getLower();
    neu->oben = space.getUpper();
    neu->schluessel = space.getFixedKey();
    neu->index = space.getInstanceIndex();
    neu->wildcard = space.getWildcardLayer();
    const IterationSpace bare = space.withoutFilter();
    IterationState zeile;
    for (IterationSpaceIterator i = bare.begin(); i.hasNext();) {
        i.next(zeile);
        // The iterator refills the same zeile at each step, so indexes and key are put into a row
        // of their own, without an outer state.
        neu->rows.emplace_back(zeile.getIndexes(), zeile.getKey());
    }
    if (lauf != nullptr) {
        // The last entry is the one not asked for longest: A, B, C, D becomes E, A, B, C when E is
        // new. Without a usable cache the result belongs to the caller alone.
        if (lauf->raeume.size() >= kRaeume) lauf->raeume.pop_back();
        lauf->raeume.insert(lauf->raeume.begin(), neu);
    }
    return neu;
}

}  // namespace morvelrules_48_0
