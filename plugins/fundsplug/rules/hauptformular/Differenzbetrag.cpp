/*
 * Runs one table row as one of four checks on an amount, its whole and the part taken off it. The
 * frame is opened on the row's path and given its index space, then the references are built
 * relative to the current index, and the row's question picks the condition handed to reportWhere.
 * A hit is reported on the row's feld, whichever condition held.
 */
#include "rules/hauptformular/Differenzbetrag.h"

#include "ruleruntime/core/RuleFrame.h"
#include "rules/hauptformular/Vergleiche.h"

namespace tazu_invstg51feststellung_4::hauptformular {

using namespace morvelrules_48_0;

void pruefeDifferenzbetrag(MainValidatorController& ctrl, const std::vector<long>& indexes,
                           const Differenzbetrag& zeile) {
    RuleFrame frame(ctrl, zeile.pfad, kFehlerRegel);
    // A false result ends the rule before a reference is built, so nothing is reported.
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference feld = relativeRef(zeile.feld, {kCur, 1, 1, 1, 1});
    const FieldReference ganzes = relativeRef(zeile.ganzes, {kCur, 1, 1, 1, 1});
    const ReferenceList feldListe{feld};
    if (zeile.frage == Differenzfrage::TeilZuGross) {
        const ReferenceList ganzesListe{ganzes};
        frame.reportWhere(zeile.feld, zeile.id, zeile.text, [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, feldListe)) && holds(ctrl.allGiven(s, ganzesListe)) &&
                   holds(vergleicheZahlen(ctrl, Greater, {ctrl.getNumber(s, feld), ctrl.getNumber(s, ganzes)}));
        });
        return;
    }
    // Resolved only here because a TeilZuGross row has no teil; the return above keeps that member
    // from being read.
    const FieldReference teil = relativeRef(zeile.teil, {kCur, 1, 1, 1, 1});
    const ReferenceList ganzesUndTeil{ganzes, teil};
    switch (zeile.frage) {
        case Differenzfrage::Abgeleitet:
            frame.reportWhere(zeile.feld, zeile.id, zeile.text, [&](const IterationState& s) {
                // With ganzes 100 and teil 30 a feld of 70 passes and 60 is reported. With teil
                // 130 the difference is -30, maxWert lifts it to 0, and then 0 is the value that
                // passes.
                return holds(ctrl.allGiven(s, feldListe)) && holds(ctrl.anyGiven(s, ganzesUndTeil)) &&
                       holds(vergleicheZahlen(
                           ctrl, NotEqual,
                           {ctrl.getNumber(s, feld),
                            ctrl.maxWert(NumberValueSet{ctrl.getNumber(s, ganzes).subtract(ctrl.getNumber(s, teil)),
                                                        IXORationalNumber("0")})}));
            });
            break;
        case Differenzfrage::Fehlt:
            frame.reportWhere(zeile.feld, zeile.id, zeile.text, [&](const IterationState& s) {
                return holds(ctrl.allAbsent(s, feldListe)) && holds(ctrl.anyGiven(s, ganzesUndTeil));
            });
            break;
        case Differenzfrage::Zuviel:
            frame.reportWhere(zeile.feld, zeile.id, zeile.text, [&](const IterationState& s) {
                return holds(ctrl.allGiven(s, feldListe)) && holds(ctrl.allAbsent(s, ganzesUndTeil));
            });
            break;
        // Answered before the switch; the label keeps all four questions named here.
        case Differenzfrage::TeilZuGross:
            break;
    }
}

}  // namespace tazu_invstg51feststellung_4::hauptformular
