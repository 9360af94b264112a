#include "ruleruntime/core/DataFilter.h"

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

const std::vector<IterationState>& keine() {
    static const std::vector<IterationState> leer;
    return leer;
}

}  // namespace

StraightforwardFilters::StraightforwardFilters() : previous(straightforward) { straightforward = true; }

StraightforwardFilters::~StraightforwardFilters() { straightforward = previous; }

bool StraightforwardFilters::active() { return straightforward; }

DataFilter::DataFilter(const RuntimeController& ctrl, FilterChain condition)
    : ctrl(ctrl), condition(std::move(condition)), outer(chainReadsOuter(this->condition)) {
    std::size_t i = 0;
    for (; i < this->condition.size(); ++i) {
        const FilterTest& t = this->condition[i];
        const auto gleich = gleicherText(t);
        if (gleich.first != nullptr) {
            gleicheTexte.push_back(gleich);
        } else if (!t.readsOuterPosition()) {
            vorab.push_back(&t);
        } else {
            break;
        }
    }
    restLiest = i < this->condition.size();
}

bool DataFilter::evaluate(const IterationState& state) const { return chainHolds(condition, ctrl, state); }

const DataFilter::Auswahl& DataFilter::auswahlFuer(const IterationSpace& space) const {
    const Raum raum{space.getLower(), space.getUpper(), space.getFixedKey(), space.getInstanceIndex(),
                    space.getWildcardLayer()};
    const auto it = auswahlen.find(raum);
    if (it != auswahlen.end()) return it->second;
    Auswahl& auswahl = auswahlen[raum];
    const IterationSpace bare = space.withoutFilter();
    IterationState zeile;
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
        if (!passt) continue;
        if (gleicheTexte.empty()) {
            auswahl.zeilen.emplace_back(zeile.getIndexes(), zeile.getKey());
            continue;
        }
        std::string schluessel;
        for (const auto& [eigene, aussen] : gleicheTexte) {
            const IXOString text = ctrl.getString(probe, *eigene);
            if (text.isEmptyOrUndefined()) {
                passt = false;
                break;
            }
            schluessel += text.getText();
            schluessel += '\x1f';
        }
        if (passt) auswahl.gruppen[schluessel].emplace_back(zeile.getIndexes(), zeile.getKey());
    }
    return auswahl;
}

FilterPreselection DataFilter::preselect(const IterationSpace& space) const {
    if (straightforward || (vorab.empty() && gleicheTexte.empty())) return {};
    // The position's texts are read through the rule's position.
    if (!gleicheTexte.empty() && space.getOuter() == nullptr) return {};
    const Auswahl& auswahl = auswahlFuer(space);
    if (gleicheTexte.empty()) return {&auswahl.zeilen, !restLiest};
    const IterationState probe(space.getLower(), space.getFixedKey(), space.getOuter());
    std::string schluessel;
    for (const auto& [eigene, aussen] : gleicheTexte) {
        const IXOString text = ctrl.getString(probe, *aussen);
        if (text.isEmptyOrUndefined()) return {&keine(), true};
        schluessel += text.getText();
        schluessel += '\x1f';
    }
    const auto gruppe = auswahl.gruppen.find(schluessel);
    if (gruppe == auswahl.gruppen.end()) return {&keine(), true};
    return {&gruppe->second, !restLiest};
}

}  // namespace morvelrules_48_0
