// KSt_Absetzungsbetraege derived from the distributed deduction amounts of
// the income rows of investor kind 1 in the categories 1, 6, 7 and 15.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/anlegerdaten/Regelbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace anlegerdaten;

void R_tazu_invstg51feststellung_4::mvk_Regel_811(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_811", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"1", "6", "7", "15"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"1", "6", "7", "15"}), strIs(anlegerart, "1")});
    const FieldReference kstAbsetzungsbetraege = relativeRef("KSt_Absetzungsbetraege", {kCur, kCur, 1, 1, 1});
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference ermittlungAbsetzungsbetraege = relativeRef("ErmittlungAbsetzungsbetraege", {1, 1, 1});
    const ReferenceList kstAbsetzungsbetraegeListe{kstAbsetzungsbetraege};
    const ReferenceList ausgeschAbsetzungsbetraege0{
        relativeRef("AusgeschAbsetzungsbetraege", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    const ReferenceList ausgeschAbsetzungsbetraege1{
        relativeRef("AusgeschAbsetzungsbetraege", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    frame.reportWhere(
        "KSt_Absetzungsbetraege", "10811",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            if (!(holds(ctrl.allGiven(s, kstAbsetzungsbetraegeListe)) &&
                  holds(isInList(ctrl, s, ertragsverwendung, "1", "3", "5")) &&
                  holds(isInList(ctrl, s, ermittlungAbsetzungsbetraege, "1", "2", "4")) &&
                  holds(ctrl.anyGiven(s, ausgeschAbsetzungsbetraege0))))
                return false;
            const IXORationalNumber abgeleitet = ctrl.summe(s, ausgeschAbsetzungsbetraege1);
            return zahlVergleich(ctrl, s, kstAbsetzungsbetraege, NotEqual, abgeleitet);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_811a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_811a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"1", "6", "7", "15"}), strIs(anlegerart, "1")});
    const FieldReference kstAbsetzungsbetraege = relativeRef("KSt_Absetzungsbetraege", {kCur, kCur, 1, 1, 1});
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference ermittlungAbsetzungsbetraege = relativeRef("ErmittlungAbsetzungsbetraege", {1, 1, 1});
    const ReferenceList kstAbsetzungsbetraegeListe{kstAbsetzungsbetraege};
    const ReferenceList ausgeschAbsetzungsbetraege0{
        relativeRef("AusgeschAbsetzungsbetraege", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    frame.reportWhere("KSt_Absetzungsbetraege", "10811a",
                      "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allAbsent(s, kstAbsetzungsbetraegeListe)) &&
                                 holds(isInList(ctrl, s, ertragsverwendung, "1", "3", "5")) &&
                                 holds(isInList(ctrl, s, ermittlungAbsetzungsbetraege, "1", "2", "4")) &&
                                 holds(ctrl.anyGiven(s, ausgeschAbsetzungsbetraege0));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_811b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_811b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"1", "6", "7", "15"}), strIs(anlegerart, "1")});
    const FieldReference kstAbsetzungsbetraege = relativeRef("KSt_Absetzungsbetraege", {kCur, kCur, 1, 1, 1});
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference ermittlungAbsetzungsbetraege = relativeRef("ErmittlungAbsetzungsbetraege", {1, 1, 1});
    const ReferenceList kstAbsetzungsbetraegeListe{kstAbsetzungsbetraege};
    const ReferenceList ertragsverwendungListe{ertragsverwendung};
    const ReferenceList ermittlungAbsetzungsbetraegeListe{ermittlungAbsetzungsbetraege};
    const ReferenceList ausgeschAbsetzungsbetraege0{
        relativeRef("AusgeschAbsetzungsbetraege", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    frame.reportWhere("KSt_Absetzungsbetraege", "10811b",
                      "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, kstAbsetzungsbetraegeListe)) &&
                                 (holds(ctrl.allAbsent(s, ertragsverwendungListe)) ||
                                  holds(isNotInList(ctrl, s, ertragsverwendung, "1", "3", "5")) ||
                                  holds(ctrl.allAbsent(s, ermittlungAbsetzungsbetraegeListe)) ||
                                  holds(isNotInList(ctrl, s, ermittlungAbsetzungsbetraege, "1", "2", "4")) ||
                                  holds(ctrl.allAbsent(s, ausgeschAbsetzungsbetraege0)));
                      });
}

}  // namespace tazu_invstg51feststellung_4
