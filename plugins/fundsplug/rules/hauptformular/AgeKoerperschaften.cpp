// Undistributed distribution-equivalent income on Anlage FB: the amounts
// of corporate investors.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/hauptformular/Vergleiche.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;

void R_tazu_invstg51feststellung_4::mvk_Regel_278(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/GJF/Festst_NichtAusgAgE/Regel_278", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference fbGruppe = absoluteRef("/FB", {kCur});
    const FieldReference bestandAgE = relativeRef("BestandAgE", {kCur, 1, 1, 1, 1});
    const FieldReference kStVJ = relativeRef("KSt_VJ", {kCur, 1, 1, 1, 1, 1});
    const FieldReference kStTHEB = relativeRef("KSt_TH_EB", {kCur, 1, 1, 1, 1, 1});
    const FieldReference npbvBestandAgE = relativeRef("NPBV_BestandAgE", {kCur, 1, 1, 1, 1});
    const FieldReference npbvvj = relativeRef("NPBV_VJ", {kCur, 1, 1, 1, 1, 1});
    const FieldReference npbvtheb = relativeRef("NPBV_TH_EB", {kCur, 1, 1, 1, 1, 1});
    const FieldReference nppvBestandAgE = relativeRef("NPPV_BestandAgE", {kCur, 1, 1, 1, 1});
    const FieldReference nppvvj = relativeRef("NPPV_VJ", {kCur, 1, 1, 1, 1, 1});
    const FieldReference nppvtheb = relativeRef("NPPV_TH_EB", {kCur, 1, 1, 1, 1, 1});
    const ReferenceList felder1{bestandAgE, kStVJ,          kStTHEB, npbvBestandAgE, npbvvj,
                                npbvtheb,   nppvBestandAgE, nppvvj,  nppvtheb};
    frame.reportWhere(
        "BestandAgE", "10278",
        "Die Angaben zur Feststellung und Ermittlung der noch nicht zur Ausschüttung verwendeten ausschüttungsgleichen Erträge zum Ende des Geschäftsjahres sind einzugeben ($#0$. Anleger).",
        [&](const IterationState& s) {
            return holds(ctrl.elementExistsAt("FB", s.index(1), kAlle, s, fbGruppe)) &&
                   holds(ctrl.anyAbsent(s, felder1));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_280(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/GJF/Festst_NichtAusgAgE/KSt/Regel_280", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference bestandAgE = relativeRef("BestandAgE", {kCur, 1, 1, 1, 1});
    const FieldReference kStTHEB = relativeRef("KSt_TH_EB", {kCur, 1, 1, 1, 1, 1});
    const ReferenceList bestandAgEListe{bestandAgE};
    const ReferenceList kStTHEBListe{kStTHEB};
    frame.reportWhere(
        "BestandAgE", "10280", "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).", [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, bestandAgEListe)) && holds(ctrl.allGiven(s, kStTHEBListe)) &&
                   holds(vergleicheZahlen(ctrl, NotEqual, {ctrl.getNumber(s, bestandAgE), ctrl.getNumber(s, kStTHEB)}));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_283(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/GJF/Festst_NichtAusgAgE/KSt/Ermittlg/Regel_283", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference kStTHEB = relativeRef("KSt_TH_EB", {kCur, 1, 1, 1, 1, 1});
    const FieldReference kStVJ = relativeRef("KSt_VJ", {kCur, 1, 1, 1, 1, 1});
    const FieldReference kStAGEGJ = relativeRef("KSt_AGEGJ", {kCur, 1, 1, 1, 1, 1});
    const FieldReference kStRueckgestellteSt = relativeRef("KSt_RueckgestellteSt", {kCur, 1, 1, 1, 1, 1});
    const FieldReference kStZuschlagSt = relativeRef("KSt_ZuschlagSt", {kCur, 1, 1, 1, 1, 1});
    const FieldReference kStAusg = relativeRef("KSt_Ausg", {kCur, 1, 1, 1, 1, 1});
    const FieldReference kStUntergehende = relativeRef("KSt_Untergehende", {kCur, 1, 1, 1, 1, 1});
    const ReferenceList kStTHEBListe{kStTHEB};
    const ReferenceList kStVJListe{kStVJ};
    frame.reportWhere("KSt_TH_EB", "10283", "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, kStTHEBListe)) && holds(ctrl.allGiven(s, kStVJListe)) &&
                                 holds(vergleicheZahlen(
                                     ctrl, NotEqual,
                                     {ctrl.getNumber(s, kStTHEB), ctrl.getNumber(s, kStVJ)
                                                                      .add(ctrl.getNumber(s, kStAGEGJ))
                                                                      .subtract(ctrl.getNumber(s, kStRueckgestellteSt))
                                                                      .subtract(ctrl.getNumber(s, kStZuschlagSt))
                                                                      .subtract(ctrl.getNumber(s, kStAusg))
                                                                      .subtract(ctrl.getNumber(s, kStUntergehende))}));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_286(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/GJF/Festst_NichtAusgAgE/Regel_286", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragsverwendung, "2")});
    const FieldReference kStUntergehende = relativeRef("KSt_Untergehende", {kCur, 1, 1, 1, 1, 1});
    const FieldReference npbvUntergehende = relativeRef("NPBV_Untergehende", {kCur, 1, 1, 1, 1, 1});
    const FieldReference nppvUntergehende = relativeRef("NPPV_Untergehende", {kCur, 1, 1, 1, 1, 1});
    const FieldReference ertragsverwendungFilter0 =
        relativeRef("Ertragsverwendung", {kCur, {1, 366}, 1, 1}, &FP_filterCond0);
    const FieldReference vGnachGJAlle = relativeRef("VGnachGJ", {kCur, {1, 366}, 1, 1});
    const FieldReference ertragsverwendungAlle = relativeRef("Ertragsverwendung", {kCur, {1, 366}, 1, 1});
    const ReferenceList felder1{kStUntergehende, npbvUntergehende, nppvUntergehende};
    const ReferenceList ertragsverwendungFilter0Liste{ertragsverwendungFilter0};
    const ReferenceList vGnachGJAlleListe{vGnachGJAlle};
    const ReferenceList ertragsverwendungAlleListe{ertragsverwendungAlle};
    frame.reportWhere(
        "KSt_Untergehende", "10286",
        "Die aufgrund der Veräußerung von Spezial-Investmentanteilen untergegangenen noch nicht zur Ausschüttung verwendeten ausschüttungsgleichen Erträge dürfen nur angegeben werden, wenn der Anleger im Geschäftsjahr Spezial-Investmentanteile veräußert hat ($#0$. Anleger).",
        [&](const IterationState& s) {
            return holds(ctrl.anyGiven(s, felder1)) &&
                   (holds(ctrl.allAbsent(s, ertragsverwendungFilter0Liste)) ||
                    holds(vergleicheZahlen(ctrl, Equal,
                                           {ctrl.countEqualString("1", s, vGnachGJAlleListe),
                                            ctrl.countEqualString("2", s, ertragsverwendungAlleListe)})));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_287(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/GJF/Festst_NichtAusgAgE/Regel_287", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference kStUntergehende = relativeRef("KSt_Untergehende", {kCur, 1, 1, 1, 1, 1});
    const FieldReference npbvUntergehende = relativeRef("NPBV_Untergehende", {kCur, 1, 1, 1, 1, 1});
    const FieldReference nppvUntergehende = relativeRef("NPPV_Untergehende", {kCur, 1, 1, 1, 1, 1});
    const FieldReference vGnachGJAlle = relativeRef("VGnachGJ", {kCur, {1, 366}, 1, 1});
    const FieldReference ertragsverwendungAlle = relativeRef("Ertragsverwendung", {kCur, {1, 366}, 1, 1});
    const ReferenceList felder1{kStUntergehende, npbvUntergehende, nppvUntergehende};
    const ReferenceList vGnachGJAlleListe{vGnachGJAlle};
    const ReferenceList ertragsverwendungAlleListe{ertragsverwendungAlle};
    frame.reportWhere(
        "KSt_Untergehende", "10287",
        "Aufgrund einer Veräußerung von Spezial-Investmentanteilen im Geschäftsjahr sind die untergegangenen noch nicht zur Ausschüttung verwendeten ausschüttungsgleichen Erträge anzugeben ($#0$. Anleger).",
        [&](const IterationState& s) {
            return holds(ctrl.anyAbsent(s, felder1)) &&
                   holds(vergleicheZahlen(ctrl, Less,
                                          {ctrl.countEqualString("1", s, vGnachGJAlleListe),
                                           ctrl.countEqualString("2", s, ertragsverwendungAlleListe)}));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_289(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/GJF/Festst_NichtAusgAgE/KSt/Ermittlg/Regel_289", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference kStAGEGJ = relativeRef("KSt_AGEGJ", {kCur, 1, 1, 1, 1, 1});
    const FieldReference kStAgEAlle = relativeRef("KSt_agE", {kCur, {1, 366}, 1, 1, 1});
    const ReferenceList kStAGEGJListe{kStAGEGJ};
    const ReferenceList kStAgEAlleListe{kStAgEAlle};
    frame.reportWhere(
        "KSt_AGEGJ", "10289", "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).", [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, kStAGEGJListe)) && holds(ctrl.anyGiven(s, kStAgEAlleListe)) &&
                   holds(
                       vergleicheZahlen(ctrl, NotEqual, {ctrl.getNumber(s, kStAGEGJ), ctrl.summe(s, kStAgEAlleListe)}));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_289a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/GJF/Festst_NichtAusgAgE/KSt/Ermittlg/Regel_289a", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference kStAGEGJ = relativeRef("KSt_AGEGJ", {kCur, 1, 1, 1, 1, 1});
    const FieldReference kStAgEAlle = relativeRef("KSt_agE", {kCur, {1, 366}, 1, 1, 1});
    const ReferenceList kStAGEGJListe{kStAGEGJ};
    const ReferenceList kStAgEAlleListe{kStAgEAlle};
    frame.reportWhere("KSt_AGEGJ", "10289a", "Das Feld muss angegeben werden ($#0$. Anleger).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allAbsent(s, kStAGEGJListe)) && holds(ctrl.anyGiven(s, kStAgEAlleListe));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_289b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/GJF/Festst_NichtAusgAgE/KSt/Ermittlg/Regel_289b", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference kStAGEGJ = relativeRef("KSt_AGEGJ", {kCur, 1, 1, 1, 1, 1});
    const FieldReference kStAgEAlle = relativeRef("KSt_agE", {kCur, {1, 366}, 1, 1, 1});
    const ReferenceList kStAGEGJListe{kStAGEGJ};
    const ReferenceList kStAgEAlleListe{kStAgEAlle};
    frame.reportWhere("KSt_AGEGJ", "10289b", "Das Feld darf nicht angegeben werden ($#0$. Anleger).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, kStAGEGJListe)) && holds(ctrl.allAbsent(s, kStAgEAlleListe));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_290(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/GJF/Festst_NichtAusgAgE/KSt/Ermittlg/Regel_290", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ermittlgGruppe = absoluteRef("/FB/GJF/Festst_NichtAusgAgE/KSt/Ermittlg", {kCur, 1, 1, 1, 1});
    const FieldReference kStAGEGJ = relativeRef("KSt_AGEGJ", {kCur, 1, 1, 1, 1, 1});
    const FieldReference kStRueckgestellteSt = relativeRef("KSt_RueckgestellteSt", {kCur, 1, 1, 1, 1, 1});
    const ReferenceList ermittlgGruppeListe{ermittlgGruppe};
    const ReferenceList kStAGEGJListe{kStAGEGJ};
    const ReferenceList kStRueckgestellteStListe{kStRueckgestellteSt};
    frame.reportWhere(
        "KSt_RueckgestellteSt", "10290",
        "Der Betrag darf nicht größer sein als die Summe der ausschüttungsgleichen Erträge des Geschäftsjahres in Zeile 58 ($#0$. Anleger).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven2(s, ermittlgGruppeListe)) && holds(ctrl.allGiven(s, kStAGEGJListe)) &&
                   holds(ctrl.allGiven(s, kStRueckgestellteStListe)) &&
                   holds(vergleicheZahlen(ctrl, Greater,
                                          {ctrl.getNumber(s, kStRueckgestellteSt), ctrl.getNumber(s, kStAGEGJ)}));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_682(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/GJF/Festst_NichtAusgAgE/KSt/Ermittlg/Regel_682", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference kStVJ = relativeRef("KSt_VJ", {kCur, 1, 1, 1, 1, 1});
    const FieldReference kStAgEderVJAlle = relativeRef("KSt_agEderVJ", {kCur, {1, 366}, 1, 1, 1});
    const ReferenceList kStVJListe{kStVJ};
    const ReferenceList kStAgEderVJAlleListe{kStAgEderVJAlle};
    frame.reportWhere(
        "KSt_VJ", "10682",
        "Der kumulierte Betrag aller Zeilen 153 der Anlagen ATV darf nicht größer sein als die Summe der noch nicht zur Ausschüttung verwendeten ausschüttungsgleichen Erträge zum Ende des vorangegangenen Geschäftsjahres (Zeile 57) ($#0$. Anleger).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, kStVJListe)) && holds(ctrl.anyGiven(s, kStAgEderVJAlleListe)) &&
                   holds(vergleicheZahlen(ctrl, Greater,
                                          {ctrl.summe(s, kStAgEderVJAlleListe), ctrl.getNumber(s, kStVJ)}));
        });
}

}  // namespace tazu_invstg51feststellung_4
