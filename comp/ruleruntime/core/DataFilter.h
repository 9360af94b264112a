#ifndef MORVELRULES_CORE_DATAFILTER_H
#define MORVELRULES_CORE_DATAFILTER_H

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "ruleruntime/core/FieldReference.h"
#include "ruleruntime/core/FilterPredicate.h"
#include "ruleruntime/core/IXOString.h"
#include "ruleruntime/core/RuntimeController.h"
#include "ruleruntime/core/ValidationResultType.h"
#include "ruleruntime/core/Zahlenreihe.h"
#include "ruleruntime/core/Zeilenwerte.h"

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
// Four kinds of tests are worked out once per filtered space for as long
// as the filter lives, wherever they stand in the chain: those that read only the
// candidate row, those that compare a text of the row with the same text
// at the rule's position, those that compare the row's position in its
// layer with the rule's (before, after, at), and those that order a number
// of the row against a number at the rule's position (<, <=, >, >=). The
// filter offers the expansion only the rows that pass the first kind,
// grouped by the compared texts and, inside a group, cut down to the
// stretch of rows whose positions pass and, within it, to the stretch from
// the first to the last row whose numbers pass; it evaluates just the
// other tests at each chosen row, in the chain's order, the number
// comparisons among them. The rows of a space and the texts, numbers and
// positions read there come from Zeilenwerte, shared with the other
// filters that work out the same space while the data stays the same. The
// answers are exactly those of evaluating the
// whole chain at every row: a chain holds when no test yields ResultFalse,
// and the tests read values only and cannot fail, so their order does not
// change a verdict; a chain with a test that can fail (a scalar test of a
// repeated reference) is worked out in advance only up to that test.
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
    // A comparison of a value of the row with one at the rule's position,
    // turned so that it reads row op position.
    struct Seitenvergleich {
        const FieldReference* eigene;
        const FieldReference* aussen;
        Vergleichsoperator op;
        const FilterTest* test;
    };
    // A comparison of the row's position with the rule's.
    using Reihenfolge = Seitenvergleich;
    // A comparison of a number of the row with one at the rule's position,
    // op one of <, <=, >, >=.
    using Groessenvergleich = Seitenvergleich;
    // The test t, one side at the rule's position and one not, with the
    // row's side first.
    static Seitenvergleich zeileZuerst(const FilterTest& t);
    // The tests a chosen row of one space is still evaluated against.
    class Rest : public FilterPredicate {
    public:
        Rest(const RuntimeController& ctrl, std::vector<const FilterTest*> tests)
            : ctrl(ctrl), tests(std::move(tests)) {}
        bool evaluate(const IterationState& state) const override;
        bool empty() const { return tests.empty(); }

    private:
        const RuntimeController& ctrl;
        std::vector<const FilterTest*> tests;
    };
    // The rows of one filtered space that pass the candidate tests, in one
    // list: a stretch of it for each group of rows with equal compared
    // texts (one group when there are none), the rows of a group in the
    // space's order; the rows' positions for each Reihenfolge (used as
    // bounds only where they ascend in every group) and each group's
    // numbers for each Groessenvergleich; which position tests bound the
    // rows, and the tests that remain: all of them, and those without the
    // number comparisons, for a stretch of one row whose number
    // comparisons are known to pass.
    //
    // Where the rule's position is one of the rows, its values are the
    // row's: the rows in the space's order (when their indexes ascend)
    // find it.
    struct Auswahl {
        struct Gruppe {
            std::size_t anfang = 0;
            std::size_t ende = 0;
            std::vector<Zahlenreihe> zahlen;
        };
        static constexpr std::size_t kNirgends = static_cast<std::size_t>(-1);

        // The space's rows and what was read there, which the text
        // columns below belong to.
        std::shared_ptr<Zeilenwerte> werte;
        // The chosen rows: the space's own list where every row passes and
        // the groups keep the space's order, else a list of their own;
        // set where the selection is built, in its place.
        std::vector<IterationState> eigeneZeilen;
        const std::vector<IterationState>* zeilen = nullptr;
        std::vector<std::vector<int>> positionen;
        std::vector<std::uint32_t> gruppeDerZeile;
        std::vector<Gruppe> gruppen;
        // A group's key is the number of its first text, and for each
        // further text the number of the pair (key so far, text's number).
        std::vector<const Zeilenwerte::Spalte*> textSpalten;
        std::unordered_map<std::uint64_t, std::uint32_t> paare;
        std::vector<std::uint32_t> gruppeVon;
        std::vector<bool> begrenzt;
        std::unique_ptr<Rest> rest;
        std::unique_ptr<Rest> restOhneZahlen;
        std::vector<std::uint32_t> reihe;
        // The place in reihe after the one found last: a rule walks its
        // positions in order, so the next one mostly stands there.
        mutable std::size_t naechste = 0;

        // The row with the position's indexes and key, or kNirgends.
        std::size_t stelleVon(const IterationState& position) const;
    };
    using Raum = std::tuple<std::vector<int>, std::vector<int>, std::string, const void*, int>;

    const Auswahl& auswahlFuer(const IterationSpace& space) const;
    void baue(Auswahl& auswahl, const IterationSpace& space) const;
    FilterPreselection waehle(const Auswahl& auswahl, const IterationSpace& space) const;
    // Reads the positions and numbers at the rule's position into stelle
    // and grenzen; false when one is unknown (no row passes).
    bool liesStelle(const IterationState& probe) const;
    FilterPreselection ausGruppe(const Auswahl& auswahl, std::uint32_t gruppe) const;
    // Narrows [von, bis) of the group (counted from its first row) to the
    // first and the last row whose numbers pass every Groessenvergleich
    // against grenzen; false when no row does.
    bool zahlenGrenzen(const Auswahl::Gruppe& gruppe, std::size_t& von, std::size_t& bis) const;

    const RuntimeController& ctrl;
    FilterChain condition;
    bool outer;
    // Tests worked out in advance: candidate tests, text comparisons with
    // the rule's position (the row's reference, the position's reference),
    // position comparisons and number comparisons; the rest in the chain's
    // order.
    std::vector<const FilterTest*> vorab;
    std::vector<std::pair<const FieldReference*, const FieldReference*>> gleicheTexte;
    std::vector<Reihenfolge> reihenfolgen;
    std::vector<Groessenvergleich> groessen;
    std::vector<const FilterTest*> uebrige;
    // Every comparison with the rule's position reads there the field it
    // reads at the row.
    bool zwillinge = false;
    mutable std::map<Raum, Auswahl> auswahlen;
    // The space asked last: a rule asks for the same space at each of its
    // positions, which is then found without building a key.
    mutable const std::pair<const Raum, Auswahl>* zuletzt = nullptr;
    // The answer given last, for its selection and the rule's position: a
    // rule that reads two references through one filter at one position
    // asks twice for the same rows.
    struct Antwort {
        const Auswahl* auswahl = nullptr;
        std::vector<int> stelle;
        std::string schluessel;
        FilterPreselection gewaehlt;
    };
    mutable Antwort letzte;
    // Scratch of preselect: the rule's position, its places and numbers.
    mutable IterationState probe;
    mutable std::vector<int> stelle;
    mutable std::vector<RationalNumber> grenzen;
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
