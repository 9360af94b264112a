/*
 * Checks for each investor that a part does not exceed its whole, with the group, fields and
 * message taken from the row.
 */
#include "rules/hauptformular/Teilbetrag.h"

#include "ruleruntime/core/RuleFrame.h"
#include "rules/hauptformular/Vergleiche.h"

namespace tazu_invstg51feststellung_4::hauptformular {

using namespace morvelrules_48_0;

void pruefeTeilbetrag(MainValidatorController& ctrl, const std::vector<long>& indexes, const Teilbetrag& zeile) {
    RuleFrame frame(ctrl, zeile.pfad, kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1}).restrictTo(indexes))
        return;
    const FieldReference gruppe = absoluteRef(zeile.gruppe, {kCur, 1, 1});
    const FieldReference teil = relativeRef(zeile.teil, {kCur, 1, 1, 1});
    const FieldReference ganzes = relativeRef(zeile.ganzes, {kCur, 1, 1, 1});
    const ReferenceList gruppeListe{gruppe};
    const ReferenceList teilListe{teil};
    const ReferenceList ganzesListe{ganzes};
    frame.reportWhere(zeile.teil, zeile.id, zeile.text, [&](const IterationState& s) {
        // Equal amounts pass: 100 of 100 is silent, 101 of 100 is reported. An absent group or
        // amount ends the chain before the numbers are read, so an absent whole does not count as
        // zero.
        return holds(ctrl.allGiven2(s, gruppeListe)) && holds(ctrl.allGiven(s, teilListe)) &&
               holds(ctrl.allGiven(s, ganzesListe)) &&
               holds(vergleicheZahlen(ctrl, Greater, {ctrl.getNumber(s, teil), ctrl.getNumber(s, ganzes)}));
    });
}

}  // namespace tazu_invstg51feststellung_4::hauptformular
