/*
 * Evaluates row filters: a condition is a chain of tests, and a row passes unless one of them
 * yields ResultFalse. DataFilter::evaluate runs the whole chain at one row. preselect instead
 * answers with a list of rows, a stretch of it and the tests still to run: the constructor sorts
 * the tests by kind, auswahlFuer builds a selection once for an iteration space, and waehle
 * narrows it for the rule's position. Selections, the last answer and the scratch lists stelle and
 * grenzen stay in the filter between calls.
 */
#include "ruleruntime/core/DataFilter.h"

#include <algorithm>
#include <stdexcept>

#include "ruleruntime/core/IterationSpace.h"
#include "ruleruntime/core/IterationSpaceIterator.h"

namespace morvelrules_48_0 {

namespace {

// ResultUnknown lets the row pass, and an empty chain holds for every row. The loop stops at the
// first ResultFalse, so a later test that would raise at this row is not run; the order of the
// tests therefore matters.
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
    // Which pointers are set depends on the kind of the test, hence the null checks. The
    // references of an Either test sit in its brackets, which may hold further brackets.
    if ((first != nullptr && first->getUseOuterState()) || (second != nullptr && second->getUseOuterState())) {
        return true;
    }
    if (listReadsOuter(list)) return true;
    for (const FilterChain& bracket : brackets) {
        if (chainReadsOuter(bracket)) return true;
    }
    return false;
}

// first, second and list are dereferenced without a check: a test must come from one of the
// functions below, which set what its kind needs.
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
        // The first bracket that holds decides. A bracket with an undecided test holds as well, so
        // ResultUnknown inside becomes ResultTrue outside. Without brackets the result is
        // ResultFalse.
        for (const FilterChain& bracket : brackets) {
            if (chainHolds(bracket, ctrl, state)) return ResultTrue;
        }
        return ResultFalse;
    }
    // Each case above returns, so only a value outside the listed kinds gets here.
    throw std::logic_error("Unbekannte Art eines Zeilenfiltertests");
}

// The test keeps only the address of the reference, as do the functions below, so the reference
// must outlive the test and the filter built from it.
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
    // The bounds hold for notInList too, which builds its test here: an empty list raises instead
    // of matching no row.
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

// Also the base for numbers, dates and positions, which take the filled test and change nothing
// but its kind.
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

// Only the address of the list is kept. A temporary list would be gone before the test runs.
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

// The brackets are copied into the test, but the references inside them are still only pointed to.
FilterTest either(std::initializer_list<FilterChain> brackets) {
    FilterTest t(FilterTest::Kind::Either);
    t.brackets.assign(brackets.begin(), brackets.end());
    return t;
}

namespace {

// One flag for each thread: while it is true, preselect makes no selection, whatever the filter.
thread_local bool straightforward = false;

// A text comparison for equality of the row with the rule's position: the
// reference of the row and the one of the position, or none.
std::pair<const FieldReference*, const FieldReference*> gleicherText(const FilterTest& t) {
    if (t.getKind() != FilterTest::Kind::Strings || t.getOperator() != Equal) return {nullptr, nullptr};
    // Both are set for Kind::Strings. If both sides read the row, or both the rule's position, the
    // test has no such pair and gives none.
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

// Whether the operator orders strictly or loosely, without equality alone.
bool vergleichtGroesse(Vergleichsoperator op) {
    return op == Less || op == LessEqual || op == Greater || op == GreaterEqual;
}

// Unlike vergleichtGroesse this admits Equal: among ascending positions the equal ones form one
// stretch too. NotEqual would leave two stretches, which a single begin and end cannot express.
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

// Static, so that an answer holding the address of this list stays valid after the call.
const std::vector<IterationState>& keine() {
    static const std::vector<IterationState> leer;
    return leer;
}

// Whether a reference at the rule's position and one at the row name the
// same field the same way: read at equal indexes and key, both give the
// same identifier.
bool gleichesFeld(const FieldReference& eigene, const FieldReference& aussen) {
    // An index template, a repetition or a filter on either side counts as a difference, even if
    // both sides have the same. A false result costs only speed: the values at the rule's position
    // are then read afresh.
    return eigene.getPath() == aussen.getPath() && eigene.getKind() == aussen.getKind() &&
           eigene.getFirstLayer() == aussen.getFirstLayer() && eigene.getLayers() == aussen.getLayers() &&
           eigene.getDisplayVariant() == aussen.getDisplayVariant() && eigene.getIndexTemplate() == nullptr &&
           aussen.getIndexTemplate() == nullptr && !eigene.isRepeatable() && !aussen.isRepeatable() &&
           !eigene.hasFilter() && !aussen.hasFilter();
}

}  // namespace

// The destructor puts the old value back, so the inner of two nested scopes leaves the flag true
// for the outer one. A scope must end on the thread that began it, and nested ones in reverse
// order.
StraightforwardFilters::StraightforwardFilters() : previous(straightforward) { straightforward = true; }

StraightforwardFilters::~StraightforwardFilters() { straightforward = previous; }

bool StraightforwardFilters::active() { return straightforward; }

// Puts the row's reference on the left, so that later code handles one direction only: position <
// row becomes row > position. Exactly one side must read the rule's position, which the
// constructor checks before calling.
DataFilter::Seitenvergleich DataFilter::zeileZuerst(const FilterTest& t) {
    if (t.getSecond()->getUseOuterState()) return {t.getFirst(), t.getSecond(), t.getOperator(), &t};
    return {t.getSecond(), t.getFirst(), gedreht(t.getOperator()), &t};
}

// Sorts the tests into five lists by how baue and waehle can use them. vorab, uebrige and the test
// members of the comparisons point into this->condition, which must therefore stay unchanged and
// in place while the filter lives.
DataFilter::DataFilter(const RuntimeController& ctrl, FilterChain condition)
    : ctrl(ctrl), condition(std::move(condition)), outer(chainReadsOuter(this->condition)) {
    // Past a test that can raise, the chain keeps its order.
    bool frei = true;
    for (const FilterTest& t : this->condition) {
        // If the second of three tests can raise, only the first may be moved ahead; the second
        // and third both go to uebrige. Otherwise the third could drop a row, or the second could
        // raise at one, differently from the chain run in order.
        const bool vorziehbar = frei && !kannScheitern(t);
        const auto gleich = gleicherText(t);
        if (vorziehbar && gleich.first != nullptr) {
            gleicheTexte.push_back(gleich);
        } else if (vorziehbar && !t.readsOuterPosition()) {
            // Depends on the row alone, so baue runs it once for each row and the outcome serves
            // every position of the rule.
            vorab.push_back(&t);
        } else if (vorziehbar && t.getKind() == FilterTest::Kind::Positions && ordnend(t.getOperator()) &&
                   t.getFirst()->getUseOuterState() != t.getSecond()->getUseOuterState()) {
            reihenfolgen.push_back(zeileZuerst(t));
        } else if (vorziehbar && t.getKind() == FilterTest::Kind::Numbers && vergleichtGroesse(t.getOperator()) &&
                   t.getFirst()->getUseOuterState() != t.getSecond()->getUseOuterState()) {
            groessen.push_back(zeileZuerst(t));
        } else {
            uebrige.push_back(&t);
        }
        frei = frei && !kannScheitern(t);
    }
    // Where each comparison with the rule's position reads there the same
    // field as at the row, the rule's position read as a row reads the
    // same values.
    zwillinge = !gleicheTexte.empty() || !reihenfolgen.empty() || !groessen.empty();
    // One comparison between different fields is enough to rule this out: the value stored for a
    // row would then be that of another field than the one the rule's position needs.
    for (const auto& [eigene, aussen] : gleicheTexte) zwillinge = zwillinge && gleichesFeld(*eigene, *aussen);
    for (const Reihenfolge& r : reihenfolgen) zwillinge = zwillinge && gleichesFeld(*r.eigene, *r.aussen);
    for (const Groessenvergleich& g : groessen) zwillinge = zwillinge && gleichesFeld(*g.eigene, *g.aussen);
}

// Runs the full condition in its written order and uses no selection. The rows left by preselect,
// after its remaining tests, have to be the ones accepted here.
bool DataFilter::evaluate(const IterationState& state) const { return chainHolds(condition, ctrl, state); }

bool DataFilter::Rest::evaluate(const IterationState& state) const {
    for (const FilterTest* t : tests) {
        if (t->evaluate(ctrl, state) == ResultFalse) return false;
    }
    return true;
}

// Spaces with equal bounds, fixed key, instance index and wildcard layer share one selection. The
// rule's position is not part of that key, so nothing baue stores may depend on it. zuletzt and
// letzte.auswahl point at entries of auswahlen, which must therefore stay in place when others are
// added.
const DataFilter::Auswahl& DataFilter::auswahlFuer(const IterationSpace& space) const {
    if (zuletzt != nullptr) {
        const Raum& r = zuletzt->first;
        if (std::get<4>(r) == space.getWildcardLayer() && std::get<3>(r) == space.getInstanceIndex() &&
            std::get<0>(r) == space.getLower() && std::get<1>(r) == space.getUpper() &&
            std::get<2>(r) == space.getFixedKey()) {
            return zuletzt->second;
        }
    }
    Raum raum{space.getLower(), space.getUpper(), space.getFixedKey(), space.getInstanceIndex(),
              space.getWildcardLayer()};
    const auto bekannt = auswahlen.find(raum);
    if (bekannt != auswahlen.end()) {
        zuletzt = &*bekannt;
        return bekannt->second;
    }
    // Built in place, as its list of rows may be its own; kept only once it
    // is complete.
    const auto platz = auswahlen.emplace(std::move(raum), Auswahl{}).first;
    try {
        baue(platz->second, space);
    } catch (...) {
        // A half-built entry left behind would be found by the next call and used as if complete.
        // zuletzt has not been changed yet and still names an older entry or none.
        auswahlen.erase(platz);
        throw;
    }
    zuletzt = &*platz;
    return zuletzt->second;
}

// Works in steps: decide for each row whether it passes and which group of equal texts it joins,
// lay the groups out as stretches of one list, store positions and numbers in that order, list the
// rows by index for stelleVon, and collect the tests still to run. In the loops i counts rows of
// the space and p places in the new list.
void DataFilter::baue(Auswahl& auswahl, const IterationSpace& space) const {
    using Art = Zeilenwerte::Art;
    constexpr std::uint32_t kKeiner = Zeilenwerte::kKeiner;
    auswahl.werte = Zeilenwerte::fuer(ctrl, space);
    Zeilenwerte& werte = *auswahl.werte;
    const std::vector<IterationState>& alle = werte.zeilen();
    const IterationState* aussen = space.getOuter();
    std::vector<Zeilenwerte::Spalte*> stellen;
    std::vector<Zeilenwerte::Spalte*> zahlen;
    std::vector<Zeilenwerte::Spalte*> texte;
    // One column for each comparison, in the order of its list, so that the same index names both.
    // The pointers are kept while further columns are requested, so werte must not move its
    // columns.
    for (const Reihenfolge& r : reihenfolgen) stellen.push_back(&werte.spalte(*r.eigene, Art::Position, aussen));
    for (const Groessenvergleich& g : groessen) zahlen.push_back(&werte.spalte(*g.eigene, Art::Zahl, aussen));
    for (const auto& t : gleicheTexte) texte.push_back(&werte.spalte(*t.first, Art::Text, aussen));
    // The text columns stay with the selection because waehle looks up the numbers of the
    // position's texts in them.
    auswahl.textSpalten.assign(texte.begin(), texte.end());
    // Without text comparisons all passing rows share group 0. It must exist even if no row
    // passes, as waehle then asks for it by number.
    if (gleicheTexte.empty()) auswahl.gruppen.emplace_back();
    // The group of each row of the space, kKeiner for one that does not
    // pass; meanwhile each group's ende counts its rows.
    std::vector<std::uint32_t> gruppeJe(alle.size(), kKeiner);
    IterationState zeilenProbe;
    int position = 0;
    for (std::size_t i = 0; i < alle.size(); ++i) {
        bool passt = true;
        if (!vorab.empty()) {
            zeilenProbe.assign(alle[i].getIndexes(), alle[i].getKey(), aussen);
            for (const FilterTest* t : vorab) {
                if (t->evaluate(ctrl, zeilenProbe) == ResultFalse) {
                    passt = false;
                    break;
                }
            }
        }
        for (std::size_t r = 0; passt && r < reihenfolgen.size(); ++r) {
            // Here only the result counts, since a row without a position fails; the value is read
            // again below, once the order of the list is known.
            passt = stellen[r]->position(ctrl, *reihenfolgen[r].eigene, i, position);
        }
        // A row without a number never passes its comparison.
        for (std::size_t g = 0; passt && g < groessen.size(); ++g) {
            passt = zahlen[g]->zahl(ctrl, *groessen[g].eigene, i) != nullptr;
        }
        std::uint32_t kennung = 0;
        for (std::size_t t = 0; passt && t < gleicheTexte.size(); ++t) {
            const std::uint32_t nummer = texte[t]->textNummer(ctrl, *gleicheTexte[t].first, i);
            passt = nummer != kKeiner;
            if (passt && t == 0) kennung = nummer;
            if (passt && t > 0) {
                // Several texts are folded from the left into one number. In an empty table, a row
                // with the text numbers 2, 7 and 4 enters the pair (2, 7) as 0 and then the pair
                // (0, 4) as 1, so 1 stands for all three. A known pair keeps its number. waehle
                // must fold in the same order to arrive at the same number.
                const std::uint64_t paar = (static_cast<std::uint64_t>(kennung) << 32) | nummer;
                kennung =
                    auswahl.paare.try_emplace(paar, static_cast<std::uint32_t>(auswahl.paare.size())).first->second;
            }
        }
        if (!passt) continue;
        std::uint32_t gruppe = 0;
        if (!gleicheTexte.empty()) {
            // Numbers passed over get kKeiner: if 4 comes up at size 2, places 2 and 3 are filled
            // that way. The reference below is taken after the resize, which may move the
            // elements.
            if (kennung >= auswahl.gruppeVon.size()) auswahl.gruppeVon.resize(kennung + 1, kKeiner);
            std::uint32_t& g = auswahl.gruppeVon[kennung];
            if (g == kKeiner) {
                g = static_cast<std::uint32_t>(auswahl.gruppen.size());
                auswahl.gruppen.emplace_back();
            }
            gruppe = g;
        }
        gruppeJe[i] = gruppe;
        ++auswahl.gruppen[gruppe].ende;
    }
    // Each group a stretch of the list, in the order the groups came up.
    std::size_t gesamt = 0;
    // Turns the counts into starts: groups of 2 and 3 rows get the starts 0 and 2, and gesamt
    // becomes 5. ende is set back to the start, as it serves next as the place to write.
    for (Auswahl::Gruppe& g : auswahl.gruppen) {
        const std::size_t n = g.ende;
        g.anfang = g.ende = gesamt;
        gesamt += n;
    }
    std::vector<std::uint32_t> herkunft(gesamt);
    std::vector<std::uint32_t> platz(alle.size(), kKeiner);
    for (std::size_t i = 0; i < alle.size(); ++i) {
        if (gruppeJe[i] == kKeiner) continue;
        // Each row moves its group's ende on by one, so that it ends up one past the last row. As
        // i ascends, rows of a group keep the order they have in the space.
        const std::size_t p = auswahl.gruppen[gruppeJe[i]].ende++;
        herkunft[p] = static_cast<std::uint32_t>(i);
        platz[i] = static_cast<std::uint32_t>(p);
    }
    // Sorted data keeps every row in its place: the space's list serves.
    bool anOrt = gesamt == alle.size();
    for (std::size_t p = 0; anOrt && p < gesamt; ++p) anOrt = herkunft[p] == p;
    if (anOrt) {
        // This list belongs to werte, so werte must live as long as zeilen is used.
        auswahl.zeilen = &alle;
    } else {
        auswahl.eigeneZeilen.reserve(gesamt);
        for (std::size_t p = 0; p < gesamt; ++p) auswahl.eigeneZeilen.push_back(alle[herkunft[p]]);
        auswahl.zeilen = &auswahl.eigeneZeilen;
    }
    auswahl.gruppeDerZeile.resize(gesamt);
    for (std::size_t p = 0; p < gesamt; ++p) auswahl.gruppeDerZeile[p] = gruppeJe[herkunft[p]];
    auswahl.positionen.assign(reihenfolgen.size(), std::vector<int>(gesamt));
    for (std::size_t r = 0; r < reihenfolgen.size(); ++r) {
        for (std::size_t p = 0; p < gesamt; ++p) {
            // The result needs no check: a row without a position did not get into the list. The
            // same holds for the number dereferenced below.
            stellen[r]->position(ctrl, *reihenfolgen[r].eigene, herkunft[p], auswahl.positionen[r][p]);
        }
    }
    for (Auswahl::Gruppe& gruppe : auswahl.gruppen) {
        // Such a group gets no number series; ausGruppe returns for an empty stretch before it
        // would use one.
        if (gruppe.anfang == gruppe.ende) continue;
        gruppe.zahlen.reserve(groessen.size());
        for (std::size_t g = 0; g < groessen.size(); ++g) {
            Zahlenreihe z(groessen[g].op);
            z.reserve(gruppe.ende - gruppe.anfang);
            for (std::size_t p = gruppe.anfang; p < gruppe.ende; ++p) {
                // Added in list order, so number k of the series belongs to the row at anfang + k.
                // zahlenGrenzen and waehle count the same way.
                z.add(*zahlen[g]->zahl(ctrl, *groessen[g].eigene, herkunft[p]));
            }
            z.finish();
            gruppe.zahlen.push_back(std::move(z));
        }
    }
    if (zwillinge) {
        for (std::size_t i = 0; i < alle.size(); ++i) {
            // Collects the places of the passing rows in the order of the space, not of the
            // groups, as only that order can have ascending indexes across groups.
            if (platz[i] != kKeiner) auswahl.reihe.push_back(platz[i]);
        }
    }
    // A position test bounds the rows only where the positions ascend in
    // every group; elsewhere it stays with the tests evaluated at each row.
    // Number comparisons stay with them too: between the first and the last
    // row that passes they may fail.
    std::vector<const FilterTest*> rest;
    std::vector<const FilterTest*> ohneZahlen;
    auswahl.begrenzt.assign(reihenfolgen.size(), true);
    for (std::size_t r = 0; r < reihenfolgen.size(); ++r) {
        const std::vector<int>& p = auswahl.positionen[r];
        bool ja = true;
        for (const Auswahl::Gruppe& g : auswahl.gruppen) {
            // Equal neighbours are allowed: 1, 2, 2, 5 can be searched, 1, 3, 2 cannot. A single
            // unsorted group gives up the bound for the whole selection, because one list of
            // remaining tests serves all groups.
            ja = ja && std::is_sorted(p.begin() + static_cast<std::ptrdiff_t>(g.anfang),
                                      p.begin() + static_cast<std::ptrdiff_t>(g.ende));
        }
        auswahl.begrenzt[r] = ja;
    }
    // Walking the condition itself keeps the remaining tests in their written order. Tests in
    // vorab, text equalities and bounded positions drop out, as the choice of rows already settles
    // them. ohneZahlen leaves out the number comparisons as well.
    for (const FilterTest& t : condition) {
        bool bleibt = std::find(uebrige.begin(), uebrige.end(), &t) != uebrige.end();
        for (std::size_t r = 0; r < reihenfolgen.size(); ++r) {
            if (reihenfolgen[r].test == &t && !auswahl.begrenzt[r]) bleibt = true;
        }
        const bool zahl = std::any_of(groessen.begin(), groessen.end(),
                                      [&](const Groessenvergleich& g) { return g.test == &t; });
        if (bleibt) ohneZahlen.push_back(&t);
        if (bleibt || zahl) rest.push_back(&t);
    }
    auswahl.rest = std::make_unique<Rest>(ctrl, std::move(rest));
    auswahl.restOhneZahlen = std::make_unique<Rest>(ctrl, std::move(ohneZahlen));
    // The rows are found by their indexes only where these ascend.
    const auto vor = [&](std::uint32_t a, std::uint32_t b) {
        // True where a does not come strictly before b, equal indexes included. One such pair
        // empties reihe; stelleVon then finds nothing and waehle reads the rule's position itself.
        return !((*auswahl.zeilen)[a].getIndexes() < (*auswahl.zeilen)[b].getIndexes());
    };
    if (std::adjacent_find(auswahl.reihe.begin(), auswahl.reihe.end(), vor) != auswahl.reihe.end()) {
        auswahl.reihe.clear();
    }
}

// Returns the place in zeilen of the row with the position's indexes and key, or kNirgends. It
// tries the place naechste first and searches only if that row does not match.
std::size_t DataFilter::Auswahl::stelleVon(const IterationState& position) const {
    const std::vector<int>& p = position.getIndexes();
    // The indexes ascend strictly along reihe, so a place whose indexes
    // equal the position's is the one the search would find.
    auto z = reihe.begin() + static_cast<std::ptrdiff_t>(std::min(naechste, reihe.size()));
    if (z == reihe.end() || (*zeilen)[*z].getIndexes() != p) {
        const auto davor = [&](std::uint32_t s, const std::vector<int>& q) { return (*zeilen)[s].getIndexes() < q; };
        z = std::lower_bound(reihe.begin(), reihe.end(), p, davor);
    }
    if (z == reihe.end()) return kNirgends;
    // Positions asked for in row order are met at once by this guess. A wrong guess costs a
    // search, never a wrong row.
    naechste = static_cast<std::size_t>(z - reihe.begin()) + 1;
    const IterationState& zeile = (*zeilen)[*z];
    // The search may stop at a row with larger indexes, and equal indexes may come with another
    // key; neither is the position asked for.
    return zeile.getIndexes() == p && zeile.getKey() == position.getKey() ? *z : kNirgends;
}

// Narrows von and bis in place, both counted from the group's first row, by the limits in grenzen.
// False means that no row is left, and von and bis are then of no use.
bool DataFilter::zahlenGrenzen(const Auswahl::Gruppe& gruppe, std::size_t& von, std::size_t& bis) const {
    // Each comparison narrows the stretch to its first and last passing
    // row; another comparison may then narrow it again. A few rounds do;
    // the rows left over are evaluated anyway.
    for (int runde = 0; runde < 4; ++runde) {
        bool enger = false;
        for (std::size_t g = 0; g < groessen.size(); ++g) {
            const Zahlenreihe& z = gruppe.zahlen[g];
            const std::size_t a = z.first(von, bis, grenzen[g]);
            if (a >= bis) return false;
            const std::size_t b = z.pastLast(a, bis, grenzen[g]);
            enger = enger || a != von || b != bis;
            von = a;
            bis = b;
        }
        // A further round pays only if this one moved a bound and there is a second comparison
        // whose bounds may move in turn.
        if (!enger || groessen.size() == 1) break;
    }
    return true;
}

// Reads the rule's side of each comparison into stelle and grenzen, from which ausGruppe takes
// them. If one cannot be read, its comparison fails at every row, and waehle answers with no rows.
bool DataFilter::liesStelle(const IterationState& probe) const {
    stelle.resize(reihenfolgen.size());
    grenzen.resize(groessen.size());
    for (std::size_t r = 0; r < reihenfolgen.size(); ++r) {
        if (!positionOf(ctrl, probe, *reihenfolgen[r].aussen, stelle[r])) return false;
    }
    for (std::size_t g = 0; g < groessen.size(); ++g) {
        if (!zahlOf(ctrl, probe, *groessen[g].aussen, grenzen[g])) return false;
    }
    return true;
}

// stelle and grenzen must hold the values of the current position before this is called. It starts
// from the whole group and only ever narrows the stretch.
FilterPreselection DataFilter::ausGruppe(const Auswahl& auswahl, std::uint32_t g) const {
    const Auswahl::Gruppe& gruppe = auswahl.gruppen[g];
    FilterPreselection chosen{auswahl.zeilen, auswahl.rest->empty(), gruppe.anfang, gruppe.ende,
                              auswahl.rest->empty() ? nullptr : auswahl.rest.get()};
    for (std::size_t r = 0; r < reihenfolgen.size(); ++r) {
        const int hier = stelle[r];
        // The test of an unbounded comparison is in auswahl.rest and is run at each row.
        if (!auswahl.begrenzt[r]) continue;
        const std::vector<int>& p = auswahl.positionen[r];
        const auto a = p.begin() + static_cast<std::ptrdiff_t>(gruppe.anfang);
        const auto e = p.begin() + static_cast<std::ptrdiff_t>(gruppe.ende);
        const auto unten = [&] { return static_cast<std::size_t>(std::lower_bound(a, e, hier) - p.begin()); };
        const auto oben = [&] { return static_cast<std::size_t>(std::upper_bound(a, e, hier) - p.begin()); };
        std::size_t von = gruppe.anfang;
        std::size_t bis = gruppe.ende;
        // For the positions 1, 2, 2, 5 in a group starting at 0 and hier = 2, unten gives 1 and
        // oben 3. Less keeps [0, 1), LessEqual [0, 3), Greater [3, 4), GreaterEqual [1, 4) and
        // Equal [1, 3).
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
        // All stretches refer to the same list, so the rows that pass every comparison are their
        // intersection, which may be empty.
        chosen.begin = std::max(chosen.begin, von);
        chosen.end = std::min(chosen.end, bis);
    }
    if (chosen.begin >= chosen.end) return {&keine(), true};
    if (!groessen.empty()) {
        // The group's numbers count from its first row.
        std::size_t von = chosen.begin - gruppe.anfang;
        std::size_t bis = chosen.end - gruppe.anfang;
        if (!zahlenGrenzen(gruppe, von, bis)) return {&keine(), true};
        chosen.begin = gruppe.anfang + von;
        chosen.end = gruppe.anfang + bis;
        // A single row that passes every number comparison needs only the others.
        const auto passt = [&](std::size_t k) { return gruppe.zahlen[k].passes(von, grenzen[k]); };
        std::size_t k = 0;
        while (k < groessen.size() && passt(k)) ++k;
        // passt looks at row von alone, so it settles the numbers only if no other row is left. A
        // longer stretch keeps the full check with the number comparisons.
        if (bis - von == 1 && k == groessen.size()) {
            const bool fertig = auswahl.restOhneZahlen->empty();
            chosen.final = fertig;
            chosen.check = fertig ? nullptr : auswahl.restOhneZahlen.get();
        }
    }
    return chosen;
}

// Returns the rows still in question for this space and position. The const methods it calls write
// to the filter's stored state, so two threads must not use one filter at the same time.
FilterPreselection DataFilter::preselect(const IterationSpace& space) const {
    // The empty answer {} means that nothing was preselected. It differs from {&keine(), true},
    // which says for certain that no row passes.
    if (straightforward || (vorab.empty() && gleicheTexte.empty() && reihenfolgen.empty() && groessen.empty())) {
        return {};
    }
    // The position's texts, places and numbers are read through the rule's position.
    if ((!gleicheTexte.empty() || !reihenfolgen.empty() || !groessen.empty()) && space.getOuter() == nullptr) {
        return {};
    }
    const Auswahl& auswahl = auswahlFuer(space);
    // The answer reads the selection's rows and, where a test compares with
    // the rule's position, the values there, which a position of its own
    // (one without an outer state) names by its indexes and key alone.
    const IterationState* aussen = space.getOuter();
    const bool liestAussen = !gleicheTexte.empty() || !reihenfolgen.empty() || !groessen.empty();
    const bool merkbar = !liestAussen || aussen->getOuter() == nullptr;
    if (merkbar && letzte.auswahl == &auswahl &&
        (!liestAussen || (aussen->getIndexes() == letzte.stelle && aussen->getKey() == letzte.schluessel))) {
        return letzte.gewaehlt;
    }
    // Cleared before waehle runs, for two reasons: if it throws, or if the new answer may not be
    // kept, the old key must not stand beside gewaehlt and vouch for it at the next call.
    letzte.auswahl = nullptr;
    letzte.gewaehlt = waehle(auswahl, space);
    if (merkbar) {
        letzte.auswahl = &auswahl;
        if (liestAussen) {
            letzte.stelle = aussen->getIndexes();
            letzte.schluessel = aussen->getKey();
        }
    }
    // The copy still points to rows and tests held by the selection, so it can be used only while
    // the filter lives.
    return letzte.gewaehlt;
}

// Finds the values of the rule's position and its group, then lets ausGruppe cut the stretch. They
// come from the stored row if the position is one of the passing rows, and are otherwise read
// through probe.
FilterPreselection DataFilter::waehle(const Auswahl& auswahl, const IterationSpace& space) const {
    // The rule's position as a row of the selection: its values there are
    // those the row's own references read, already known.
    const std::size_t z =
        space.getOuter() != nullptr ? auswahl.stelleVon(*space.getOuter()) : Auswahl::kNirgends;
    if (z != Auswahl::kNirgends) {
        // The row's group is also that of the position's texts, since both read the same fields,
        // so no text needs to be looked up.
        const std::uint32_t g = auswahl.gruppeDerZeile[z];
        const Auswahl::Gruppe& gruppe = auswahl.gruppen[g];
        stelle.resize(reihenfolgen.size());
        grenzen.resize(groessen.size());
        for (std::size_t r = 0; r < reihenfolgen.size(); ++r) stelle[r] = auswahl.positionen[r][z];
        for (std::size_t k = 0; k < groessen.size(); ++k) grenzen[k] = gruppe.zahlen[k].at(z - gruppe.anfang);
        return ausGruppe(auswahl, g);
    }
    // Only references to the rule's position are read through probe, that is through its outer
    // state; the space's lower bound and fixed key merely complete it.
    probe.assign(space.getLower(), space.getFixedKey(), space.getOuter());
    if (!liesStelle(probe)) return {&keine(), true};
    if (gleicheTexte.empty()) return ausGruppe(auswahl, 0);
    // The group of the position's texts: each text read at some row, the
    // pairs of them met together at a row that passes.
    std::uint32_t kennung = 0;
    for (std::size_t t = 0; t < gleicheTexte.size(); ++t) {
        const IXOString text = ctrl.getString(probe, *gleicheTexte[t].second);
        // An empty or undefined text equals no other, so no row can pass.
        if (text.isEmptyOrUndefined()) return {&keine(), true};
        const std::uint32_t nummer = auswahl.textSpalten[t]->nummerVon(text.getText());
        if (nummer == Zeilenwerte::kKeiner) return {&keine(), true};
        if (t == 0) {
            kennung = nummer;
            continue;
        }
        // Looks up without adding: a pair not met while the selection was built belongs to no row,
        // and a new number would have no group.
        const auto paar = auswahl.paare.find((static_cast<std::uint64_t>(kennung) << 32) | nummer);
        if (paar == auswahl.paare.end()) return {&keine(), true};
        kennung = paar->second;
    }
    // A number may exist without a group: its text, or its pair, may have been met only at rows
    // that failed a later step.
    if (kennung >= auswahl.gruppeVon.size() || auswahl.gruppeVon[kennung] == Zeilenwerte::kKeiner) {
        return {&keine(), true};
    }
    return ausGruppe(auswahl, auswahl.gruppeVon[kennung]);
}

}  // namespace morvelrules_48_0
