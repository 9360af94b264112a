// KSt_P8bAbs1KStG and KSt_P8bAbs2KStG: 0.95 of the amounts of their income
// categories where the share gain was determined, else 0.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/anlegerdaten/Regelbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace anlegerdaten;

void R_tazu_invstg51feststellung_4::mvk_Regel_151(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_151", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragskategorie, "3"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "3"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {strIs(ertragskategorie, "3"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {strIs(ertragskategorie, "3"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond4(ctrl, {strIs(ertragskategorie, "3"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond5(ctrl, {strIs(ertragskategorie, "3"), strIs(anlegerart, "1")});
    const FieldReference kstP8bAbs1KStG = relativeRef("KSt_P8bAbs1KStG", {kCur, kCur, 1, 1, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference aktiengewinnAnleger = relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList kstP8bAbs1KStGListe{kstP8bAbs1KStG};
    const ReferenceList betraegeVorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2)};
    const ReferenceList betraegeSumme{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond4),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond5)};
    const IXORationalNumber faktor095("0.95");
    frame.reportWhere(
        "KSt_P8bAbs1KStG", "10151",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            if (!(holds(ctrl.allGiven(s, kstP8bAbs1KStGListe)) &&
                  (textIst(ctrl, s, aktiengewinnErmittelt, "1") || textIst(ctrl, s, aktiengewinnAnleger, "1")) &&
                  holds(ctrl.anyGiven(s, betraegeVorhanden))))
                return false;
            const IXORationalNumber abgeleitet = ctrl.roundCeiling(ctrl.summe(s, betraegeSumme).multiply(faktor095), 2);
            return zahlVergleich(ctrl, s, kstP8bAbs1KStG, NotEqual, abgeleitet);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_151_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_151_1", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragskategorie, "3"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "3"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {strIs(ertragskategorie, "3"), strIs(anlegerart, "1")});
    const FieldReference kstP8bAbs1KStG = relativeRef("KSt_P8bAbs1KStG", {kCur, kCur, 1, 1, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference aktiengewinnAnleger = relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList kstP8bAbs1KStGListe{kstP8bAbs1KStG};
    const ReferenceList betraegeVorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2)};
    const IXORationalNumber null("0");
    frame.reportWhere(
        "KSt_P8bAbs1KStG", "10151_1",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, kstP8bAbs1KStGListe)) && textIst(ctrl, s, aktiengewinnErmittelt, "2") &&
                   textIst(ctrl, s, aktiengewinnAnleger, "2") && holds(ctrl.anyGiven(s, betraegeVorhanden)) &&
                   zahlVergleich(ctrl, s, kstP8bAbs1KStG, NotEqual, null);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_151a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_151a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragskategorie, "3"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "3"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {strIs(ertragskategorie, "3"), strIs(anlegerart, "1")});
    const FieldReference kstP8bAbs1KStG = relativeRef("KSt_P8bAbs1KStG", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstP8bAbs1KStGListe{kstP8bAbs1KStG};
    const ReferenceList betraegeVorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2)};
    frame.reportWhere("KSt_P8bAbs1KStG", "10151a", "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allAbsent(s, kstP8bAbs1KStGListe)) &&
                                 holds(ctrl.anyGiven(s, betraegeVorhanden));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_151b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_151b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragskategorie, "3"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "3"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {strIs(ertragskategorie, "3"), strIs(anlegerart, "1")});
    const FieldReference kstP8bAbs1KStG = relativeRef("KSt_P8bAbs1KStG", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstP8bAbs1KStGListe{kstP8bAbs1KStG};
    const ReferenceList betraegeVorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2)};
    frame.reportWhere(
        "KSt_P8bAbs1KStG", "10151b", "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, kstP8bAbs1KStGListe)) && holds(ctrl.allAbsent(s, betraegeVorhanden));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_153(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_153", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"10", "10a"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"10a"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"10", "10a"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"10"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond4(ctrl, {inList(ertragskategorie, {"10", "10a"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond5(ctrl, {inList(ertragskategorie, {"10a"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond6(ctrl, {inList(ertragskategorie, {"10", "10a"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond7(ctrl, {inList(ertragskategorie, {"10"}), strIs(anlegerart, "1")});
    const FieldReference kstP8bAbs2KStG = relativeRef("KSt_P8bAbs2KStG", {kCur, kCur, 1, 1, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference aktiengewinnAnleger = relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList kstP8bAbs2KStGListe{kstP8bAbs2KStG};
    const ReferenceList betraegeVorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    const ReferenceList betraegeSumme{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond5),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond6),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond7)};
    const IXORationalNumber faktor095("0.95");
    frame.reportWhere(
        "KSt_P8bAbs2KStG", "10153",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            if (!(holds(ctrl.allGiven(s, kstP8bAbs2KStGListe)) &&
                  (textIst(ctrl, s, aktiengewinnErmittelt, "1") || textIst(ctrl, s, aktiengewinnAnleger, "1")) &&
                  holds(ctrl.anyGiven(s, betraegeVorhanden))))
                return false;
            const IXORationalNumber abgeleitet = ctrl.roundCeiling(ctrl.summe(s, betraegeSumme).multiply(faktor095), 2);
            return zahlVergleich(ctrl, s, kstP8bAbs2KStG, NotEqual, abgeleitet);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_153_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_153_1", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"10", "10a"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"10a"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"10", "10a"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"10"}), strIs(anlegerart, "1")});
    const FieldReference kstP8bAbs2KStG = relativeRef("KSt_P8bAbs2KStG", {kCur, kCur, 1, 1, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference aktiengewinnAnleger = relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList kstP8bAbs2KStGListe{kstP8bAbs2KStG};
    const ReferenceList betraegeVorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    const IXORationalNumber null("0");
    frame.reportWhere(
        "KSt_P8bAbs2KStG", "10153_1",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, kstP8bAbs2KStGListe)) && textIst(ctrl, s, aktiengewinnErmittelt, "2") &&
                   textIst(ctrl, s, aktiengewinnAnleger, "2") && holds(ctrl.anyGiven(s, betraegeVorhanden)) &&
                   zahlVergleich(ctrl, s, kstP8bAbs2KStG, NotEqual, null);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_153a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_153a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"10", "10a"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"10a"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"10", "10a"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"10"}), strIs(anlegerart, "1")});
    const FieldReference kstP8bAbs2KStG = relativeRef("KSt_P8bAbs2KStG", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstP8bAbs2KStGListe{kstP8bAbs2KStG};
    const ReferenceList betraegeVorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    frame.reportWhere("KSt_P8bAbs2KStG", "10153a", "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allAbsent(s, kstP8bAbs2KStGListe)) &&
                                 holds(ctrl.anyGiven(s, betraegeVorhanden));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_153b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_153b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"10", "10a"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"10a"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"10", "10a"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"10"}), strIs(anlegerart, "1")});
    const FieldReference kstP8bAbs2KStG = relativeRef("KSt_P8bAbs2KStG", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstP8bAbs2KStGListe{kstP8bAbs2KStG};
    const ReferenceList betraegeVorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    frame.reportWhere(
        "KSt_P8bAbs2KStG", "10153b", "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, kstP8bAbs2KStGListe)) && holds(ctrl.allAbsent(s, betraegeVorhanden));
        });
}

}  // namespace tazu_invstg51feststellung_4
