// The fund gains at the time of a sale, demanded or forbidden by the fund's
// and the investor's declaration that the gain was determined.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/anlegerdaten/Regelbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace anlegerdaten;

void R_tazu_invstg51feststellung_4::mvk_Regel_316(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/Feststellung/Regel_316", kFehlerRegel);
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference feststellung = absoluteRef("/FB/AT/Feststellungen/Feststellung", {kCur, kCur, 1, 1});
    const FieldReference aktiengewinn = relativeRef("Aktiengewinn", {kCur, kCur, 1, 1, 1});
    const FieldReference vgNachGJ = relativeRef("VGnachGJ", {kCur, kCur, 1, 1});
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference aktiengewinnAnleger = relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList feststellungListe{feststellung};
    const ReferenceList aktiengewinnListe{aktiengewinn};
    const ReferenceList vgNachGJListe{vgNachGJ};
    const ReferenceList ertragsverwendungListe{ertragsverwendung};
    const ReferenceList aktiengewinnErmitteltListe{aktiengewinnErmittelt};
    frame.reportWhere(
        "Aktiengewinn", "10316",
        "Es wurde erklärt, dass der Fonds-Aktiengewinn für den Anleger ermittelt und bekannt gemacht wurde. Es ist bei den Angaben zu den Feststellungen für die Veräußerung von Spezial-Investmentanteilen nach § 49 Absatz 1 Satz 1 InvStG der Fonds-Aktiengewinn zum Zeitpunkt der Veräußerung anzugeben ($#0$. Anleger, $#1$. ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, feststellungListe)) && holds(ctrl.allAbsent(s, aktiengewinnListe)) &&
                   holds(ctrl.allAbsent(s, vgNachGJListe)) && holds(ctrl.allGiven(s, ertragsverwendungListe)) &&
                   textIst(ctrl, s, ertragsverwendung, "2") && holds(ctrl.allGiven(s, aktiengewinnErmitteltListe)) &&
                   (textIst(ctrl, s, aktiengewinnErmittelt, "1") || textIst(ctrl, s, aktiengewinnAnleger, "1"));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_317(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/Feststellung/Regel_317", kFehlerRegel);
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference feststellung = absoluteRef("/FB/AT/Feststellungen/Feststellung", {kCur, kCur, 1, 1});
    const FieldReference aktiengewinn = relativeRef("Aktiengewinn", {kCur, kCur, 1, 1, 1});
    const FieldReference vgNachGJ = relativeRef("VGnachGJ", {kCur, kCur, 1, 1});
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference aktiengewinnAnleger = relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList feststellungListe{feststellung};
    const ReferenceList aktiengewinnListe{aktiengewinn};
    const ReferenceList vgNachGJListe{vgNachGJ};
    const ReferenceList ertragsverwendungListe{ertragsverwendung};
    const ReferenceList aktiengewinnErmitteltListe{aktiengewinnErmittelt};
    frame.reportWhere(
        "Aktiengewinn", "10317",
        "Es wurde erklärt, dass der Fonds-Aktiengewinn für den Anleger nicht ermittelt und bekannt gemacht wurde. Bei den Angaben zu den Feststellungen für die Veräußerung von Spezial-Investmentanteilen nach § 49 Absatz 1 Satz 1 InvStG ist eine Angabe des Fonds-Aktiengewinns zum Zeitpunkt der Veräußerung unzulässig ($#0$. Anleger, $#1$. ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, feststellungListe)) && holds(ctrl.allGiven(s, aktiengewinnListe)) &&
                   holds(ctrl.allAbsent(s, vgNachGJListe)) && holds(ctrl.allGiven(s, ertragsverwendungListe)) &&
                   textIst(ctrl, s, ertragsverwendung, "2") && holds(ctrl.allGiven(s, aktiengewinnErmitteltListe)) &&
                   textIst(ctrl, s, aktiengewinnErmittelt, "2") && textIst(ctrl, s, aktiengewinnAnleger, "2");
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_319(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/Feststellung/Regel_319", kFehlerRegel);
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference feststellung = absoluteRef("/FB/AT/Feststellungen/Feststellung", {kCur, kCur, 1, 1});
    const FieldReference abkommensgewinnVeraeusserung =
        relativeRef("Abkommensgewinn_verausserung", {kCur, kCur, 1, 1, 1});
    const FieldReference vgNachGJ = relativeRef("VGnachGJ", {kCur, kCur, 1, 1});
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference abkommensgewinnAnleger =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList feststellungListe{feststellung};
    const ReferenceList abkommensgewinnVeraeusserungListe{abkommensgewinnVeraeusserung};
    const ReferenceList vgNachGJListe{vgNachGJ};
    const ReferenceList ertragsverwendungListe{ertragsverwendung};
    const ReferenceList abkommensgewinnErmitteltListe{abkommensgewinnErmittelt};
    frame.reportWhere(
        "Abkommensgewinn_verausserung", "10319",
        "Es wurde erklärt, dass der Fonds-Abkommensgewinn für den Anleger ermittelt und bekannt gemacht wurde. Es ist bei den Angaben zu den Feststellungen für die Veräußerung von Spezial-Investmentanteilen nach § 49 Absatz 1 Satz 1 InvStG der Fonds-Abkommensgewinn zum Zeitpunkt der Veräußerung anzugeben ($#0$. Anleger, $#1$. ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, feststellungListe)) &&
                   holds(ctrl.allAbsent(s, abkommensgewinnVeraeusserungListe)) &&
                   holds(ctrl.allAbsent(s, vgNachGJListe)) && holds(ctrl.allGiven(s, ertragsverwendungListe)) &&
                   textIst(ctrl, s, ertragsverwendung, "2") && holds(ctrl.allGiven(s, abkommensgewinnErmitteltListe)) &&
                   (textIst(ctrl, s, abkommensgewinnErmittelt, "1") || textIst(ctrl, s, abkommensgewinnAnleger, "1"));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_320(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/Feststellung/Regel_320", kFehlerRegel);
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference feststellung = absoluteRef("/FB/AT/Feststellungen/Feststellung", {kCur, kCur, 1, 1});
    const FieldReference abkommensgewinnVeraeusserung =
        relativeRef("Abkommensgewinn_verausserung", {kCur, kCur, 1, 1, 1});
    const FieldReference vgNachGJ = relativeRef("VGnachGJ", {kCur, kCur, 1, 1});
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference abkommensgewinnAnleger =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList feststellungListe{feststellung};
    const ReferenceList abkommensgewinnVeraeusserungListe{abkommensgewinnVeraeusserung};
    const ReferenceList vgNachGJListe{vgNachGJ};
    const ReferenceList ertragsverwendungListe{ertragsverwendung};
    const ReferenceList abkommensgewinnErmitteltListe{abkommensgewinnErmittelt};
    frame.reportWhere(
        "Abkommensgewinn_verausserung", "10320",
        "Es wurde erklärt, dass der Fonds-Abkommensgewinn für den Anleger nicht ermittelt und bekannt gemacht wurde. Bei den Angaben zu den Feststellungen für die Veräußerung von Spezial-Investmentanteilen nach § 49 Absatz 1 Satz 1 InvStG ist eine Angabe des Fonds-Abkommensgewinns zum Zeitpunkt der Veräußerung unzulässig ($#0$. Anleger, $#1$. ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, feststellungListe)) &&
                   holds(ctrl.allGiven(s, abkommensgewinnVeraeusserungListe)) &&
                   holds(ctrl.allAbsent(s, vgNachGJListe)) && holds(ctrl.allGiven(s, ertragsverwendungListe)) &&
                   textIst(ctrl, s, ertragsverwendung, "2") && holds(ctrl.allGiven(s, abkommensgewinnErmitteltListe)) &&
                   textIst(ctrl, s, abkommensgewinnErmittelt, "2") && textIst(ctrl, s, abkommensgewinnAnleger, "2");
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_321(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/Feststellung/Regel_321", kFehlerRegel);
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference feststellung = absoluteRef("/FB/AT/Feststellungen/Feststellung", {kCur, kCur, 1, 1});
    const FieldReference tfgBV = relativeRef("TFG_BV", {kCur, kCur, 1, 1, 1});
    const FieldReference tfgKSt = relativeRef("TFG_KSt", {kCur, kCur, 1, 1, 1});
    const FieldReference tfgPV = relativeRef("TFG_PV", {kCur, kCur, 1, 1, 1});
    const FieldReference vgNachGJ = relativeRef("VGnachGJ", {kCur, kCur, 1, 1});
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const FieldReference teilfreistellungsgewinnAnleger =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList feststellungListe{feststellung};
    const ReferenceList tfgBVTfgKStTfgPV{tfgBV, tfgKSt, tfgPV};
    const ReferenceList vgNachGJListe{vgNachGJ};
    const ReferenceList ertragsverwendungListe{ertragsverwendung};
    const ReferenceList tfgListe{tfg};
    frame.reportWhere(
        "TFG_KSt", "10321",
        "Es wurde erklärt, dass der Fonds-Teilfreistellungsgewinn für den Anleger ermittelt und bekannt gemacht wurde. Es ist bei den Angaben zu den Feststellungen für die Veräußerung von Spezial-Investmentanteilen nach § 49 Absatz 1 Satz 1 InvStG der Fonds-Teilfreistellungsgewinn zum Zeitpunkt der Veräußerung anzugeben ($#0$. Anleger, $#1$. ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, feststellungListe)) && holds(ctrl.anyAbsent(s, tfgBVTfgKStTfgPV)) &&
                   holds(ctrl.allAbsent(s, vgNachGJListe)) && holds(ctrl.allGiven(s, ertragsverwendungListe)) &&
                   textIst(ctrl, s, ertragsverwendung, "2") && holds(ctrl.allGiven(s, tfgListe)) &&
                   (textIst(ctrl, s, tfg, "1") || textIst(ctrl, s, teilfreistellungsgewinnAnleger, "1"));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_322(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/Feststellung/Regel_322", kFehlerRegel);
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference feststellung = absoluteRef("/FB/AT/Feststellungen/Feststellung", {kCur, kCur, 1, 1});
    const FieldReference tfgBV = relativeRef("TFG_BV", {kCur, kCur, 1, 1, 1});
    const FieldReference tfgKSt = relativeRef("TFG_KSt", {kCur, kCur, 1, 1, 1});
    const FieldReference tfgPV = relativeRef("TFG_PV", {kCur, kCur, 1, 1, 1});
    const FieldReference vgNachGJ = relativeRef("VGnachGJ", {kCur, kCur, 1, 1});
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const FieldReference teilfreistellungsgewinnAnleger =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList feststellungListe{feststellung};
    const ReferenceList tfgBVTfgKStTfgPV{tfgBV, tfgKSt, tfgPV};
    const ReferenceList vgNachGJListe{vgNachGJ};
    const ReferenceList ertragsverwendungListe{ertragsverwendung};
    const ReferenceList tfgListe{tfg};
    frame.reportWhere(
        "TFG_KSt", "10322",
        "Es wurde erklärt, dass der Fonds-Teilfreistellungsgewinn für den Anleger nicht ermittelt und bekannt gemacht wurde. Bei den Angaben zu den Feststellungen für die Veräußerung von Spezial-Investmentanteilen nach § 49 Absatz 1 Satz 1 InvStG ist eine Angabe des Fonds-Teilfreistellungsgewinns zum Zeitpunkt der Veräußerung unzulässig ($#0$. Anleger, $#1$. ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, feststellungListe)) && holds(ctrl.anyGiven(s, tfgBVTfgKStTfgPV)) &&
                   holds(ctrl.allAbsent(s, vgNachGJListe)) && holds(ctrl.allGiven(s, ertragsverwendungListe)) &&
                   textIst(ctrl, s, ertragsverwendung, "2") && holds(ctrl.allGiven(s, tfgListe)) &&
                   textIst(ctrl, s, tfg, "2") && textIst(ctrl, s, teilfreistellungsgewinnAnleger, "2");
        });
}

}  // namespace tazu_invstg51feststellung_4
