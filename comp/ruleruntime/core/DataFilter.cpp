#include "ruleruntime/core/DataFilter.h"

#include <algorithm>
#include <stdexcept>

#include "ruleruntime/core/IterationSpace.h"
#include "ruleruntime/core/IterationSpaceIterator.h"

namespace morvelrules_48_0 {

namespace {

bool chainHolds(const FilterChain& chain, const RuntimeController& ctrl, const IterationState& state) {
    for (const FilterTest& test : chain) {
        if (test.evaluate(ctrl, state) == ResultFalse) return false;
    }
    return true;
}

bool chainReadsOuter(const FilterChain& chain) {
    for (const FilterTest& test : chain) {
        if (test.readsOuterPosition()) return true;
    }
    return false;
}

bool listReadsOuter(const ReferenceList* list) {
    if (list == nullptr) return false;
    for (const FieldReference& r : *list) {
        if (r.getUseOuterState()) return true;
    }
    return false;
}

}  // namespace

bool FilterTest::readsOuterPosition() const {
    if ((first != nullptr && first->getUseOuterState()) || (second != nullptr && second->getUseOuterState())) {
        return true;
    }
    if (listReadsOuter(list)) return true;
    for (const FilterChain& bracket : brackets) {
        if (chainReadsOuter(bracket)) return true;
    }
    return false;
}

ValidationResultType FilterTest::evaluate(const RuntimeController& ctrl, const IterationState& state) const {
    switch (kind) {
    case Kind::StringLiteral: return ctrl.compareStringLiteral(op, ctrl.getString(state, *first), literal);
    case Kind::InSet: return ctrl.isInList(state, *first, set);
    case Kind::NotInSet: return ctrl.isNotInList(state, *first, set);
    case Kind::Strings:
        return ctrl.compareStrings(op, ctrl.getString(state, *first), ctrl.getString(state, *second));
    case Kind::Numbers:
        return ctrl.compareNumbers(op, ctrl.getNumber(state, *first), ctrl.getNumber(state, *second));
    case Kind::Dates: return ctrl.compareDates(op, ctrl.getDate(state, *first), ctrl.getDate(state, *second));
    case Kind::Positions:
        return ctrl.compareNumbers(op, ctrl.getPositionNumber(state, *first), ctrl.getPositionNumber(state, *second));
    case Kind::AllGiven: return ctrl.allGiven(state, *list);
    case Kind::AllAbsent: return ctrl.allAbsent(state, *list);
    case Kind::AnyGiven: return ctrl.anyGiven(state, *list);
    case Kind::Either:
        for (const FilterChain& bracket : brackets) {
            if (chainHolds(bracket, ctrl, state)) return ResultTrue;
        }
        return ResultFalse;
    }
    throw std::logic_error("Unbekannte Art eines Zeilenfiltertests");
}

FilterTest strIs(const FieldReference& a, const char* literal) {
    FilterTest t(FilterTest::Kind::StringLiteral);
    t.first = &a;
    t.op = Equal;
    t.literal = literal;
    return t;
}

FilterTest strIsNot(const FieldReference& a, const char* literal) {
    FilterTest t = strIs(a, literal);
    t.op = NotEqual;
    return t;
}

FilterTest inList(const FieldReference& a, std::initializer_list<const char*> literals) {
    if (literals.size() < 1 || literals.size() > 18) {
        throw std::logic_error("Eine Werteliste hat 1 bis 18 Eintraege");
    }
    FilterTest t(FilterTest::Kind::InSet);
    t.first = &a;
    for (const char* l : literals) t.set.insert(IXOString(std::string(l), false, false));
    return t;
}

FilterTest notInList(const FieldReference& a, std::initializer_list<const char*> literals) {
    FilterTest t = inList(a, literals);
    t.kind = FilterTest::Kind::NotInSet;
    return t;
}

FilterTest compareStrings(const FieldReference& a, Vergleichsoperator op, const FieldReference& b) {
    FilterTest t(FilterTest::Kind::Strings);
    t.first = &a;
    t.op = op;
    t.second = &b;
    return t;
}

FilterTest compareNumbers(const FieldReference& a, Vergleichsoperator op, const FieldReference& b) {
    FilterTest t = compareStrings(a, op, b);
    t.kind = FilterTest::Kind::Numbers;
    return t;
}

FilterTest compareDates(const FieldReference& a, Vergleichsoperator op, const FieldReference& b) {
    FilterTest t = compareStrings(a, op, b);
    t.kind = FilterTest::Kind::Dates;
    return t;
}

FilterTest comparePositions(const FieldReference& a, Vergleichsoperator op, const FieldReference& b) {
    FilterTest t = compareStrings(a, op, b);
    t.kind = FilterTest::Kind::Positions;
    return t;
}

FilterTest allGiven(const ReferenceList& list) {
    FilterTest t(FilterTest::Kind::AllGiven);
    t.list = &list;
    return t;
}

FilterTest allAbsent(const ReferenceList& list) {
    FilterTest t = allGiven(list);
    t.kind = FilterTest::Kind::AllAbsent;
    return t;
}

FilterTest anyGiven(const ReferenceList& list) {
    FilterTest t = allGiven(list);
    t.kind = FilterTest::Kind::AnyGiven;
    return t;
}

FilterTest either(std::initializer_list<FilterChain> brackets) {
    FilterTest t(FilterTest::Kind::Either);
    t.brackets.assign(brackets.begin(), brackets.end());
    return t;
}

namespace {

thread_local bool straightforward = false;

// A text comparison for equality of the row with the rule's position: the
// reference of the row and the one of the position, or none.
std::pair<const FieldReference*, const FieldReference*> gleicherText(const FilterTest& t) {
    if (t.getKind() != FilterTest::Kind::Strings || t.getOperator() != Equal) return {nullptr, nullptr};
    const FieldReference* a = t.getFirst();
    const FieldReference* b = t.getSecond();
    if (!a->getUseOuterState() && b->getUseOuterState()) return {a, b};
    if (a->getUseOuterState() && !b->getUseOuterState()) return {b, a};
    return {nullptr, nullptr};
}

// The operator with its sides swapped: a op b is b gedreht(op) a.
Vergleichsoperator gedreht(Vergleichsoperator op) {
    switch (op) {
    case Less: return Greater;
    case LessEqual: return GreaterEqual;
    case Greater: return Less;
    case GreaterEqual: return LessEqual;
    default: return op;
    }
}

bool ordnend(Vergleichsoperator op) {
    return op == Less || op == LessEqual || op == Greater || op == GreaterEqual || op == Equal;
}

// Whether evaluating the test can raise: a scalar read of a repeated
// reference does; comparisons and presence tests of fixed references only
// read values.
bool kannScheitern(const FilterTest& t) {
    if (t.getKind() == FilterTest::Kind::Either) {
        for (const FilterChain& bracket : t.getBrackets()) {
            for (const FilterTest& inner : bracket) {
                if (kannScheitern(inner)) return true;
            }
        }
        return false;
    }
    if (t.getFirst() != nullptr && t.getFirst()->isRepeatable()) return true;
    if (t.getSecond() != nullptr && t.getSecond()->isRepeatable()) return true;
    return false;
}

const std::vector<IterationState>& keine() {
    static const std::vector<IterationState> leer;
    return leer;
}

// The position number a position test reads, or none when it is unknown
// (a comparison with it never holds).
bool positionOf(const RuntimeController& ctrl, const IterationState& state, const FieldReference& ref, int& out) {
    const IXORationalNumber n = ctrl.getPositionNumber(state, ref);
    if (n.isUndefined() || n.isInvalid()) return false;
    out = static_cast<int>(n.getValue().toLong());
    return true;
}

}  // namespace

StraightforwardFilters::StraightforwardFilters() : previous(straightforward) { straightforward = true; }

StraightforwardFilters::~StraightforwardFilters() { straightforward = previous; }

bool StraightforwardFilters::active() { return straightforward; }

DataFilter::DataFilter(const RuntimeController& ctrl, FilterChain condition)
    : ctrl(ctrl), condition(std::move(condition)), outer(chainReadsOuter(this->condition)) {
    // Past a test that can raise, the chain keeps its order.
    bool frei = true;
    for (const FilterTest& t : this->condition) {
        const bool vorziehbar = frei && !kannScheitern(t);
        const auto gleich = gleicherText(t);
        if (vorziehbar && gleich.first != nullptr) {
            gleicheTexte.push_back(gleich);
        } else if (vorziehbar && !t.readsOuterPosition()) {
            vorab.push_back(&t);
        } else if (vorziehbar && t.getKind() == FilterTest::Kind::Positions && ordnend(t.getOperator()) &&
                   t.getFirst()->getUseOuterState() != t.getSecond()->getUseOuterState()) {
            if (t.getSecond()->getUseOuterState()) {
                reihenfolgen.push_back({t.getFirst(), t.getSecond(), t.getOperator(), &t});
            } else {
                reihenfolgen.push_back({t.getSecond(), t.getFirst(), gedreht(t.getOperator()), &t});
            }
        } else {
            uebrige.push_back(&t);
        }
        frei = frei && !kannScheitern(t);
    }
}

bool DataFilter::evaluate(const IterationState& state) const { return chainHolds(condition, ctrl, state); }

bool DataFilter::Rest::evaluate(const IterationState& state) const {
    for (const FilterTest* t : tests) {
        if (t->evaluate(ctrl, state) == ResultFalse) return false;
    }
    return true;
}

const DataFilter::Auswahl& DataFilter::auswahlFuer(const IterationSpace& space) const {
    const Raum raum{space.getLower(), space.getUpper(), space.getFixedKey(), space.getInstanceIndex(),
                    space.getWildcardLayer()};
    const auto it = auswahlen.find(raum);
    if (it != auswahlen.end()) return it->second;
    Auswahl& auswahl = auswahlen[raum];
    const IterationSpace bare = space.withoutFilter();
    IterationState zeile;
    std::vector<int> positionen(reihenfolgen.size());
    std::string schluessel;
    for (IterationSpaceIterator i = bare.begin(); i.hasNext();) {
        i.next(zeile);
        const IterationState probe(zeile.getIndexes(), zeile.getKey(), space.getOuter());
        bool passt = true;
        for (const FilterTest* t : vorab) {
            if (t->evaluate(ctrl, probe) == ResultFalse) {
                passt = false;
                break;
            }
        }
        for (std::size_t r = 0; passt && r < reihenfolgen.size(); ++r) {
            passt = positionOf(ctrl, probe, *reihenfolgen[r].eigene, positionen[r]);
        }
        if (!passt) continue;
        schluessel.clear();
        for (const auto& [eigene, aussen] : gleicheTexte) {
            const IXOString text = ctrl.getString(probe, *eigene);
            if (text.isEmptyOrUndefined()) {
                passt = false;
                break;
            }
            schluessel += text.getText();
            schluessel += '\x1f';
        }
        if (!passt) continue;
        Gruppe& gruppe = gleicheTexte.empty() ? auswahl.alle : auswahl.gruppen[schluessel];
        gruppe.zeilen.emplace_back(zeile.getIndexes(), zeile.getKey());
        gruppe.positionen.resize(reihenfolgen.size());
        for (std::size_t r = 0; r < reihenfolgen.size(); ++r) gruppe.positionen[r].push_back(positionen[r]);
    }
    // A position test bounds the rows only where the positions ascend in
    // every group; elsewhere it stays with the tests evaluated at each row.
    std::vector<const FilterTest*> rest;
    auswahl.begrenzt.assign(reihenfolgen.size(), true);
    const auto aufsteigend = [](const std::vector<int>& v) { return std::is_sorted(v.begin(), v.end()); };
    for (std::size_t r = 0; r < reihenfolgen.size(); ++r) {
        bool ja = auswahl.alle.positionen.size() <= r || aufsteigend(auswahl.alle.positionen[r]);
        for (const auto& g : auswahl.gruppen) ja = ja && aufsteigend(g.second.positionen[r]);
        auswahl.begrenzt[r] = ja;
    }
    for (const FilterTest& t : condition) {
        bool bleibt = std::find(uebrige.begin(), uebrige.end(), &t) != uebrige.end();
        for (std::size_t r = 0; r < reihenfolgen.size(); ++r) {
            if (reihenfolgen[r].test == &t && !auswahl.begrenzt[r]) bleibt = true;
        }
        if (bleibt) rest.push_back(&t);
    }
    auswahl.rest = std::make_unique<Rest>(ctrl, std::move(rest));
    return auswahl;
}

FilterPreselection DataFilter::ausGruppe(const Auswahl& auswahl, const Gruppe& gruppe,
                                         const IterationState& probe) const {
    FilterPreselection chosen{&gruppe.zeilen, auswahl.rest->empty(), 0, gruppe.zeilen.size(),
                              auswahl.rest->empty() ? nullptr : auswahl.rest.get()};
    for (std::size_t r = 0; r < reihenfolgen.size(); ++r) {
        int hier = 0;
        if (!positionOf(ctrl, probe, *reihenfolgen[r].aussen, hier)) return {&keine(), true};
        if (!auswahl.begrenzt[r]) continue;
        const std::vector<int>& p = gruppe.positionen[r];
        const auto unten = [&] { return static_cast<std::size_t>(std::lower_bound(p.begin(), p.end(), hier) - p.begin()); };
        const auto oben = [&] { return static_cast<std::size_t>(std::upper_bound(p.begin(), p.end(), hier) - p.begin()); };
        std::size_t von = 0;
        std::size_t bis = p.size();
        switch (reihenfolgen[r].op) {
        case Less: bis = unten(); break;
        case LessEqual: bis = oben(); break;
        case Greater: von = oben(); break;
        case GreaterEqual: von = unten(); break;
        default:
            von = unten();
            bis = oben();
            break;
        }
        chosen.begin = std::max(chosen.begin, von);
        chosen.end = std::min(chosen.end, bis);
    }
    if (chosen.begin >= chosen.end) return {&keine(), true};
    return chosen;
}

FilterPreselection DataFilter::preselect(const IterationSpace& space) const {
    if (straightforward || (vorab.empty() && gleicheTexte.empty() && reihenfolgen.empty())) return {};
    // The position's texts and places are read through the rule's position.
    if ((!gleicheTexte.empty() || !reihenfolgen.empty()) && space.getOuter() == nullptr) return {};
    const Auswahl& auswahl = auswahlFuer(space);
    const IterationState probe(space.getLower(), space.getFixedKey(), space.getOuter());
    if (gleicheTexte.empty()) return ausGruppe(auswahl, auswahl.alle, probe);
    std::string schluessel;
    for (const auto& [eigene, aussen] : gleicheTexte) {
        const IXOString text = ctrl.getString(probe, *aussen);
        if (text.isEmptyOrUndefined()) return {&keine(), true};
        schluessel += text.getText();
        schluessel += '\x1f';
    }
    const auto gruppe = auswahl.gruppen.find(schluessel);
    if (gruppe == auswahl.gruppen.end()) return {&keine(), true};
    return ausGruppe(auswahl, gruppe->second, probe);
}

}  // namespace morvelrules_48_0
