// The treaty-exempt income fields, derived from the rows of category 15 by
// subcategory.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/anlegerdaten/Regelbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace anlegerdaten;

void R_tazu_invstg51feststellung_4::mvk_Regel_158(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_158", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond4(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond5(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "1")});
    const FieldReference kstDBAsteuerfrei = relativeRef("KSt_DBAsteuerfrei", {kCur, kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference abkommensgewinnAnleger =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList kstDBAsteuerfreiListe{kstDBAsteuerfrei};
    const ReferenceList betraegeVorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2)};
    const ReferenceList betraegeSumme{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond4),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond5)};
    frame.reportWhere(
        "KSt_DBAsteuerfrei", "10158",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            if (!(holds(ctrl.allGiven(s, kstDBAsteuerfreiListe)) &&
                  (textIst(ctrl, s, abkommensgewinnErmittelt, "1") || textIst(ctrl, s, abkommensgewinnAnleger, "1")) &&
                  holds(ctrl.anyGiven(s, betraegeVorhanden))))
                return false;
            const IXORationalNumber abgeleitet = ctrl.summe(s, betraegeSumme);
            return zahlVergleich(ctrl, s, kstDBAsteuerfrei, NotEqual, abgeleitet);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_158_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_158_1", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "1")});
    const FieldReference kstDBAsteuerfrei = relativeRef("KSt_DBAsteuerfrei", {kCur, kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference abkommensgewinnAnleger =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList kstDBAsteuerfreiListe{kstDBAsteuerfrei};
    const ReferenceList betraegeVorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2)};
    const IXORationalNumber null("0");
    frame.reportWhere(
        "KSt_DBAsteuerfrei", "10158_1",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, kstDBAsteuerfreiListe)) && textIst(ctrl, s, abkommensgewinnErmittelt, "2") &&
                   textIst(ctrl, s, abkommensgewinnAnleger, "2") && holds(ctrl.anyGiven(s, betraegeVorhanden)) &&
                   zahlVergleich(ctrl, s, kstDBAsteuerfrei, NotEqual, null);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_158a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_158a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "1")});
    const FieldReference kstDBAsteuerfrei = relativeRef("KSt_DBAsteuerfrei", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstDBAsteuerfreiListe{kstDBAsteuerfrei};
    const ReferenceList betraegeVorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2)};
    frame.reportWhere(
        "KSt_DBAsteuerfrei", "10158a", "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allAbsent(s, kstDBAsteuerfreiListe)) && holds(ctrl.anyGiven(s, betraegeVorhanden));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_158b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_158b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "1")});
    const FieldReference kstDBAsteuerfrei = relativeRef("KSt_DBAsteuerfrei", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstDBAsteuerfreiListe{kstDBAsteuerfrei};
    const ReferenceList betraegeVorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2)};
    frame.reportWhere(
        "KSt_DBAsteuerfrei", "10158b", "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, kstDBAsteuerfreiListe)) && holds(ctrl.allAbsent(s, betraegeVorhanden));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_160(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_160", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "4"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "4"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "4"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "4"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond4(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "4"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond5(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "4"), strIs(anlegerart, "1")});
    const FieldReference kstDBAsteuerfreiKapErtaege = relativeRef("KSt_DBAsteuerfreiKapErtaege", {kCur, kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference abkommensgewinnAnleger =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList kstDBAsteuerfreiKapErtaegeListe{kstDBAsteuerfreiKapErtaege};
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
        "KSt_DBAsteuerfreiKapErtaege", "10160",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            if (!(holds(ctrl.allGiven(s, kstDBAsteuerfreiKapErtaegeListe)) &&
                  (textIst(ctrl, s, abkommensgewinnErmittelt, "1") || textIst(ctrl, s, abkommensgewinnAnleger, "1")) &&
                  holds(ctrl.anyGiven(s, betraegeVorhanden))))
                return false;
            const IXORationalNumber abgeleitet = ctrl.roundCeiling(ctrl.summe(s, betraegeSumme).multiply(faktor095), 2);
            return zahlVergleich(ctrl, s, kstDBAsteuerfreiKapErtaege, NotEqual, abgeleitet);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_160_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_160_1", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "4"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "4"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "4"), strIs(anlegerart, "1")});
    const FieldReference kstDBAsteuerfreiKapErtaege = relativeRef("KSt_DBAsteuerfreiKapErtaege", {kCur, kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference abkommensgewinnAnleger =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList kstDBAsteuerfreiKapErtaegeListe{kstDBAsteuerfreiKapErtaege};
    const ReferenceList betraegeVorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2)};
    const IXORationalNumber null("0");
    frame.reportWhere(
        "KSt_DBAsteuerfreiKapErtaege", "10160_1",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, kstDBAsteuerfreiKapErtaegeListe)) &&
                   textIst(ctrl, s, abkommensgewinnErmittelt, "2") && textIst(ctrl, s, abkommensgewinnAnleger, "2") &&
                   holds(ctrl.anyGiven(s, betraegeVorhanden)) &&
                   zahlVergleich(ctrl, s, kstDBAsteuerfreiKapErtaege, NotEqual, null);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_160a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_160a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "4"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "4"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "4"), strIs(anlegerart, "1")});
    const FieldReference kstDBAsteuerfreiKapErtaege = relativeRef("KSt_DBAsteuerfreiKapErtaege", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstDBAsteuerfreiKapErtaegeListe{kstDBAsteuerfreiKapErtaege};
    const ReferenceList betraegeVorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2)};
    frame.reportWhere("KSt_DBAsteuerfreiKapErtaege", "10160a",
                      "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allAbsent(s, kstDBAsteuerfreiKapErtaegeListe)) &&
                                 holds(ctrl.anyGiven(s, betraegeVorhanden));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_160b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_160b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "4"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "4"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "4"), strIs(anlegerart, "1")});
    const FieldReference kstDBAsteuerfreiKapErtaege = relativeRef("KSt_DBAsteuerfreiKapErtaege", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstDBAsteuerfreiKapErtaegeListe{kstDBAsteuerfreiKapErtaege};
    const ReferenceList betraegeVorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2)};
    frame.reportWhere("KSt_DBAsteuerfreiKapErtaege", "10160b",
                      "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, kstDBAsteuerfreiKapErtaegeListe)) &&
                                 holds(ctrl.allAbsent(s, betraegeVorhanden));
                      });
}

}  // namespace tazu_invstg51feststellung_4
