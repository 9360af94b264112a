#include "rules/gemeinsam/Eintragungsauswahl.h"

#include <algorithm>

#include "ruleruntime/core/IterationSpace.h"
#include "ruleruntime/core/IterationSpaceIterator.h"
#include "ruleruntime/core/RuleFrame.h"

namespace tazu_invstg51feststellung_4::gemeinsam {

using namespace morvelrules_48_0;

namespace {

// The verdicts of the controller's text and list tests, of a text read.
ValidationResultType inListe(const IXOString& s, const StringValueSet& set) {
    return !s.getText().empty() && set.count(s) > 0 ? ResultTrue : ResultFalse;
}

ValidationResultType nichtInListe(const IXOString& s, const StringValueSet& set) {
    if (s.getText().empty() || set.count(s) > 0) return ResultFalse;
    for (const IXOString& entry : set) {
        if (entry.isUndefined()) return ResultFalse;
        if (entry.isEmpty()) return ResultUnknown;
    }
    return ResultTrue;
}

bool gleicheTexte(const IXOString& a, const IXOString& b) {
    return a.getText() == b.getText() && a.isEmpty() == b.isEmpty() && a.isUndefined() == b.isUndefined();
}

// Two chains of the tests a filter of the table takes ask the same.
bool gleich(const FilterChain& a, const FilterChain& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const FilterTest& x = a[i];
        const FilterTest& y = b[i];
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
    Filter(Eintragungsauswahl& auswahl, FilterChain chain) : auswahl(auswahl), daten(auswahl.ctrl, std::move(chain)) {
        for (const FilterTest& t : daten.getCondition()) {
            const FilterTest::Kind art = t.getKind();
            int k = 0;
            while (k < 3 && t.getFirst() != &auswahl.spalten[k]) ++k;
            if (k == 3 || (art != FilterTest::Kind::StringLiteral && art != FilterTest::Kind::InSet &&
                           art != FilterTest::Kind::NotInSet)) {
                eigene = false;
                continue;
            }
            spalten.push_back(k);
        }
    }

    bool evaluate(const IterationState& state) const override { return daten.evaluate(state); }

    FilterPreselection preselect(const IterationSpace& space) const override {
        if (!eigene || auswahl.filterliste.size() < 2) return daten.preselect(space);
        if (StraightforwardFilters::active()) return {};
        const Raum raum{space.getLower(), space.getUpper(), space.getFixedKey(), space.getInstanceIndex(),
                        space.getWildcardLayer()};
        auto it = gewaehlt.find(raum);
        if (it == gewaehlt.end()) {
            auswahl.vergissAndere(space);
            Zeilen& z = auswahl.zeilenFuer(space, raum);
            std::vector<IterationState>& liste = gewaehlt[raum];
            for (std::size_t i = 0; i < z.zustaende.size(); ++i) {
                if (gilt(z, i, space)) liste.push_back(z.zustaende[i]);
            }
            it = gewaehlt.find(raum);
        }
        return {&it->second, true, 0, it->second.size(), nullptr};
    }

    void vergiss() const { gewaehlt.clear(); }
    const FilterChain& bedingung() const { return daten.getCondition(); }

private:
    // The chain at row i, from the texts read: no test yields ResultFalse.
    bool gilt(Zeilen& z, std::size_t i, const IterationSpace& space) const {
        std::size_t n = 0;
        for (const FilterTest& t : daten.getCondition()) {
            const IXOString& s = auswahl.text(z, spalten[n++], i, space);
            ValidationResultType r = ResultFalse;
            switch (t.getKind()) {
                case FilterTest::Kind::StringLiteral:
                    r = auswahl.ctrl.compareStringLiteral(t.getOperator(), s, t.getLiteral());
                    break;
                case FilterTest::Kind::InSet:
                    r = inListe(s, t.getSet());
                    break;
                default:
                    r = nichtInListe(s, t.getSet());
                    break;
            }
            if (r == ResultFalse) return false;
        }
        return true;
    }

    Eintragungsauswahl& auswahl;
    DataFilter daten;
    std::vector<int> spalten;  // per test, the column it reads
    bool eigene = true;        // every test reads a column of the table
    mutable std::map<Raum, std::vector<IterationState>> gewaehlt;
};

Eintragungsauswahl::Eintragungsauswahl(const RuntimeController& ctrl)
    : ctrl(ctrl),
      spalten{relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1}),
              relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1}),
              relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1})} {}

Eintragungsauswahl::~Eintragungsauswahl() = default;

const FilterPredicate* Eintragungsauswahl::filter(FilterChain chain) {
    // Columns of one chain share its filter and so its rows chosen.
    for (const auto& f : filterliste) {
        if (gleich(f->bedingung(), chain)) return f.get();
    }
    filterliste.push_back(std::make_unique<Filter>(*this, std::move(chain)));
    return filterliste.back().get();
}

void Eintragungsauswahl::vergissAndere(const IterationSpace& space) const {
    const IterationState* aussen = space.getOuter();
    static const std::vector<int> keine;
    const std::vector<int>& hier = aussen != nullptr ? aussen->getIndexes() : keine;
    if (hier == position) return;
    position = hier;
    zeilen.clear();
    for (const auto& f : filterliste) f->vergiss();
}

Eintragungsauswahl::Zeilen& Eintragungsauswahl::zeilenFuer(const IterationSpace& space, const Raum& raum) const {
    const auto it = zeilen.find(raum);
    if (it != zeilen.end()) return it->second;
    Zeilen& z = zeilen[raum];
    const IterationSpace bare = space.withoutFilter();
    IterationState zeile;
    for (IterationSpaceIterator i = bare.begin(); i.hasNext();) {
        i.next(zeile);
        z.zustaende.emplace_back(zeile.getIndexes(), zeile.getKey());
    }
    for (int k = 0; k < 3; ++k) {
        z.texte[k].resize(z.zustaende.size());
        z.gelesen[k].assign(z.zustaende.size(), false);
    }
    return z;
}

const IXOString& Eintragungsauswahl::text(Zeilen& z, int k, std::size_t i, const IterationSpace& space) const {
    if (!z.gelesen[k][i]) {
        probe.assign(z.zustaende[i].getIndexes(), z.zustaende[i].getKey(), space.getOuter());
        z.texte[k][i] = ctrl.getString(probe, spalten[k]);
        z.gelesen[k][i] = true;
    }
    return z.texte[k][i];
}

}  // namespace tazu_invstg51feststellung_4::gemeinsam
