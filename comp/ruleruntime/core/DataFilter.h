#ifndef MORVELRULES_CORE_DATAFILTER_H
#define MORVELRULES_CORE_DATAFILTER_H

#include <initializer_list>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "ruleruntime/core/FieldReference.h"
#include "ruleruntime/core/FilterPredicate.h"
#include "ruleruntime/core/IXOString.h"
#include "ruleruntime/core/RuntimeController.h"
#include "ruleruntime/core/ValidationResultType.h"

namespace morvelrules_48_0 {

class FilterTest;

// A chain of tests: it holds when no test yields ResultFalse; the first
// one that does ends it.
using FilterChain = std::vector<FilterTest>;

// One test of a row filter's condition, held as data: which controller
// operation it asks, of which references (borrowed from the owning rule,
// which keeps them alive for the whole call) and against which literal.
// Everything is prepared when the filter is built, so evaluating it builds
// nothing.
class FilterTest {
public:
    enum class Kind {
        StringLiteral,  // str(a) op "literal" (op Equal or NotEqual)
        InSet,          // isInList(a, {...})
        NotInSet,       // isNotInList(a, {...})
        Strings,        // str(a) op str(b)
        Numbers,        // num(a) op num(b)
        Dates,          // date(a) op date(b)
        Positions,      // pos(a) op pos(b)
        AllGiven,       // allGiven(list)
        AllAbsent,      // allAbsent(list)
        AnyGiven,       // anyGiven(list)
        Either          // the first bracket that holds; fails when none does
    };

    Kind getKind() const { return kind; }
    Vergleichsoperator getOperator() const { return op; }
    const FieldReference* getFirst() const { return first; }
    const FieldReference* getSecond() const { return second; }
    const ReferenceList* getList() const { return list; }
    const std::string& getLiteral() const { return literal; }
    const StringValueSet& getSet() const { return set; }
    const std::vector<FilterChain>& getBrackets() const { return brackets; }

    // Whether the test reads a value of the owning rule's position (a
    // reference with the outer flag), directly or in a bracket.
    bool readsOuterPosition() const;

    ValidationResultType evaluate(const RuntimeController& ctrl, const IterationState& state) const;

    friend FilterTest strIs(const FieldReference& a, const char* literal);
    friend FilterTest strIsNot(const FieldReference& a, const char* literal);
    friend FilterTest inList(const FieldReference& a, std::initializer_list<const char*> literals);
    friend FilterTest notInList(const FieldReference& a, std::initializer_list<const char*> literals);
    friend FilterTest compareStrings(const FieldReference& a, Vergleichsoperator op, const FieldReference& b);
    friend FilterTest compareNumbers(const FieldReference& a, Vergleichsoperator op, const FieldReference& b);
    friend FilterTest compareDates(const FieldReference& a, Vergleichsoperator op, const FieldReference& b);
    friend FilterTest comparePositions(const FieldReference& a, Vergleichsoperator op, const FieldReference& b);
    friend FilterTest allGiven(const ReferenceList& list);
    friend FilterTest allAbsent(const ReferenceList& list);
    friend FilterTest anyGiven(const ReferenceList& list);
    friend FilterTest either(std::initializer_list<FilterChain> brackets);

private:
    explicit FilterTest(Kind kind) : kind(kind) {}

    Kind kind;
    Vergleichsoperator op = Equal;
    const FieldReference* first = nullptr;
    const FieldReference* second = nullptr;
    const ReferenceList* list = nullptr;
    std::string literal;
    StringValueSet set;
    std::vector<FilterChain> brackets;
};

// The tests a rule writes in a row filter's condition.
FilterTest strIs(const FieldReference& a, const char* literal);
FilterTest strIsNot(const FieldReference& a, const char* literal);
// 1 to 18 literals; equal literals collapse.
FilterTest inList(const FieldReference& a, std::initializer_list<const char*> literals);
FilterTest notInList(const FieldReference& a, std::initializer_list<const char*> literals);
FilterTest compareStrings(const FieldReference& a, Vergleichsoperator op, const FieldReference& b);
FilterTest compareNumbers(const FieldReference& a, Vergleichsoperator op, const FieldReference& b);
FilterTest compareDates(const FieldReference& a, Vergleichsoperator op, const FieldReference& b);
FilterTest comparePositions(const FieldReference& a, Vergleichsoperator op, const FieldReference& b);
FilterTest allGiven(const ReferenceList& list);
FilterTest allAbsent(const ReferenceList& list);
FilterTest anyGiven(const ReferenceList& list);
FilterTest either(std::initializer_list<FilterChain> brackets);

// A row filter whose condition is data: a chain of FilterTests evaluated
// left to right at the candidate row, whose outer position is the owning
// rule's. A rule keeps the filter's name as the object's name:
//
//   const DataFilter FP_filterCond0(ctrl, {strIs(ertragsverwendung, "2"),
//                                          notInList(kategorie, {"8", "9"})});
//
// Conditions that do not fit stay hand-written FilterPredicate subclasses.
//
// The leading tests of the chain that read only the candidate row, and
// those that compare a text of the row with the same text at the rule's
// position, are worked out once per filtered space and rule call: the
// filter then offers the expansion only the rows that pass them, grouped
// by the compared texts, and evaluates just the rest of the chain at each
// position. The answers are exactly those of evaluating the whole chain at
// every row (the tests worked out in advance read values only and cannot
// fail), only without the work that cannot change them.
class DataFilter : public FilterPredicate {
public:
    DataFilter(const RuntimeController& ctrl, FilterChain condition);

    bool evaluate(const IterationState& state) const override;
    FilterPreselection preselect(const IterationSpace& space) const override;

    const FilterChain& getCondition() const { return condition; }
    // False when every test reads the candidate row only; its verdict for
    // a row then does not change within one rule call.
    bool readsOuterPosition() const { return outer; }

private:
    // The rows of one filtered space that pass the candidate tests of the
    // leading part, all of them or grouped by the compared texts.
    struct Auswahl {
        std::vector<IterationState> zeilen;
        std::unordered_map<std::string, std::vector<IterationState>> gruppen;
    };
    using Raum = std::tuple<std::vector<int>, std::vector<int>, std::string, const void*, int>;

    const Auswahl& auswahlFuer(const IterationSpace& space) const;

    const RuntimeController& ctrl;
    FilterChain condition;
    bool outer;
    // Leading tests: candidate tests and text comparisons with the rule's
    // position (the row's reference, the position's reference).
    std::vector<const FilterTest*> vorab;
    std::vector<std::pair<const FieldReference*, const FieldReference*>> gleicheTexte;
    bool restLiest = false;  // tests after the leading part remain
    mutable std::map<Raum, Auswahl> auswahlen;
};

// While an object of this class lives, the data filters of this thread
// evaluate every row at every position, as the plain walk does; for tests
// that compare both ways.
class StraightforwardFilters {
public:
    StraightforwardFilters();
    ~StraightforwardFilters();
    StraightforwardFilters(const StraightforwardFilters&) = delete;
    StraightforwardFilters& operator=(const StraightforwardFilters&) = delete;

    static bool active();

private:
    bool previous;
};

}  // namespace morvelrules_48_0

#endif
