/*
 * Carries out one table row as a rule on a list of participations. The row's path and kind open a
 * RuleFrame, the positions are narrowed to the indexes asked for, and the row's question then
 * decides how its fields are read. Two of the questions are answered for each participation by
 * itself through a condition handed to reportWhere; the third compares the participations with one
 * another and goes through meldeWiederholteWerte. The fields are referenced relative to the
 * current position, so the positions have to be set up before any question is asked.
 */
#include "rules/hauptformular/Beteiligungsregel.h"

#include "rules/hauptformular/Eindeutigkeit.h"

namespace tazu_invstg51feststellung_4::hauptformular {

using namespace morvelrules_48_0;

void pruefeBeteiligung(MainValidatorController& ctrl, const std::vector<long>& indexes,
                       const Beteiligungsregel& zeile) {
    RuleFrame frame(ctrl, zeile.pfad, zeile.art);
    // After the leading kAlle the bounds follow the references {1, 1, 1, kCur, 1}: the fourth of
    // those layers runs over the participations, at most 99, and the others stay at 1. A false
    // answer of restrictTo ends the rule without a report.
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1, 1}, {kAlle, 1, 1, 1, frame.cappedCount(3, 99), 1}).restrictTo(indexes))
        return;
    // There is no default branch, so a new Beteiligungsfrage needs a case of its own; without one
    // its rows would run and report nothing.
    switch (zeile.frage) {
        case Beteiligungsfrage::Gemeinsam: {
            ReferenceList felder;
            for (const char* f : zeile.felder) {
                // Unused slots of the row hold nullptr and are left out, so the row of Regel_55
                // yields two references and that of Regel_56 three.
                if (f != nullptr) felder.push_back(relativeRef(f, {1, 1, 1, kCur, 1}));
            }
            // The condition holds for a mixture of given and missing fields. None given or all
            // given is the allowed state.
            frame.reportWhere(zeile.feld, zeile.id, zeile.text,
                              [&](const IterationState& s) { return holds(ctrl.partlyGiven(s, felder)); });
            break;
        }
        case Beteiligungsfrage::Fehlt: {
            // The slots have fixed roles here: felder[0] is the field that obliges, felder[1] the
            // one it asks for. Swapping them in a row would turn the rule round. A third field
            // would not be read.
            const ReferenceList gegeben{relativeRef(zeile.felder[0], {1, 1, 1, kCur, 1})};
            const ReferenceList fehlend{relativeRef(zeile.felder[1], {1, 1, 1, kCur, 1})};
            frame.reportWhere(zeile.feld, zeile.id, zeile.text, [&](const IterationState& s) {
                // Both halves are needed: without the first, a participation with neither field
                // would be reported as well.
                return holds(ctrl.allGiven(s, gegeben)) && holds(ctrl.allAbsent(s, fehlend));
            });
            break;
        }
        case Beteiligungsfrage::Eindeutig: {
            // The one place that reads zeile.gruppe; rows with the other two questions hold
            // nullptr there. The reference has no kCur, so it covers the list as a whole and not
            // the participation being visited.
            const ReferenceList gruppeListe{absoluteRef(zeile.gruppe, {1, 1, 1})};
            const ReferenceList feldListe{relativeRef(zeile.felder[0], {1, 1, 1, kCur, 1})};
            // The 4 is the place of kCur in {1, 1, 1, kCur, 1} counted from one, the same layer
            // that cappedCount and the placeholder $#3$ call 3.
            meldeWiederholteWerte(frame, &gruppeListe, true, feldListe, 4, zeile.feld, zeile.id, zeile.text);
            break;
        }
    }
}

}  // namespace tazu_invstg51feststellung_4::hauptformular
