/*
 * Makes the row filters of one rule call and lets them choose their rows from an
 * Eintragungstabelle instead of testing row by row. filter hands out one Filter per distinct
 * chain; the Filter registers its chain with the table when it is built and later asks for the
 * rows by that number. A DataFilter of the same chain answers evaluate and takes over the choice
 * where the table refuses the chain.
 */
#include "rules/gemeinsam/Eintragungsauswahl.h"

#include <algorithm>

#include "rules/gemeinsam/Eintragungstabelle.h"

namespace tazu_invstg51feststellung_4::gemeinsam {

using namespace morvelrules_48_0;

namespace {

// An empty and an undefined string can have the same text, so the marks are compared too.
bool gleicheTexte(const IXOString& a, const IXOString& b) {
    return a.getText() == b.getText() && a.isEmpty() == b.isEmpty() && a.isUndefined() == b.isUndefined();
}

// Two chains ask the same.
bool gleich(const FilterChain& a, const FilterChain& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const FilterTest& x = a[i];
        const FilterTest& y = b[i];
        // The first and second operands are compared as they stand, not by what they read. A chain
        // with brackets equals no chain, not even itself, so each request for it gets a filter of
        // its own.
        if (x.getKind() != y.getKind() || x.getOperator() != y.getOperator() || x.getFirst() != y.getFirst() ||
            x.getSecond() != y.getSecond() || x.getList() != y.getList() || x.getLiteral() != y.getLiteral() ||
            !x.getBrackets().empty() || !y.getBrackets().empty() ||
            !std::equal(x.getSet().begin(), x.getSet().end(), y.getSet().begin(), y.getSet().end(), gleicheTexte)) {
            return false;
        }
    }
    return true;
}

}  // namespace

class Eintragungsauswahl::Filter : public FilterPredicate {
public:
    // The chain is moved into daten, and nummer is then taken from there. Members are initialised
    // in declaration order, so daten must stay declared before nummer.
    Filter(const RuntimeController& ctrl, Eintragungstabelle& tabelle, FilterChain chain)
        : ctrl(ctrl), tabelle(tabelle), daten(ctrl, std::move(chain)), nummer(tabelle.nummer(daten.getCondition())) {}

    bool evaluate(const IterationState& state) const override { return daten.evaluate(state); }

    FilterPreselection preselect(const IterationSpace& space) const override {
        if (nummer < 0) return daten.preselect(space);
        if (StraightforwardFilters::active()) return {};
        const Eintragungstabelle::Wahl wahl = tabelle.auswahl(ctrl, nummer, space);
        // The choice is the stretch from anfang up to but not including ende of a list the table
        // owns; no rows are copied.
        return {wahl.zeilen, true, wahl.anfang, wahl.ende, nullptr};
    }

    const FilterChain& bedingung() const { return daten.getCondition(); }
    int kette(const RuntimeController& fragend, const Eintragungstabelle& gefragt) const {
        // A chain number has meaning only in the table that gave it, and the verdicts behind it
        // belong to one controller.
        return &fragend == &ctrl && &gefragt == &tabelle ? nummer : -1;
    }

private:
    const RuntimeController& ctrl;
    Eintragungstabelle& tabelle;
    DataFilter daten;
    int nummer;  // the chain's in the table; -1: not a chain of the table's columns
};

Eintragungsauswahl::Eintragungsauswahl(const RuntimeController& ctrl)
    : ctrl(ctrl), tabelle(Eintragungstabelle::desLaufs(ctrl)) {
    if (tabelle == nullptr) {
        eigeneTabelle = std::make_unique<Eintragungstabelle>();
        tabelle = eigeneTabelle.get();
    }
}

// Defined here because the header only declares Filter and Eintragungstabelle, and unique_ptr
// needs the complete types to delete them.
Eintragungsauswahl::~Eintragungsauswahl() = default;

const FieldReference& Eintragungsauswahl::kategorie() const {
    return tabelle->spalte(0);
}
const FieldReference& Eintragungsauswahl::unterkategorie() const {
    return tabelle->spalte(1);
}
const FieldReference& Eintragungsauswahl::anlegerart() const {
    return tabelle->spalte(2);
}

int Eintragungsauswahl::kettennummer(const FilterPredicate* filter, const RuntimeController& ctrl,
                                     const Eintragungstabelle& tabelle) {
    const auto* eigener = dynamic_cast<const Filter*>(filter);
    return eigener != nullptr ? eigener->kette(ctrl, tabelle) : -1;
}

const FilterPredicate* Eintragungsauswahl::filter(FilterChain chain) {
    // Columns of one chain share its filter.
    for (const auto& f : filterliste) {
        if (gleich(f->bedingung(), chain)) return f.get();
    }
    filterliste.push_back(std::make_unique<Filter>(ctrl, *tabelle, std::move(chain)));
    // The list holds pointers, so a filter handed out earlier keeps its address when the list
    // grows.
    return filterliste.back().get();
}

}  // namespace tazu_invstg51feststellung_4::gemeinsam
