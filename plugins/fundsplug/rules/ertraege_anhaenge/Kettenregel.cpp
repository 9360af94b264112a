/*
 * Evaluates validation rules that are written as constant tables, so that a rule body need only
 * name its row. pruefeKette opens the frame, sets the positions to visit, prepares the row once
 * and hands reportWhere a test for each position. Preparation (bereite) turns names and literals
 * into references, numbers and value sets; evaluation (gilt for a step, wert for an amount) then
 * works on those prepared forms alone. The steps of a chain are joined by "and" and stop at the
 * first that fails. The row filters have to exist before the references and outlive them, since
 * both sides borrow.
 */
#include "rules/ertraege_anhaenge/Kettenregel.h"

#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <string>

#include "ruleruntime/core/DataFilter.h"
#include "rules/ertraege_anhaenge/NegativerEndbestand.h"
#include "rules/ertraege_anhaenge/Positionen.h"

namespace tazu_invstg51feststellung_4::ertraege_anhaenge {

using namespace morvelrules_48_0;

namespace {

// The rule's row filters with the references they read, made before any
// reference of the chain; the filters borrow the references, the chain's
// references borrow the filters.
struct Filterbestand {
    // A deque, because push_back at its end leaves the elements already stored where they are. The
    // filters keep hold of these references; in a growing vector they would be moved away beneath
    // them.
    std::deque<FieldReference> felder;
    // The place in this vector is the k of "Name#k", so every Zeilenfilter must add exactly one
    // entry, in table order.
    std::vector<std::unique_ptr<FilterPredicate>> filter;

    Filterbestand(const RuntimeController& ctrl, std::initializer_list<Zeilenfilter> zeilenfilter) {
        for (const Zeilenfilter& z : zeilenfilter) {
            // This kind takes its single field from z.feld and ignores z.tests. The continue keeps
            // it from adding a second, empty filter, which would shift the numbers of those after
            // it.
            if (z.art == Zeilenfilter::negativerEndbestand) {
                felder.push_back(feldlage(z.feld));
                filter.push_back(std::make_unique<NegativerEndbestand>(ctrl, felder.back()));
                continue;
            }
            FilterChain kette;
            for (const Filtertest& t : z.tests) {
                felder.push_back(feldlage(t.feld));
                // Only inListe passes on the whole list. Any other test becomes a comparison with
                // the first value, so a filter test needs at least one: {Test::text, "Anlegerart",
                // {"3"}} becomes strIs with "3".
                kette.push_back(t.test == Test::inListe ? inList(felder.back(), t.werte)
                                                        : strIs(felder.back(), *t.werte.begin()));
            }
            filter.push_back(std::make_unique<DataFilter>(ctrl, std::move(kette)));
        }
    }

    // The reference of a chain name, with its filter for "Name#k".
    FieldReference referenz(const char* name) const {
        // "AusgeschAbsetzungsbetraege*#1" is split into the name "AusgeschAbsetzungsbetraege*" and
        // filter 1, counted from 0. A name without '#' gets no filter.
        const char* raute = std::strchr(name, '#');
        if (raute == nullptr) return feldlage(name);
        // A number past the row's filter list makes at() throw std::out_of_range. With no digits
        // after '#', strtoul yields 0 and the first filter is taken.
        return feldlage(std::string(name, raute).c_str(), filter.at(std::strtoul(raute + 1, nullptr, 10)).get());
    }
};

// A Betrag with its references and literal made.
struct BetragBereit {
    Betrag::Art art = Betrag::feld;
    ReferenceList felder;
    // Runs parallel to felder. The first entry is a filler '+' that wert does not read, as its
    // loop starts at 1.
    std::string rechnung;  // saldo: the operation of the field at the same place ('+', '-', '*', ':')
    decltype(Betrag::rechnung) eigen = nullptr;
    IXORationalNumber zahl;
};

// A Schritt with its references, value set and literal made.
struct SchrittBereit {
    Test test = Test::gegeben;
    ReferenceList felder;
    StringValueSet werte;
    // Filled for text and gegebenText, which compare with one literal; the other tests keep their
    // values in werte.
    std::string text;
    int vergleich = Equal;
    BetragBereit links;
    BetragBereit rechts;
    std::vector<SchrittBereit> teile;
};

BetragBereit bereite(const Betrag& b, const Filterbestand& f) {
    BetragBereit r;
    r.art = b.art;
    // For a literal the first "field" is the number itself, as in kNull with {"0"}; it must not be
    // looked up as a reference, and felder stays empty.
    if (b.art == Betrag::zahl) {
        r.zahl = IXORationalNumber(*b.felder.begin());
        return r;
    }
    r.eigen = b.rechnung;
    // Only these four kinds carry an operation sign before their names. For the others the name is
    // taken whole, so a sign there would become part of it.
    const bool rechnet = b.art == Betrag::saldo || b.art == Betrag::abgerundet || b.art == Betrag::hoechstensNull ||
                         b.art == Betrag::aufgerundetNegativ;
    bool erstes = true;
    for (const char* name : b.felder) {
        // The first name has no sign, each later one must have it: {"LfdEK", "+Vortrag"} gives the
        // operations "++" and the fields LfdEK and Vortrag. A later name without a sign would lose
        // its first letter.
        const bool mitZeichen = rechnet && !erstes;
        r.rechnung.push_back(mitZeichen ? name[0] : '+');
        r.felder.push_back(f.referenz(mitZeichen ? name + 1 : name));
        erstes = false;
    }
    return r;
}

SchrittBereit bereite(const Schritt& schritt, const Filterbestand& f) {
    SchrittBereit r;
    r.test = schritt.test;
    r.vergleich = schritt.vergleich;
    for (const char* name : schritt.felder) r.felder.push_back(f.referenz(name));
    if (schritt.test == Test::text || schritt.test == Test::gegebenText) {
        r.text = *schritt.werte.begin();
    } else {
        for (const char* wert : schritt.werte) r.werte.insert(IXOString(std::string(wert), false, false));
    }
    // Other tests leave both amounts at their defaults, and gilt does not read them there.
    if (schritt.test == Test::zahl) {
        r.links = bereite(schritt.links, f);
        r.rechts = bereite(schritt.rechts, f);
    }
    // Parts are prepared by the same function, so oder and und may be nested to any depth, and
    // their names may use the same row filters.
    for (const Schritt& teil : schritt.teile) r.teile.push_back(bereite(teil, f));
    return r;
}

IXORationalNumber wert(const RuntimeController& ctrl, const IterationState& s, const BetragBereit& b) {
    switch (b.art) {
        case Betrag::feld:
            return ctrl.getNumber(s, b.felder.front());
        case Betrag::zahl:
            return b.zahl;
        case Betrag::saldo:
        case Betrag::abgerundet:
        case Betrag::hoechstensNull:
        case Betrag::aufgerundetNegativ: {
            IXORationalNumber saldo = ctrl.getNumber(s, b.felder.front());
            // Worked strictly from left to right, with no precedence of '*' or ':' over '+' and
            // '-': {"A", "+B", "*C"} means (A + B) * C.
            for (std::size_t i = 1; i < b.felder.size(); ++i) {
                const IXORationalNumber feld = ctrl.getNumber(s, b.felder[i]);
                switch (b.rechnung[i]) {
                    case '-':
                        saldo = saldo.subtract(feld);
                        break;
                    case '*':
                        saldo = saldo.multiply(feld);
                        break;
                    case ':':
                        saldo = saldo.divide(feld);
                        break;
                    default:
                        saldo = saldo.add(feld);
                        break;
                }
            }
            if (b.art == Betrag::abgerundet) return ctrl.roundFloor(saldo, 2);
            if (b.art == Betrag::hoechstensNull) return ctrl.minWert(NumberValueSet{saldo, IXORationalNumber("0")});
            // The total is rounded up first and its sign turned afterwards. In the other order the
            // rounding would go the opposite way.
            if (b.art == Betrag::aufgerundetNegativ)
                return ctrl.roundCeiling(saldo, 2).multiply(IXORationalNumber("-1"));
            return saldo;
        }
        case Betrag::eigen:
            return b.eigen(ctrl, s, b.felder);
        case Betrag::summe:
            return ctrl.summe(s, b.felder);
        case Betrag::anzahl:
            return ctrl.countGiven(s, b.felder);
    }
    return b.zahl;
}

bool gilt(const RuntimeController& ctrl, const IterationState& s, const SchrittBereit& schritt) {
    switch (schritt.test) {
        case Test::gegeben:
            return holds(ctrl.allGiven(s, schritt.felder));
        case Test::fehlt:
            return holds(ctrl.allAbsent(s, schritt.felder));
        case Test::einesGegeben:
            return holds(ctrl.anyGiven(s, schritt.felder));
        case Test::einesFehlt:
            return holds(ctrl.anyAbsent(s, schritt.felder));
        case Test::teilweise:
            return holds(ctrl.partlyGiven(s, schritt.felder));
        case Test::inListe:
            return holds(ctrl.isInList(s, schritt.felder.front(), schritt.werte));
        case Test::nichtInListe:
            return holds(ctrl.isNotInList(s, schritt.felder.front(), schritt.werte));
        case Test::text:
            return holds(
                ctrl.compareStringLiteral(schritt.vergleich, ctrl.getString(s, schritt.felder.front()), schritt.text));
        case Test::gegebenInListe:
            // The value is looked at only once the field is known to be given; an absent field
            // makes the step fail without the list being asked.
            return holds(ctrl.allGiven(s, schritt.felder)) &&
                   holds(ctrl.isInList(s, schritt.felder.front(), schritt.werte));
        case Test::gegebenNichtInListe:
            return holds(ctrl.allGiven(s, schritt.felder)) &&
                   holds(ctrl.isNotInList(s, schritt.felder.front(), schritt.werte));
        case Test::gegebenText:
            return holds(ctrl.allGiven(s, schritt.felder)) &&
                   holds(ctrl.compareStringLiteral(schritt.vergleich, ctrl.getString(s, schritt.felder.front()),
                                                   schritt.text));
        case Test::zahl: {
            const IXORationalNumber links = wert(ctrl, s, schritt.links);
            const IXORationalNumber rechts = wert(ctrl, s, schritt.rechts);
            return holds(ctrl.compareNumbers(schritt.vergleich, links, rechts));
        }
        // Ends at the first part that holds. Without parts the step does not hold, whereas an und
        // without parts does. The step's own felder and werte are not consulted in either case.
        case Test::oder:
            for (const SchrittBereit& teil : schritt.teile) {
                if (gilt(ctrl, s, teil)) return true;
            }
            return false;
        case Test::und:
            for (const SchrittBereit& teil : schritt.teile) {
                if (!gilt(ctrl, s, teil)) return false;
            }
            return true;
    }
    return false;
}

bool setzeRaum(RuleFrame& frame, const std::vector<long>& indexes, Raum raum) {
    switch (raum) {
        case Raum::eintrag:
            return eintraege(frame, indexes, 1);
        case Raum::gruppe:
            return eintraege(frame, indexes, 2);
        case Raum::untergruppe:
            return eintraege(frame, indexes, 3);
        case Raum::aufteilungsZeilen:
            return aufteilungsZeilen(frame, indexes);
        case Raum::anlagenATV:
            return anlagenATV(frame, indexes);
        case Raum::einzelneAnhaenge:
            return einzelneAnhaenge(frame, indexes);
        case Raum::anhaengeGesamt:
            // anhaengeGesamt reports no result, so this space counts as set in every case; the
            // others can end the rule by returning false.
            anhaengeGesamt(frame);
            return true;
    }
    return false;
}

}  // namespace

void pruefeKette(MainValidatorController& ctrl, const std::vector<long>& indexes, const Kettenregel& regel) {
    RuleFrame frame(ctrl, regel.pfad, regel.art);
    // Asked before the positions are set and the row is prepared, so a skipped rule does neither.
    if (regel.nichtInTeilpruefung && frame.isPartialValidation()) return;
    if (!setzeRaum(frame, indexes, regel.raum)) return;
    // Declared before kette on purpose: locals are destroyed in reverse order, so the references
    // in kette go before the filters they point to.
    const Filterbestand filter(ctrl, regel.filter);
    std::vector<SchrittBereit> kette;
    kette.reserve(regel.kette.size());
    for (const Schritt& schritt : regel.kette) kette.push_back(bereite(schritt, filter));
    // The lambda borrows kette and ctrl, which are good for the length of this call. A position is
    // reported when no step fails, so an empty chain would report each position it is asked about.
    frame.reportWhere(regel.feld, regel.id, regel.text, [&](const IterationState& s) {
        for (const SchrittBereit& schritt : kette) {
            if (!gilt(ctrl, s, schritt)) return false;
        }
        return true;
    });
}

}  // namespace tazu_invstg51feststellung_4::ertraege_anhaenge
