#include "ruleruntime/core/DataFilter.h"

#include <stdexcept>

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

DataFilter::DataFilter(const RuntimeController& ctrl, FilterChain condition)
    : ctrl(ctrl), condition(std::move(condition)), outer(chainReadsOuter(this->condition)) {}

bool DataFilter::evaluate(const IterationState& state) const { return chainHolds(condition, ctrl, state); }

}  // namespace morvelrules_48_0
