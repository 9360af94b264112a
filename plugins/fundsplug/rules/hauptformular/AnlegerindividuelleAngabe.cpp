/*
 * Runs one table row as a rule over up to 150 investors, setting a fund-wide declaration against
 * the investor's own. The flag fehlt picks one of two opposite predicates: "1" with an individual
 * entry is superfluous, "2" without one is a gap. An empty fund-wide field triggers neither.
 */
#include "rules/hauptformular/AnlegerindividuelleAngabe.h"

#include "ruleruntime/core/RuleFrame.h"

namespace tazu_invstg51feststellung_4::hauptformular {

using namespace morvelrules_48_0;

void pruefeAnlegerindividuelleAngabe(MainValidatorController& ctrl, const std::vector<long>& indexes,
                                     const AnlegerindividuelleAngabe& zeile) {
    RuleFrame frame(ctrl, zeile.pfad, kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1}).restrictTo(indexes))
        return;
    const FieldReference fonds = relativeRef(zeile.fonds, {1, 1, 1});
    const FieldReference anleger = relativeRef(zeile.anleger, {kCur, 1, 1, 1});
    const ReferenceList fondsListe{fonds};
    const ReferenceList anlegerListe{anleger};
    if (!zeile.fehlt) {
        frame.reportWhere(zeile.anleger, zeile.id, zeile.text, [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, anlegerListe)) && holds(ctrl.allGiven(s, fondsListe)) &&
                   holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, fonds), "1"));
        });
        // Keeps a row to one direction; without this return, a row for superfluous entries would
        // also report missing ones.
        return;
    }
    const FieldReference fbGruppe = absoluteRef("/FB", {kCur});
    frame.reportWhere(zeile.anleger, zeile.id, zeile.text, [&](const IterationState& s) {
        // Nothing else here proves that the investor exists, as the individual entry is expected
        // to be absent.
        return holds(ctrl.elementExistsAt("FB", s.index(1), kAlle, s, fbGruppe)) &&
               holds(ctrl.allGiven(s, fondsListe)) &&
               holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, fonds), "2")) &&
               holds(ctrl.allAbsent(s, anlegerListe));
    });
}

}  // namespace tazu_invstg51feststellung_4::hauptformular
