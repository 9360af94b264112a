/*
 * Evaluates rules that are described as table rows: a space of positions, a chain of tests and the
 * message to report. For each call the row's space is set up first, then the field names of its
 * tests are turned into references, and finally the chain is run at each position, where a message
 * results only if every test holds. The references follow the running position through kCur, so
 * the Lage of a field has to suit the Raum of its rule. A chain whose first test cannot hold
 * anywhere is dropped before the positions are visited.
 */
#include "rules/hauptformular/Bedingungsregel.h"

#include "ruleruntime/core/ValueLists.h"
#include "rules/anlegerdaten/Leerlauf.h"
#include "rules/hauptformular/Vergleiche.h"

namespace tazu_invstg51feststellung_4::hauptformular {

using namespace morvelrules_48_0;

namespace {

// Translates a Lage into the index list for a field. Groups go through absoluteRef and end one
// level above their fields: a field at anlage takes {kCur, kCur, 1, 1}, its group anlageGruppe
// {kCur, kCur, 1}.
FieldReference referenz(const char* feld, Lage lage) {
    switch (lage) {
        case Lage::formular:
            return relativeRef(feld, {1, 1, 1});
        case Lage::formularKopf:
            return relativeRef(feld, {1, 1});
        case Lage::formularGruppe:
            return absoluteRef(feld, {1, 1});
        case Lage::anleger:
            return relativeRef(feld, {kCur, 1, 1, 1});
        case Lage::anlegerAllgemein:
            return relativeRef(feld, {kCur, 1, 1});
        case Lage::anlegerAllgemeinGruppe:
            return absoluteRef(feld, {kCur, 1});
        case Lage::anlegerGruppe:
            return absoluteRef(feld, {kCur});
        case Lage::anlegerGruppeTief:
            return absoluteRef(feld, {kCur, 1, 1});
        case Lage::anlegerGruppeTiefer:
            return absoluteRef(feld, {kCur, 1, 1, 1});
        case Lage::anlegerTief:
            return relativeRef(feld, {kCur, 1, 1, 1, 1});
        case Lage::anlegerTiefer:
            return relativeRef(feld, {kCur, 1, 1, 1, 1, 1});
        // Fixed to the running investor but spanning all 366 possible Anlagen, whereas anlage
        // below follows a single running one and so needs a space that runs over Anlagen.
        case Lage::anlagenDesAnlegers:
            return relativeRef(feld, {kCur, {1, 366}, 1, 1});
        case Lage::anlage:
            return relativeRef(feld, {kCur, kCur, 1, 1});
        case Lage::anlageGruppe:
            return absoluteRef(feld, {kCur, kCur, 1});
        case Lage::zwischenausschuettungen:
            return absoluteRef(feld, {1, 1, {1, 25}});
        case Lage::wiederholung:
            return relativeRef(feld, {1, 1, kCur, 1});
        case Lage::wiederholungGruppe:
            return absoluteRef(feld, {1, 1, kCur});
        case Lage::schluss:
            return relativeRef(feld, {1, 1, 1, 1});
        case Lage::schlussGruppe:
            return absoluteRef(feld, {1, 1, 1});
        case Lage::alleAnlagen:
            return relativeRef(feld, {{1, 150}, {1, 366}, 1, 1});
        case Lage::alleBeteiligungen:
            return absoluteRef(feld, {1, 1, 1, {1, 99}});
    }
    // Reached only by a value that none of the cases names.
    return FieldReference();
}

// Sets up the positions the rule is checked at and returns false when nothing is left to check.
// The plain spaces ignore indexes and return true; the others pass on the result of restrictTo.
bool raum(RuleFrame& frame, Raum r, const std::vector<long>& indexes) {
    switch (r) {
        case Raum::kopf:
            frame.plainSpace({kAlle, 1, 1}, {kAlle, 1, 1});
            return true;
        case Raum::formular:
            frame.plainSpace({kAlle, 1, 1, 1}, {kAlle, 1, 1, 1});
            return true;
        case Raum::anlegerAllgemein:
            return frame.instanceSpace({kAlle, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1}).restrictTo(indexes);
        case Raum::anleger:
            return frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1})
                .restrictTo(indexes);
        case Raum::anlegerTief:
            return frame.instanceSpace({kAlle, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1})
                .restrictTo(indexes);
        case Raum::anlegerTiefer:
            return frame.instanceSpace({kAlle, 1, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1, 1})
                .restrictTo(indexes);
        case Raum::anlagen:
            // Two running positions, investor and Anlage. The first argument of cappedCount goes
            // with the position counted, 0 for investors and 1 for Anlagen, and the second is the
            // upper limit.
            return frame
                .instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1})
                .restrictTo(indexes);
        case Raum::zwischenausschuettungen:
            return frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, 1, 1, frame.cappedCount(2, 25), 1})
                .restrictTo(indexes);
        case Raum::steuergestaltungen:
            return frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, 1, 1, frame.cappedCount(2, 99), 1})
                .restrictTo(indexes);
        case Raum::steuerberater:
            frame.plainSpace({kAlle, 1, 1, 1, 1}, {kAlle, 1, 1, 1, 1});
            return true;
    }
    return false;
}

// A test with its references, built once per rule call.
struct Gebaut {
    // Refers into the rule's row and does not copy it, so the row must outlive this object.
    const Pruefung& pruefung;
    ReferenceList felder;
    std::vector<ReferenceList> einzeln;  // veraeussert only: each field as a list of its own
};

// Expects the row to supply what its test reads: at least one field for tests that use front(),
// two for zahlen, daten and veraeussert, and a value where werte.front() is read. Nothing here
// checks the sizes.
bool haelt(const MainValidatorController& ctrl, const IterationState& s, const Gebaut& g) {
    switch (g.pruefung.test) {
        case Test::gegeben:
            return holds(ctrl.allGiven(s, g.felder));
        case Test::fehlt:
            return holds(ctrl.allAbsent(s, g.felder));
        case Test::einerGegeben:
            return holds(ctrl.anyGiven(s, g.felder));
        case Test::einerFehlt:
            return holds(ctrl.anyAbsent(s, g.felder));
        case Test::teilweise:
            return holds(ctrl.partlyGiven(s, g.felder));
        // ist is hat with a presence test in front, hence the fallthrough. Several values are
        // alternatives: with "1" and "3" either answer is enough, and with no values the test
        // fails.
        case Test::ist:
            if (!holds(ctrl.allGiven(s, g.felder))) return false;
            [[fallthrough]];
        case Test::hat:
            for (const char* wert : g.pruefung.werte) {
                if (holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, g.felder.front()), wert))) return true;
            }
            return false;
        case Test::istNicht:
            return holds(ctrl.allGiven(s, g.felder)) &&
                   holds(ctrl.compareStringLiteral(NotEqual, ctrl.getString(s, g.felder.front()),
                                                   g.pruefung.werte.front()));
        // Unlike istNicht, this compares without first asking whether the field is given.
        case Test::hatNicht:
            return holds(
                ctrl.compareStringLiteral(NotEqual, ctrl.getString(s, g.felder.front()), g.pruefung.werte.front()));
        case Test::anlegerDa:
            // Position 0 of the space is the leading kAlle, so index 1 is the investor.
            return holds(ctrl.elementExistsAt("FB", s.index(1), kAlle, s, g.felder.front()));
        case Test::keinerIst:
            return holds(ctrl.noneInList(s, g.felder, makeValueSet(g.pruefung.werte.front())));
        // Holds when the first field has fewer "1" answers than the second has "2" answers: 2
        // against 3 holds, 3 against 3 does not.
        case Test::veraeussert:
            return holds(vergleicheZahlen(
                ctrl, Less,
                {ctrl.countEqualString("1", s, g.einzeln[0]), ctrl.countEqualString("2", s, g.einzeln[1])}));
        case Test::zahlen:
            return holds(vergleicheZahlen(ctrl, g.pruefung.op,
                                          {ctrl.getNumber(s, g.felder[0]), ctrl.getNumber(s, g.felder[1])}));
        case Test::daten:
            return holds(
                vergleicheDaten(ctrl, g.pruefung.op, {ctrl.getDate(s, g.felder[0]), ctrl.getDate(s, g.felder[1])}));
        case Test::zahl:
            return holds(ctrl.compareNumbers(g.pruefung.op, ctrl.getNumber(s, g.felder.front()),
                                             IXORationalNumber(g.pruefung.werte.front())));
    }
    return false;
}

// Whether the test fails at every position from what the store holds
// alone; only the tests that begin with a presence test can.
bool scheitertUeberall(const MainValidatorController& ctrl, const Gebaut& g) {
    switch (g.pruefung.test) {
        case Test::gegeben:
        case Test::ist:
        case Test::istNicht:
            return anlegerdaten::nirgendsAlleGegeben(ctrl, g.felder);
        case Test::einerGegeben:
            return anlegerdaten::nirgendsEinerGegeben(ctrl, g.felder);
        // The remaining tests do not begin by asking for given fields, so empty fields alone do
        // not prove that they fail. Returning false merely means that the positions are visited.
        default:
            return false;
    }
}

}  // namespace

void pruefeBedingungsregel(MainValidatorController& ctrl, const std::vector<long>& indexes,
                           const Bedingungsregel& zeile) {
    RuleFrame frame(ctrl, zeile.pfad, zeile.art);
    if (!raum(frame, zeile.raum, indexes)) return;
    std::vector<Gebaut> kette;
    kette.reserve(zeile.pruefungen.size());
    for (const Pruefung& p : zeile.pruefungen) {
        ReferenceList felder;
        felder.reserve(p.felder.size());
        std::vector<ReferenceList> einzeln;
        const bool paar = p.test == Test::zahlen || p.test == Test::daten;
        // In a pair the first field uses lage and the later one zweite, which allows a comparison
        // across levels. The list is still empty when the first field is added, and that decides
        // the choice.
        for (const char* f : p.felder) felder.push_back(referenz(f, paar && !felder.empty() ? p.zweite : p.lage));
        // Must happen before felder is moved into the chain below.
        if (p.test == Test::veraeussert) {
            for (const FieldReference& f : felder) einzeln.push_back(ReferenceList{f});
        }
        // p has to remain a reference to the row's element, since Gebaut keeps it beyond this loop
        // pass; a local copy would be gone by the time the tests run.
        kette.push_back(Gebaut{p, std::move(felder), std::move(einzeln)});
    }
    // One failing test defeats the whole chain, so looking at the first is enough to give up
    // early. The check for an empty chain protects front(); a row without tests would report at
    // every position.
    if (!kette.empty() && scheitertUeberall(ctrl, kette.front())) return;
    frame.reportWhere(zeile.feld, zeile.id, zeile.text, [&](const IterationState& s) {
        // Tests run in row order and stop at the first failure, so a presence test placed early
        // shields the comparisons after it.
        for (const Gebaut& g : kette) {
            if (!haelt(ctrl, s, g)) return false;
        }
        return true;
    });
}

}  // namespace tazu_invstg51feststellung_4::hauptformular
