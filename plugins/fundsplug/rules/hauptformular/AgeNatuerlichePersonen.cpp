// Undistributed distribution-equivalent income on Anlage FB: the amounts
// of natural persons, business and private assets.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/hauptformular/Vergleiche.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;

void R_tazu_invstg51feststellung_4::mvk_Regel_281(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/GJF/Festst_NichtAusgAgE/NatPBV/Regel_281", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference npbvBestandAgE = relativeRef("NPBV_BestandAgE", {kCur, 1, 1, 1, 1});
    const FieldReference npbvtheb = relativeRef("NPBV_TH_EB", {kCur, 1, 1, 1, 1, 1});
    const ReferenceList npbvBestandAgEListe{npbvBestandAgE};
    const ReferenceList npbvthebListe{npbvtheb};
    frame.reportWhere("NPBV_BestandAgE", "10281", "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, npbvBestandAgEListe)) &&
                                 holds(ctrl.allGiven(s, npbvthebListe)) &&
                                 holds(vergleicheZahlen(
                                     ctrl, NotEqual, {ctrl.getNumber(s, npbvBestandAgE), ctrl.getNumber(s, npbvtheb)}));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_282(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/GJF/Festst_NichtAusgAgE/NatPPV/Regel_282", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference nppvBestandAgE = relativeRef("NPPV_BestandAgE", {kCur, 1, 1, 1, 1});
    const FieldReference nppvtheb = relativeRef("NPPV_TH_EB", {kCur, 1, 1, 1, 1, 1});
    const ReferenceList nppvBestandAgEListe{nppvBestandAgE};
    const ReferenceList nppvthebListe{nppvtheb};
    frame.reportWhere("NPPV_BestandAgE", "10282", "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, nppvBestandAgEListe)) &&
                                 holds(ctrl.allGiven(s, nppvthebListe)) &&
                                 holds(vergleicheZahlen(
                                     ctrl, NotEqual, {ctrl.getNumber(s, nppvBestandAgE), ctrl.getNumber(s, nppvtheb)}));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_284(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/GJF/Festst_NichtAusgAgE/NatPBV/Ermittlung/Regel_284", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference npbvtheb = relativeRef("NPBV_TH_EB", {kCur, 1, 1, 1, 1, 1});
    const FieldReference npbvvj = relativeRef("NPBV_VJ", {kCur, 1, 1, 1, 1, 1});
    const FieldReference npbvagegj = relativeRef("NPBV_AGEGJ", {kCur, 1, 1, 1, 1, 1});
    const FieldReference npbvRueckgestellteSt = relativeRef("NPBV_RueckgestellteSt", {kCur, 1, 1, 1, 1, 1});
    const FieldReference npbvZuschlagSt = relativeRef("NPBV_ZuschlagSt", {kCur, 1, 1, 1, 1, 1});
    const FieldReference npbvAusg = relativeRef("NPBV_Ausg", {kCur, 1, 1, 1, 1, 1});
    const FieldReference npbvUntergehende = relativeRef("NPBV_Untergehende", {kCur, 1, 1, 1, 1, 1});
    const ReferenceList npbvthebListe{npbvtheb};
    const ReferenceList npbvvjListe{npbvvj};
    frame.reportWhere(
        "NPBV_TH_EB", "10284", "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).", [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, npbvthebListe)) && holds(ctrl.allGiven(s, npbvvjListe)) &&
                   holds(vergleicheZahlen(
                       ctrl, NotEqual,
                       {ctrl.getNumber(s, npbvtheb), ctrl.getNumber(s, npbvvj)
                                                         .add(ctrl.getNumber(s, npbvagegj))
                                                         .subtract(ctrl.getNumber(s, npbvRueckgestellteSt))
                                                         .subtract(ctrl.getNumber(s, npbvZuschlagSt))
                                                         .subtract(ctrl.getNumber(s, npbvAusg))
                                                         .subtract(ctrl.getNumber(s, npbvUntergehende))}));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_285(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/GJF/Festst_NichtAusgAgE/NatPPV/Ermittlung/Regel_285", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference nppvtheb = relativeRef("NPPV_TH_EB", {kCur, 1, 1, 1, 1, 1});
    const FieldReference nppvvj = relativeRef("NPPV_VJ", {kCur, 1, 1, 1, 1, 1});
    const FieldReference nppvagegj = relativeRef("NPPV_AGEGJ", {kCur, 1, 1, 1, 1, 1});
    const FieldReference nppvRueckgestellteSt = relativeRef("NPPV_RueckgestellteSt", {kCur, 1, 1, 1, 1, 1});
    const FieldReference nppvZuschlagSt = relativeRef("NPPV_ZuschlagSt", {kCur, 1, 1, 1, 1, 1});
    const FieldReference nppvAusg = relativeRef("NPPV_Ausg", {kCur, 1, 1, 1, 1, 1});
    const FieldReference nppvUntergehende = relativeRef("NPPV_Untergehende", {kCur, 1, 1, 1, 1, 1});
    const ReferenceList nppvthebListe{nppvtheb};
    const ReferenceList nppvvjListe{nppvvj};
    frame.reportWhere(
        "NPPV_TH_EB", "10285", "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).", [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, nppvthebListe)) && holds(ctrl.allGiven(s, nppvvjListe)) &&
                   holds(vergleicheZahlen(
                       ctrl, NotEqual,
                       {ctrl.getNumber(s, nppvtheb), ctrl.getNumber(s, nppvvj)
                                                         .add(ctrl.getNumber(s, nppvagegj))
                                                         .subtract(ctrl.getNumber(s, nppvRueckgestellteSt))
                                                         .subtract(ctrl.getNumber(s, nppvZuschlagSt))
                                                         .subtract(ctrl.getNumber(s, nppvAusg))
                                                         .subtract(ctrl.getNumber(s, nppvUntergehende))}));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_292(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/GJF/Festst_NichtAusgAgE/NatPBV/Ermittlung/Regel_292", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ermittlungGruppe =
        absoluteRef("/FB/GJF/Festst_NichtAusgAgE/NatPBV/Ermittlung", {kCur, 1, 1, 1, 1});
    const FieldReference npbvagegj = relativeRef("NPBV_AGEGJ", {kCur, 1, 1, 1, 1, 1});
    const FieldReference npbvRueckgestellteSt = relativeRef("NPBV_RueckgestellteSt", {kCur, 1, 1, 1, 1, 1});
    const ReferenceList ermittlungGruppeListe{ermittlungGruppe};
    const ReferenceList npbvagegjListe{npbvagegj};
    const ReferenceList npbvRueckgestellteStListe{npbvRueckgestellteSt};
    frame.reportWhere(
        "NPBV_RueckgestellteSt", "10292",
        "Der Betrag darf nicht größer sein als die Summe der ausschüttungsgleichen Erträge des Geschäftsjahres in Zeile 66 ($#0$. Anleger).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven2(s, ermittlungGruppeListe)) && holds(ctrl.allGiven(s, npbvagegjListe)) &&
                   holds(ctrl.allGiven(s, npbvRueckgestellteStListe)) &&
                   holds(vergleicheZahlen(ctrl, Greater,
                                          {ctrl.getNumber(s, npbvRueckgestellteSt), ctrl.getNumber(s, npbvagegj)}));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_293(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/GJF/Festst_NichtAusgAgE/NatPPV/Ermittlung/Regel_293", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ermittlungGruppe =
        absoluteRef("/FB/GJF/Festst_NichtAusgAgE/NatPPV/Ermittlung", {kCur, 1, 1, 1, 1});
    const FieldReference nppvagegj = relativeRef("NPPV_AGEGJ", {kCur, 1, 1, 1, 1, 1});
    const FieldReference nppvRueckgestellteSt = relativeRef("NPPV_RueckgestellteSt", {kCur, 1, 1, 1, 1, 1});
    const ReferenceList ermittlungGruppeListe{ermittlungGruppe};
    const ReferenceList nppvagegjListe{nppvagegj};
    const ReferenceList nppvRueckgestellteStListe{nppvRueckgestellteSt};
    frame.reportWhere(
        "NPPV_RueckgestellteSt", "10293",
        "Der Betrag darf nicht größer sein als die Summe der ausschüttungsgleichen Erträge des Geschäftsjahres in Zeile 74 ($#0$. Anleger).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven2(s, ermittlungGruppeListe)) && holds(ctrl.allGiven(s, nppvagegjListe)) &&
                   holds(ctrl.allGiven(s, nppvRueckgestellteStListe)) &&
                   holds(vergleicheZahlen(ctrl, Greater,
                                          {ctrl.getNumber(s, nppvRueckgestellteSt), ctrl.getNumber(s, nppvagegj)}));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_294(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/GJF/Festst_NichtAusgAgE/NatPBV/Ermittlung/Regel_294", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference npbvagegj = relativeRef("NPBV_AGEGJ", {kCur, 1, 1, 1, 1, 1});
    const FieldReference eStLfdBVAgEAlle = relativeRef("EStLfdBV_agE", {kCur, {1, 366}, 1, 1, 1});
    const ReferenceList npbvagegjListe{npbvagegj};
    const ReferenceList eStLfdBVAgEAlleListe{eStLfdBVAgEAlle};
    frame.reportWhere(
        "NPBV_AGEGJ", "10294", "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).", [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, npbvagegjListe)) && holds(ctrl.anyGiven(s, eStLfdBVAgEAlleListe)) &&
                   holds(vergleicheZahlen(ctrl, NotEqual,
                                          {ctrl.getNumber(s, npbvagegj), ctrl.summe(s, eStLfdBVAgEAlleListe)}));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_294a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/GJF/Festst_NichtAusgAgE/NatPBV/Ermittlung/Regel_294a", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference npbvagegj = relativeRef("NPBV_AGEGJ", {kCur, 1, 1, 1, 1, 1});
    const FieldReference eStLfdBVAgEAlle = relativeRef("EStLfdBV_agE", {kCur, {1, 366}, 1, 1, 1});
    const ReferenceList npbvagegjListe{npbvagegj};
    const ReferenceList eStLfdBVAgEAlleListe{eStLfdBVAgEAlle};
    frame.reportWhere(
        "NPBV_AGEGJ", "10294a", "Das Feld muss angegeben werden ($#0$. Anleger).", [&](const IterationState& s) {
            return holds(ctrl.allAbsent(s, npbvagegjListe)) && holds(ctrl.anyGiven(s, eStLfdBVAgEAlleListe));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_294b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/GJF/Festst_NichtAusgAgE/NatPBV/Ermittlung/Regel_294b", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference npbvagegj = relativeRef("NPBV_AGEGJ", {kCur, 1, 1, 1, 1, 1});
    const FieldReference eStLfdBVAgEAlle = relativeRef("EStLfdBV_agE", {kCur, {1, 366}, 1, 1, 1});
    const ReferenceList npbvagegjListe{npbvagegj};
    const ReferenceList eStLfdBVAgEAlleListe{eStLfdBVAgEAlle};
    frame.reportWhere(
        "NPBV_AGEGJ", "10294b", "Das Feld darf nicht angegeben werden ($#0$. Anleger).", [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, npbvagegjListe)) && holds(ctrl.allAbsent(s, eStLfdBVAgEAlleListe));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_295(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/GJF/Festst_NichtAusgAgE/NatPPV/Ermittlung/Regel_295", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference nppvagegj = relativeRef("NPPV_AGEGJ", {kCur, 1, 1, 1, 1, 1});
    const FieldReference eStLfdPVAgEAlle = relativeRef("EStLfdPV_agE", {kCur, {1, 366}, 1, 1, 1});
    const ReferenceList nppvagegjListe{nppvagegj};
    const ReferenceList eStLfdPVAgEAlleListe{eStLfdPVAgEAlle};
    frame.reportWhere(
        "NPPV_AGEGJ", "10295", "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).", [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, nppvagegjListe)) && holds(ctrl.anyGiven(s, eStLfdPVAgEAlleListe)) &&
                   holds(vergleicheZahlen(ctrl, NotEqual,
                                          {ctrl.getNumber(s, nppvagegj), ctrl.summe(s, eStLfdPVAgEAlleListe)}));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_295a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/GJF/Festst_NichtAusgAgE/NatPPV/Ermittlung/Regel_295a", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference nppvagegj = relativeRef("NPPV_AGEGJ", {kCur, 1, 1, 1, 1, 1});
    const FieldReference eStLfdPVAgEAlle = relativeRef("EStLfdPV_agE", {kCur, {1, 366}, 1, 1, 1});
    const ReferenceList nppvagegjListe{nppvagegj};
    const ReferenceList eStLfdPVAgEAlleListe{eStLfdPVAgEAlle};
    frame.reportWhere(
        "NPPV_AGEGJ", "10295a", "Das Feld muss angegeben werden ($#0$. Anleger).", [&](const IterationState& s) {
            return holds(ctrl.allAbsent(s, nppvagegjListe)) && holds(ctrl.anyGiven(s, eStLfdPVAgEAlleListe));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_295b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/GJF/Festst_NichtAusgAgE/NatPPV/Ermittlung/Regel_295b", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference nppvagegj = relativeRef("NPPV_AGEGJ", {kCur, 1, 1, 1, 1, 1});
    const FieldReference eStLfdPVAgEAlle = relativeRef("EStLfdPV_agE", {kCur, {1, 366}, 1, 1, 1});
    const ReferenceList nppvagegjListe{nppvagegj};
    const ReferenceList eStLfdPVAgEAlleListe{eStLfdPVAgEAlle};
    frame.reportWhere(
        "NPPV_AGEGJ", "10295b", "Das Feld darf nicht angegeben werden ($#0$. Anleger).", [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, nppvagegjListe)) && holds(ctrl.allAbsent(s, eStLfdPVAgEAlleListe));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_683(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/GJF/Festst_NichtAusgAgE/NatPBV/Ermittlung/Regel_683", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference npbvvj = relativeRef("NPBV_VJ", {kCur, 1, 1, 1, 1, 1});
    const FieldReference eStLfdBVAgEderVJAlle = relativeRef("EStLfdBV_agEderVJ", {kCur, {1, 366}, 1, 1, 1});
    const ReferenceList npbvvjListe{npbvvj};
    const ReferenceList eStLfdBVAgEderVJAlleListe{eStLfdBVAgEderVJAlle};
    frame.reportWhere(
        "NPBV_VJ", "10683",
        "Der kumulierte Betrag aller Zeilen 176 der Anlagen ATV darf nicht größer sein als die Summe der noch nicht zur Ausschüttung verwendeten ausschüttungsgleichen Erträge zum Ende des vorangegangenen Geschäftsjahres (Zeile 65) ($#0$. Anleger).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, npbvvjListe)) && holds(ctrl.anyGiven(s, eStLfdBVAgEderVJAlleListe)) &&
                   holds(vergleicheZahlen(ctrl, Greater,
                                          {ctrl.summe(s, eStLfdBVAgEderVJAlleListe), ctrl.getNumber(s, npbvvj)}));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_684(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/GJF/Festst_NichtAusgAgE/NatPPV/Ermittlung/Regel_684", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference nppvvj = relativeRef("NPPV_VJ", {kCur, 1, 1, 1, 1, 1});
    const FieldReference eStLfdPVAgEderVJAlle = relativeRef("EStLfdPV_agEderVJ", {kCur, {1, 366}, 1, 1, 1});
    const ReferenceList nppvvjListe{nppvvj};
    const ReferenceList eStLfdPVAgEderVJAlleListe{eStLfdPVAgEderVJAlle};
    frame.reportWhere(
        "NPPV_VJ", "10684",
        "Der kumulierte Betrag aller Zeilen 196 der Anlagen ATV darf nicht größer sein als die Summe der noch nicht zur Ausschüttung verwendeten ausschüttungsgleichen Erträge zum Ende des vorangegangenen Geschäftsjahres (Zeile 73) ($#0$. Anleger).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, nppvvjListe)) && holds(ctrl.anyGiven(s, eStLfdPVAgEderVJAlleListe)) &&
                   holds(vergleicheZahlen(ctrl, Greater,
                                          {ctrl.summe(s, eStLfdPVAgEderVJAlleListe), ctrl.getNumber(s, nppvvj)}));
        });
}

}  // namespace tazu_invstg51feststellung_4
