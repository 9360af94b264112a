// Fund profits that are determined for one investor only.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/hauptformular/Vergleiche.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;

void R_tazu_invstg51feststellung_4::mvk_Regel_554(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Allgemein/Fonds_Gewinne_Anlegerindividuell/Regel_554", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1}).restrictTo(indexes))
        return;
    const FieldReference fondsAktiengewinnAnlegerindividuell =
        relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const ReferenceList fondsAktiengewinnAnlegerindividuellListe{fondsAktiengewinnAnlegerindividuell};
    const ReferenceList aktiengewinnErmitteltListe{aktiengewinnErmittelt};
    frame.reportWhere(
        "Fonds_Aktiengewinn_Anlegerindividuell", "10554",
        "In Zeile 15 des Vordrucks InvSt 1 wurde bereits erklärt, dass der Fonds-Aktiengewinn für alle Anleger ermittelt und bekannt gemacht wurde. Eine anlegerindividuelle Angabe in der Anlage FB, ob der Fonds-Aktiengewinn für den jeweiligen Anleger ermittelt und bekannt gemacht wurde oder nicht, ist daher nicht zulässig ($#0$. Anleger).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, fondsAktiengewinnAnlegerindividuellListe)) &&
                   holds(ctrl.allGiven(s, aktiengewinnErmitteltListe)) &&
                   holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, aktiengewinnErmittelt), "1"));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_555(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Allgemein/Fonds_Gewinne_Anlegerindividuell/Regel_555", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1}).restrictTo(indexes))
        return;
    const FieldReference fondsAbkommensgewinnAnlegerindividuell =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const ReferenceList fondsAbkommensgewinnAnlegerindividuellListe{fondsAbkommensgewinnAnlegerindividuell};
    const ReferenceList abkommensgewinnErmitteltListe{abkommensgewinnErmittelt};
    frame.reportWhere(
        "Fonds_Abkommensgewinn_Anlegerindividuell", "10555",
        "In Zeile 16 des Vordrucks InvSt 1 wurde bereits erklärt, dass der Fonds-Abkommensgewinn für alle Anleger ermittelt und bekannt gemacht wurde. Eine anlegerindividuelle Angabe in der Anlage FB, ob der Fonds-Abkommensgewinn für den jeweiligen Anleger ermittelt und bekannt gemacht wurde oder nicht, ist daher nicht zulässig ($#0$. Anleger).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, fondsAbkommensgewinnAnlegerindividuellListe)) &&
                   holds(ctrl.allGiven(s, abkommensgewinnErmitteltListe)) &&
                   holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, abkommensgewinnErmittelt), "1"));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_556(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Allgemein/Fonds_Gewinne_Anlegerindividuell/Regel_556", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1}).restrictTo(indexes))
        return;
    const FieldReference fondsTeilfreistellungsgewinnAnlegerindividuell =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const ReferenceList fondsTeilfreistellungsgewinnAnlegerindividuellListe{
        fondsTeilfreistellungsgewinnAnlegerindividuell};
    const ReferenceList tfgListe{tfg};
    frame.reportWhere(
        "Fonds_Teilfreistellungsgewinn_Anlegerindividuell", "10556",
        "In Zeile 17 des Vordrucks InvSt 1 wurde bereits erklärt, dass der Fonds-Teilfreistellungsgewinn für alle Anleger ermittelt und bekannt gemacht wurde. Eine anlegerindividuelle Angabe in der Anlage FB, ob der Fonds-Teilfreistellungsgewinn für den jeweiligen Anleger ermittelt und bekannt gemacht wurde oder nicht, ist daher nicht zulässig ($#0$. Anleger).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, fondsTeilfreistellungsgewinnAnlegerindividuellListe)) &&
                   holds(ctrl.allGiven(s, tfgListe)) &&
                   holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, tfg), "1"));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_557(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Allgemein/Fonds_Gewinne_Anlegerindividuell/Regel_557", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1}).restrictTo(indexes))
        return;
    const FieldReference fbGruppe = absoluteRef("/FB", {kCur});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference fondsAktiengewinnAnlegerindividuell =
        relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList aktiengewinnErmitteltListe{aktiengewinnErmittelt};
    const ReferenceList fondsAktiengewinnAnlegerindividuellListe{fondsAktiengewinnAnlegerindividuell};
    frame.reportWhere(
        "Fonds_Aktiengewinn_Anlegerindividuell", "10557",
        "Es wurde erklärt, dass der Fonds-Aktiengewinn nicht für alle Anleger ermittelt und bekannt gemacht wurde. Eine anlegerindividuelle Angabe in der Anlage FB, ob der Fonds-Aktiengewinn für den jeweiligen Anleger ermittelt und bekannt gemacht wurde oder nicht, fehlt jedoch ($#0$. Anleger).",
        [&](const IterationState& s) {
            return holds(ctrl.elementExistsAt("FB", s.index(1), kAlle, s, fbGruppe)) &&
                   holds(ctrl.allGiven(s, aktiengewinnErmitteltListe)) &&
                   holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, aktiengewinnErmittelt), "2")) &&
                   holds(ctrl.allAbsent(s, fondsAktiengewinnAnlegerindividuellListe));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_558(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Allgemein/Fonds_Gewinne_Anlegerindividuell/Regel_558", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1}).restrictTo(indexes))
        return;
    const FieldReference fbGruppe = absoluteRef("/FB", {kCur});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference fondsAbkommensgewinnAnlegerindividuell =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList abkommensgewinnErmitteltListe{abkommensgewinnErmittelt};
    const ReferenceList fondsAbkommensgewinnAnlegerindividuellListe{fondsAbkommensgewinnAnlegerindividuell};
    frame.reportWhere(
        "Fonds_Abkommensgewinn_Anlegerindividuell", "10558",
        "Es wurde erklärt, dass der Fonds-Abkommensgewinn nicht für alle Anleger ermittelt und bekannt gemacht wurde. Eine anlegerindividuelle Angabe in der Anlage FB, ob der Fonds-Abkommensgewinn für den jeweiligen Anleger ermittelt und bekannt gemacht wurde oder nicht, fehlt jedoch ($#0$. Anleger).",
        [&](const IterationState& s) {
            return holds(ctrl.elementExistsAt("FB", s.index(1), kAlle, s, fbGruppe)) &&
                   holds(ctrl.allGiven(s, abkommensgewinnErmitteltListe)) &&
                   holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, abkommensgewinnErmittelt), "2")) &&
                   holds(ctrl.allAbsent(s, fondsAbkommensgewinnAnlegerindividuellListe));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_559(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Allgemein/Fonds_Gewinne_Anlegerindividuell/Regel_559", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1}).restrictTo(indexes))
        return;
    const FieldReference fbGruppe = absoluteRef("/FB", {kCur});
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const FieldReference fondsTeilfreistellungsgewinnAnlegerindividuell =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList tfgListe{tfg};
    const ReferenceList fondsTeilfreistellungsgewinnAnlegerindividuellListe{
        fondsTeilfreistellungsgewinnAnlegerindividuell};
    frame.reportWhere(
        "Fonds_Teilfreistellungsgewinn_Anlegerindividuell", "10559",
        "Es wurde erklärt, dass der Fonds-Teilfreistsellungsgewinn nicht für alle Anleger ermittelt und bekannt gemacht wurde. Eine anlegerindividuelle Angabe in der Anlage FB, ob der Fonds-Teilfreistellungsgewinn für den jeweiligen Anleger ermittelt und bekannt gemacht wurde oder nicht, fehlt jedoch ($#0$. Anleger).",
        [&](const IterationState& s) {
            return holds(ctrl.elementExistsAt("FB", s.index(1), kAlle, s, fbGruppe)) &&
                   holds(ctrl.allGiven(s, tfgListe)) &&
                   holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, tfg), "2")) &&
                   holds(ctrl.allAbsent(s, fondsTeilfreistellungsgewinnAnlegerindividuellListe));
        });
}

}  // namespace tazu_invstg51feststellung_4
