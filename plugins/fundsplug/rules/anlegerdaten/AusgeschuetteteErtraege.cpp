// KSt_ausgeschuetteteE and KSt_agE as plain sums of the income rows of
// investor kind 1.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/anlegerdaten/Regelbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace anlegerdaten;

void R_tazu_invstg51feststellung_4::mvk_Regel_141(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_141", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {strIs(anlegerart, "1")});
    const FieldReference kstausgeschuetteteE = relativeRef("KSt_ausgeschuetteteE", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstausgeschuetteteEListe{kstausgeschuetteteE};
    const ReferenceList ausgeschuettetErtrag0{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    const ReferenceList ausgeschuettetErtrag1{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    frame.reportWhere(
        "KSt_ausgeschuetteteE", "10141",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            if (!(holds(ctrl.allGiven(s, kstausgeschuetteteEListe)) && holds(ctrl.anyGiven(s, ausgeschuettetErtrag0))))
                return false;
            const IXORationalNumber abgeleitet = ctrl.summe(s, ausgeschuettetErtrag1);
            return zahlVergleich(ctrl, s, kstausgeschuetteteE, NotEqual, abgeleitet);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_141a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_141a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "1")});
    const FieldReference kstausgeschuetteteE = relativeRef("KSt_ausgeschuetteteE", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstausgeschuetteteEListe{kstausgeschuetteteE};
    const ReferenceList ausgeschuettetErtrag0{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    frame.reportWhere(
        "KSt_ausgeschuetteteE", "10141a", "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allAbsent(s, kstausgeschuetteteEListe)) && holds(ctrl.anyGiven(s, ausgeschuettetErtrag0));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_141b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_141b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "1")});
    const FieldReference kstausgeschuetteteE = relativeRef("KSt_ausgeschuetteteE", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstausgeschuetteteEListe{kstausgeschuetteteE};
    const ReferenceList ausgeschuettetErtrag0{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    frame.reportWhere(
        "KSt_ausgeschuetteteE", "10141b", "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, kstausgeschuetteteEListe)) && holds(ctrl.allAbsent(s, ausgeschuettetErtrag0));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_150(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_150", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond4(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond5(ctrl, {strIs(anlegerart, "1")});
    const FieldReference kstagE = relativeRef("KSt_agE", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstagEListe{kstagE};
    const ReferenceList betraegeVorhanden{
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond0),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2)};
    const ReferenceList betraegeSumme{
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond4),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond5)};
    frame.reportWhere(
        "KSt_agE", "10150",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            if (!(holds(ctrl.allGiven(s, kstagEListe)) && holds(ctrl.anyGiven(s, betraegeVorhanden)))) return false;
            const IXORationalNumber abgeleitet = ctrl.summe(s, betraegeSumme);
            return zahlVergleich(ctrl, s, kstagE, NotEqual, abgeleitet);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_150a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_150a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {strIs(anlegerart, "1")});
    const FieldReference kstagE = relativeRef("KSt_agE", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstagEListe{kstagE};
    const ReferenceList betraegeVorhanden{
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond0),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2)};
    frame.reportWhere("KSt_agE", "10150a", "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allAbsent(s, kstagEListe)) && holds(ctrl.anyGiven(s, betraegeVorhanden));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_150b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_150b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {strIs(anlegerart, "1")});
    const FieldReference kstagE = relativeRef("KSt_agE", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstagEListe{kstagE};
    const ReferenceList betraegeVorhanden{
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond0),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2)};
    frame.reportWhere("KSt_agE", "10150b", "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, kstagEListe)) && holds(ctrl.allAbsent(s, betraegeVorhanden));
                      });
}

}  // namespace tazu_invstg51feststellung_4
