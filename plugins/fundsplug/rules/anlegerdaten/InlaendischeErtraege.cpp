// The domestic participation and real-estate income fields, each derived from
// one supplementary amount of the rows of category 5 or 6.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/anlegerdaten/Regelbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace anlegerdaten;

void R_tazu_invstg51feststellung_4::mvk_Regel_154(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_154", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragskategorie, "5"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "5"), strIs(anlegerart, "1")});
    const FieldReference kstInlBetEinMitAnspruch = relativeRef("KSt_InlBetEinMitAnspruch", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstInlBetEinMitAnspruchListe{kstInlBetEinMitAnspruch};
    const ReferenceList inlBetEinImmoErtMitAnspruch0{
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    const ReferenceList inlBetEinImmoErtMitAnspruch1{
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    const IXORationalNumber faktor06("0.6");
    frame.reportWhere(
        "KSt_InlBetEinMitAnspruch", "10154",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            if (!(holds(ctrl.allGiven(s, kstInlBetEinMitAnspruchListe)) &&
                  holds(ctrl.anyGiven(s, inlBetEinImmoErtMitAnspruch0))))
                return false;
            const IXORationalNumber abgeleitet =
                ctrl.roundCeiling(ctrl.summe(s, inlBetEinImmoErtMitAnspruch1).multiply(faktor06), 2);
            return zahlVergleich(ctrl, s, kstInlBetEinMitAnspruch, NotEqual, abgeleitet);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_154a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_154a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragskategorie, "5"), strIs(anlegerart, "1")});
    const FieldReference kstInlBetEinMitAnspruch = relativeRef("KSt_InlBetEinMitAnspruch", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstInlBetEinMitAnspruchListe{kstInlBetEinMitAnspruch};
    const ReferenceList inlBetEinImmoErtMitAnspruch0{
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    frame.reportWhere("KSt_InlBetEinMitAnspruch", "10154a",
                      "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allAbsent(s, kstInlBetEinMitAnspruchListe)) &&
                                 holds(ctrl.anyGiven(s, inlBetEinImmoErtMitAnspruch0));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_154b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_154b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragskategorie, "5"), strIs(anlegerart, "1")});
    const FieldReference kstInlBetEinMitAnspruch = relativeRef("KSt_InlBetEinMitAnspruch", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstInlBetEinMitAnspruchListe{kstInlBetEinMitAnspruch};
    const ReferenceList inlBetEinImmoErtMitAnspruch0{
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    frame.reportWhere("KSt_InlBetEinMitAnspruch", "10154b",
                      "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, kstInlBetEinMitAnspruchListe)) &&
                                 holds(ctrl.allAbsent(s, inlBetEinImmoErtMitAnspruch0));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_155(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_155", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragskategorie, "5"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "5"), strIs(anlegerart, "1")});
    const FieldReference kstInlBetEinOhneAnspruch = relativeRef("KSt_InlBetEinOhneAnspruch", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstInlBetEinOhneAnspruchListe{kstInlBetEinOhneAnspruch};
    const ReferenceList inlBetEinImmoErtOhneAnspruch0{
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    const ReferenceList inlBetEinImmoErtOhneAnspruch1{
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    frame.reportWhere(
        "KSt_InlBetEinOhneAnspruch", "10155",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            if (!(holds(ctrl.allGiven(s, kstInlBetEinOhneAnspruchListe)) &&
                  holds(ctrl.anyGiven(s, inlBetEinImmoErtOhneAnspruch0))))
                return false;
            const IXORationalNumber abgeleitet = ctrl.summe(s, inlBetEinImmoErtOhneAnspruch1);
            return zahlVergleich(ctrl, s, kstInlBetEinOhneAnspruch, NotEqual, abgeleitet);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_155a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_155a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragskategorie, "5"), strIs(anlegerart, "1")});
    const FieldReference kstInlBetEinOhneAnspruch = relativeRef("KSt_InlBetEinOhneAnspruch", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstInlBetEinOhneAnspruchListe{kstInlBetEinOhneAnspruch};
    const ReferenceList inlBetEinImmoErtOhneAnspruch0{
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    frame.reportWhere("KSt_InlBetEinOhneAnspruch", "10155a",
                      "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allAbsent(s, kstInlBetEinOhneAnspruchListe)) &&
                                 holds(ctrl.anyGiven(s, inlBetEinImmoErtOhneAnspruch0));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_155b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_155b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragskategorie, "5"), strIs(anlegerart, "1")});
    const FieldReference kstInlBetEinOhneAnspruch = relativeRef("KSt_InlBetEinOhneAnspruch", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstInlBetEinOhneAnspruchListe{kstInlBetEinOhneAnspruch};
    const ReferenceList inlBetEinImmoErtOhneAnspruch0{
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    frame.reportWhere("KSt_InlBetEinOhneAnspruch", "10155b",
                      "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, kstInlBetEinOhneAnspruchListe)) &&
                                 holds(ctrl.allAbsent(s, inlBetEinImmoErtOhneAnspruch0));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_156(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_156", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragskategorie, "6"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "6"), strIs(anlegerart, "1")});
    const FieldReference kstInlImmoErtMitAnspruch = relativeRef("KSt_InlImmoErtMitAnspruch", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstInlImmoErtMitAnspruchListe{kstInlImmoErtMitAnspruch};
    const ReferenceList inlBetEinImmoErtMitAnspruch0{
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    const ReferenceList inlBetEinImmoErtMitAnspruch1{
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    const IXORationalNumber faktor02("0.2");
    frame.reportWhere(
        "KSt_InlImmoErtMitAnspruch", "10156",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            if (!(holds(ctrl.allGiven(s, kstInlImmoErtMitAnspruchListe)) &&
                  holds(ctrl.anyGiven(s, inlBetEinImmoErtMitAnspruch0))))
                return false;
            const IXORationalNumber abgeleitet =
                ctrl.roundCeiling(ctrl.summe(s, inlBetEinImmoErtMitAnspruch1).multiply(faktor02), 2);
            return zahlVergleich(ctrl, s, kstInlImmoErtMitAnspruch, NotEqual, abgeleitet);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_156a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_156a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragskategorie, "6"), strIs(anlegerart, "1")});
    const FieldReference kstInlImmoErtMitAnspruch = relativeRef("KSt_InlImmoErtMitAnspruch", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstInlImmoErtMitAnspruchListe{kstInlImmoErtMitAnspruch};
    const ReferenceList inlBetEinImmoErtMitAnspruch0{
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    frame.reportWhere("KSt_InlImmoErtMitAnspruch", "10156a",
                      "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allAbsent(s, kstInlImmoErtMitAnspruchListe)) &&
                                 holds(ctrl.anyGiven(s, inlBetEinImmoErtMitAnspruch0));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_156b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_156b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragskategorie, "6"), strIs(anlegerart, "1")});
    const FieldReference kstInlImmoErtMitAnspruch = relativeRef("KSt_InlImmoErtMitAnspruch", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstInlImmoErtMitAnspruchListe{kstInlImmoErtMitAnspruch};
    const ReferenceList inlBetEinImmoErtMitAnspruch0{
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    frame.reportWhere("KSt_InlImmoErtMitAnspruch", "10156b",
                      "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, kstInlImmoErtMitAnspruchListe)) &&
                                 holds(ctrl.allAbsent(s, inlBetEinImmoErtMitAnspruch0));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_157(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_157", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragskategorie, "6"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "6"), strIs(anlegerart, "1")});
    const FieldReference kstInlImmoErtOhneAnspruch = relativeRef("KSt_InlImmoErtOhneAnspruch", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstInlImmoErtOhneAnspruchListe{kstInlImmoErtOhneAnspruch};
    const ReferenceList inlBetEinImmoErtOhneAnspruch0{
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    const ReferenceList inlBetEinImmoErtOhneAnspruch1{
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    frame.reportWhere(
        "KSt_InlImmoErtOhneAnspruch", "10157",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            if (!(holds(ctrl.allGiven(s, kstInlImmoErtOhneAnspruchListe)) &&
                  holds(ctrl.anyGiven(s, inlBetEinImmoErtOhneAnspruch0))))
                return false;
            const IXORationalNumber abgeleitet = ctrl.summe(s, inlBetEinImmoErtOhneAnspruch1);
            return zahlVergleich(ctrl, s, kstInlImmoErtOhneAnspruch, NotEqual, abgeleitet);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_157a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_157a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragskategorie, "6"), strIs(anlegerart, "1")});
    const FieldReference kstInlImmoErtOhneAnspruch = relativeRef("KSt_InlImmoErtOhneAnspruch", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstInlImmoErtOhneAnspruchListe{kstInlImmoErtOhneAnspruch};
    const ReferenceList inlBetEinImmoErtOhneAnspruch0{
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    frame.reportWhere("KSt_InlImmoErtOhneAnspruch", "10157a",
                      "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allAbsent(s, kstInlImmoErtOhneAnspruchListe)) &&
                                 holds(ctrl.anyGiven(s, inlBetEinImmoErtOhneAnspruch0));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_157b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_157b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragskategorie, "6"), strIs(anlegerart, "1")});
    const FieldReference kstInlImmoErtOhneAnspruch = relativeRef("KSt_InlImmoErtOhneAnspruch", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstInlImmoErtOhneAnspruchListe{kstInlImmoErtOhneAnspruch};
    const ReferenceList inlBetEinImmoErtOhneAnspruch0{
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    frame.reportWhere("KSt_InlImmoErtOhneAnspruch", "10157b",
                      "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, kstInlImmoErtOhneAnspruchListe)) &&
                                 holds(ctrl.allAbsent(s, inlBetEinImmoErtOhneAnspruch0));
                      });
}

}  // namespace tazu_invstg51feststellung_4
