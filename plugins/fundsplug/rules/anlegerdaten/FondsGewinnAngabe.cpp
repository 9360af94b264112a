#include "rules/anlegerdaten/FondsGewinnAngabe.h"

#include "ruleruntime/core/RuleFrame.h"
#include "rules/anlegerdaten/Regelbausteine.h"

namespace tazu_invstg51feststellung_4::anlegerdaten {

using namespace morvelrules_48_0;

void pruefeFondsGewinnAngabe(MainValidatorController& ctrl, const std::vector<long>& indexes,
                             const FondsGewinnAngabe& zeile) {
    RuleFrame frame(ctrl, zeile.pfad, kFehlerRegel);
    if (!jeAnlageAtv(frame, indexes, Feldtiefe::untergruppe)) return;
    const ReferenceList feststellungListe{absoluteRef("/FB/AT/Feststellungen/Feststellung", {kCur, kCur, 1, 1})};
    ReferenceList gewinn;
    for (const char* f : zeile.felder) {
        if (f != nullptr) gewinn.push_back(relativeRef(f, {kCur, kCur, 1, 1, 1}));
    }
    const bool teile = gewinn.size() > 1;
    const ReferenceList vgNachGJListe{relativeRef("VGnachGJ", {kCur, kCur, 1, 1})};
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const ReferenceList ertragsverwendungListe{ertragsverwendung};
    const FieldReference fonds = relativeRef(zeile.fonds, {1, 1, 1});
    const FieldReference anleger = relativeRef(zeile.anleger, {kCur, 1, 1, 1});
    const ReferenceList fondsListe{fonds};
    frame.reportWhere(zeile.feld, zeile.id, zeile.text, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, feststellungListe))) return false;
        if (zeile.ermittelt) {
            if (!holds(teile ? ctrl.anyAbsent(s, gewinn) : ctrl.allAbsent(s, gewinn))) return false;
        } else if (!holds(teile ? ctrl.anyGiven(s, gewinn) : ctrl.allGiven(s, gewinn))) {
            return false;
        }
        if (!(holds(ctrl.allAbsent(s, vgNachGJListe)) && holds(ctrl.allGiven(s, ertragsverwendungListe)) &&
              textIst(ctrl, s, ertragsverwendung, "2") && holds(ctrl.allGiven(s, fondsListe))))
            return false;
        return zeile.ermittelt ? (textIst(ctrl, s, fonds, "1") || textIst(ctrl, s, anleger, "1"))
                               : (textIst(ctrl, s, fonds, "2") && textIst(ctrl, s, anleger, "2"));
    });
}

}  // namespace tazu_invstg51feststellung_4::anlegerdaten
