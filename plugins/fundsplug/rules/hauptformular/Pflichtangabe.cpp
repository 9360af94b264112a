/*
 * Turns one table row into a rule: a row without wennFeld is reported when feld is absent, a row
 * with one only when wennFeld also holds wennWert.
 */
#include "rules/hauptformular/Pflichtangabe.h"

#include "ruleruntime/core/RuleFrame.h"

namespace tazu_invstg51feststellung_4::hauptformular {

using namespace morvelrules_48_0;

void pruefePflichtangabe(MainValidatorController& ctrl, const Pflichtangabe& zeile) {
    RuleFrame frame(ctrl, zeile.pfad, kFehlerRegel);
    frame.plainSpace({kAlle, 1, 1, 1}, {kAlle, 1, 1, 1});
    const FieldReference feld = relativeRef(zeile.feld, {1, 1, 1});
    const ReferenceList feldListe{feld};
    if (zeile.wennFeld == nullptr) {
        frame.reportWhere(zeile.feld, zeile.id, zeile.text,
                          [&](const IterationState& s) { return holds(ctrl.allAbsent(s, feldListe)); });
        return;
    }
    const FieldReference wennFeld = relativeRef(zeile.wennFeld, {1, 1, 1});
    const ReferenceList wennFeldListe{wennFeld};
    frame.reportWhere(zeile.feld, zeile.id, zeile.text, [&](const IterationState& s) {
        // The order matters: wennFeld must be given before its text is compared. With wennWert "1"
        // and the answer "2", an absent feld is not reported.
        return holds(ctrl.allGiven(s, wennFeldListe)) &&
               holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, wennFeld), zeile.wennWert)) &&
               holds(ctrl.allAbsent(s, feldListe));
    });
}

}  // namespace tazu_invstg51feststellung_4::hauptformular
