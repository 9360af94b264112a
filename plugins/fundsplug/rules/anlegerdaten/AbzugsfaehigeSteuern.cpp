// KSt_AbzFaehigeAuslSt derived from the deductible foreign tax of the income
// rows, by the same eight derivations as KSt_AuslEK.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/anlegerdaten/BetragsAbleitung.h"
#include "rules/anlegerdaten/Regelbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace anlegerdaten;

namespace {

const Betrag kAbzFaehigeAuslSt[] = {{"AbzFaehigeAuslSt", false, {}}};

// The rows of this file's rules, in the order of the bodies below.
const BetragsAbleitung kAbzugsfaehigeSteuern[] = {
    {"/FB/AT/BGrl/KStLfd/Regel_166a", Pruefung::Pflicht, "KSt_AbzFaehigeAuslSt", "10166a", kTextMussAngegebenWerden,
     nullptr, "1", kAbzFaehigeAuslSt, kOhneErklaerung, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_166b", Pruefung::Verbot, "KSt_AbzFaehigeAuslSt", "10166b", kTextDarfNichtAngegebenWerden,
     nullptr, "1", kAbzFaehigeAuslSt, kOhneErklaerung, nullptr},
};

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_166(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_166", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl,
                                    {inList(ertragskategorie, {"1", "2", "4", "8", "8a"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"11", "14", "16", "19"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"12", "17"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond4(ctrl, {inList(ertragskategorie, {"13", "18"}), strIs(anlegerart, "1")});
    const FieldReference kstAbzFaehigeAuslSt = relativeRef("KSt_AbzFaehigeAuslSt", {kCur, kCur, 1, 1, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference aktiengewinnAnleger = relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference abkommensgewinnAnleger =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const FieldReference teilfreistellungsgewinnAnleger =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList kstAbzFaehigeAuslStListe{kstAbzFaehigeAuslSt};
    const ReferenceList abzFaehigeAuslSt0{
        relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    const ReferenceList abzFaehigeAuslSt1{
        relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    const ReferenceList abzFaehigeAuslSt2{
        relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2)};
    const ReferenceList abzFaehigeAuslSt3{
        relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    const ReferenceList abzFaehigeAuslSt4{
        relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4)};
    const IXORationalNumber faktor02("0.2");
    const IXORationalNumber faktor06("0.6");
    const IXORationalNumber faktor04("0.4");
    frame.reportWhere(
        "KSt_AbzFaehigeAuslSt", "10166",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            if (!(holds(ctrl.allGiven(s, kstAbzFaehigeAuslStListe)) &&
                  (textIst(ctrl, s, aktiengewinnErmittelt, "1") || textIst(ctrl, s, aktiengewinnAnleger, "1")) &&
                  (textIst(ctrl, s, abkommensgewinnErmittelt, "1") || textIst(ctrl, s, abkommensgewinnAnleger, "1")) &&
                  (textIst(ctrl, s, tfg, "1") || textIst(ctrl, s, teilfreistellungsgewinnAnleger, "1")) &&
                  holds(ctrl.anyGiven(s, abzFaehigeAuslSt0))))
                return false;
            // The terms from the last to the first, then added from the left.
            const IXORationalNumber anteil4 = ctrl.summe(s, abzFaehigeAuslSt4).multiply(faktor04);
            const IXORationalNumber anteil3 = ctrl.summe(s, abzFaehigeAuslSt3).multiply(faktor06);
            const IXORationalNumber anteil2 = ctrl.summe(s, abzFaehigeAuslSt2).multiply(faktor02);
            const IXORationalNumber anteil1 = ctrl.summe(s, abzFaehigeAuslSt1);
            const IXORationalNumber abgeleitet = ctrl.roundCeiling(anteil1.add(anteil2).add(anteil3).add(anteil4), 2);
            return zahlVergleich(ctrl, s, kstAbzFaehigeAuslSt, NotEqual, abgeleitet);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_166_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_166_1", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(
        ctrl, {inList(ertragskategorie, {"1", "2", "3", "4", "8", "8a", "10", "10a"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"11", "14", "16", "19"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"12", "17"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond4(ctrl, {inList(ertragskategorie, {"13", "18"}), strIs(anlegerart, "1")});
    const FieldReference kstAbzFaehigeAuslSt = relativeRef("KSt_AbzFaehigeAuslSt", {kCur, kCur, 1, 1, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference aktiengewinnAnleger = relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference abkommensgewinnAnleger =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const FieldReference teilfreistellungsgewinnAnleger =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList kstAbzFaehigeAuslStListe{kstAbzFaehigeAuslSt};
    const ReferenceList abzFaehigeAuslSt0{
        relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    const ReferenceList abzFaehigeAuslSt1{
        relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    const ReferenceList abzFaehigeAuslSt2{
        relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2)};
    const ReferenceList abzFaehigeAuslSt3{
        relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    const ReferenceList abzFaehigeAuslSt4{
        relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4)};
    const IXORationalNumber faktor02("0.2");
    const IXORationalNumber faktor06("0.6");
    const IXORationalNumber faktor04("0.4");
    frame.reportWhere(
        "KSt_AbzFaehigeAuslSt", "10166_1",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            if (!(holds(ctrl.allGiven(s, kstAbzFaehigeAuslStListe)) && textIst(ctrl, s, aktiengewinnErmittelt, "2") &&
                  textIst(ctrl, s, aktiengewinnAnleger, "2") &&
                  (textIst(ctrl, s, abkommensgewinnErmittelt, "1") || textIst(ctrl, s, abkommensgewinnAnleger, "1")) &&
                  (textIst(ctrl, s, tfg, "1") || textIst(ctrl, s, teilfreistellungsgewinnAnleger, "1")) &&
                  holds(ctrl.anyGiven(s, abzFaehigeAuslSt0))))
                return false;
            // The terms from the last to the first, then added from the left.
            const IXORationalNumber anteil4 = ctrl.summe(s, abzFaehigeAuslSt4).multiply(faktor04);
            const IXORationalNumber anteil3 = ctrl.summe(s, abzFaehigeAuslSt3).multiply(faktor06);
            const IXORationalNumber anteil2 = ctrl.summe(s, abzFaehigeAuslSt2).multiply(faktor02);
            const IXORationalNumber anteil1 = ctrl.summe(s, abzFaehigeAuslSt1);
            const IXORationalNumber abgeleitet = ctrl.roundCeiling(anteil1.add(anteil2).add(anteil3).add(anteil4), 2);
            return zahlVergleich(ctrl, s, kstAbzFaehigeAuslSt, NotEqual, abgeleitet);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_166_2(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_166_2", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl,
                                    {inList(ertragskategorie, {"1", "2", "4", "8", "8a"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond4(ctrl, {inList(ertragskategorie, {"11", "14", "16", "19"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond5(ctrl, {inList(ertragskategorie, {"12", "17"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond6(ctrl, {inList(ertragskategorie, {"13", "18"}), strIs(anlegerart, "1")});
    const FieldReference kstAbzFaehigeAuslSt = relativeRef("KSt_AbzFaehigeAuslSt", {kCur, kCur, 1, 1, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference aktiengewinnAnleger = relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference abkommensgewinnAnleger =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const FieldReference teilfreistellungsgewinnAnleger =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList kstAbzFaehigeAuslStListe{kstAbzFaehigeAuslSt};
    const ReferenceList betraegeVorhanden{
        relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("AbzFaehige_AuslSt_AbkG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    const ReferenceList abzFaehigeAuslSt2{
        relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2)};
    const ReferenceList abzFaehigeAuslStAbkG3{
        relativeRef("AbzFaehige_AuslSt_AbkG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    const ReferenceList abzFaehigeAuslSt4{
        relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4)};
    const ReferenceList abzFaehigeAuslSt5{
        relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond5)};
    const ReferenceList abzFaehigeAuslSt6{
        relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond6)};
    const IXORationalNumber faktor02("0.2");
    const IXORationalNumber faktor06("0.6");
    const IXORationalNumber faktor04("0.4");
    frame.reportWhere(
        "KSt_AbzFaehigeAuslSt", "10166_2",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            if (!(holds(ctrl.allGiven(s, kstAbzFaehigeAuslStListe)) &&
                  (textIst(ctrl, s, aktiengewinnErmittelt, "1") || textIst(ctrl, s, aktiengewinnAnleger, "1")) &&
                  textIst(ctrl, s, abkommensgewinnErmittelt, "2") && textIst(ctrl, s, abkommensgewinnAnleger, "2") &&
                  (textIst(ctrl, s, tfg, "1") || textIst(ctrl, s, teilfreistellungsgewinnAnleger, "1")) &&
                  holds(ctrl.anyGiven(s, betraegeVorhanden))))
                return false;
            // The terms from the last to the first, then added from the left.
            const IXORationalNumber anteil5 = ctrl.summe(s, abzFaehigeAuslSt6).multiply(faktor04);
            const IXORationalNumber anteil4 = ctrl.summe(s, abzFaehigeAuslSt5).multiply(faktor06);
            const IXORationalNumber anteil3 = ctrl.summe(s, abzFaehigeAuslSt4).multiply(faktor02);
            const IXORationalNumber anteil2 = ctrl.summe(s, abzFaehigeAuslStAbkG3);
            const IXORationalNumber anteil1 = ctrl.summe(s, abzFaehigeAuslSt2);
            const IXORationalNumber abgeleitet =
                ctrl.roundCeiling(anteil1.add(anteil2).add(anteil3).add(anteil4).add(anteil5), 2);
            return zahlVergleich(ctrl, s, kstAbzFaehigeAuslSt, NotEqual, abgeleitet);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_166_3(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_166_3", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(
        ctrl, {inList(ertragskategorie, {"1", "2", "4", "8", "8a", "11", "12", "13", "14", "16", "17", "18", "19"}),
               strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "1")});
    const FieldReference kstAbzFaehigeAuslSt = relativeRef("KSt_AbzFaehigeAuslSt", {kCur, kCur, 1, 1, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference aktiengewinnAnleger = relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference abkommensgewinnAnleger =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const FieldReference teilfreistellungsgewinnAnleger =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList kstAbzFaehigeAuslStListe{kstAbzFaehigeAuslSt};
    const ReferenceList betraegeVorhanden{
        relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("AbzFaehige_AuslSt_TFG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    const ReferenceList abzFaehigeAuslSt2{
        relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2)};
    const ReferenceList abzFaehigeAuslStTFG3{
        relativeRef("AbzFaehige_AuslSt_TFG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    frame.reportWhere(
        "KSt_AbzFaehigeAuslSt", "10166_3",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            if (!(holds(ctrl.allGiven(s, kstAbzFaehigeAuslStListe)) &&
                  (textIst(ctrl, s, aktiengewinnErmittelt, "1") || textIst(ctrl, s, aktiengewinnAnleger, "1")) &&
                  (textIst(ctrl, s, abkommensgewinnErmittelt, "1") || textIst(ctrl, s, abkommensgewinnAnleger, "1")) &&
                  textIst(ctrl, s, tfg, "2") && textIst(ctrl, s, teilfreistellungsgewinnAnleger, "2") &&
                  holds(ctrl.anyGiven(s, betraegeVorhanden))))
                return false;
            // The terms from the last to the first, then added from the left.
            const IXORationalNumber anteil2 = ctrl.summe(s, abzFaehigeAuslStTFG3);
            const IXORationalNumber anteil1 = ctrl.summe(s, abzFaehigeAuslSt2);
            const IXORationalNumber abgeleitet = ctrl.roundCeiling(anteil1.add(anteil2), 2);
            return zahlVergleich(ctrl, s, kstAbzFaehigeAuslSt, NotEqual, abgeleitet);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_166_4(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_166_4", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(
        ctrl, {inList(ertragskategorie, {"1", "2", "3", "4", "8", "8a", "10", "10a"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond4(ctrl, {inList(ertragskategorie, {"11", "14", "16", "19"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond5(ctrl, {inList(ertragskategorie, {"12", "17"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond6(ctrl, {inList(ertragskategorie, {"13", "18"}), strIs(anlegerart, "1")});
    const FieldReference kstAbzFaehigeAuslSt = relativeRef("KSt_AbzFaehigeAuslSt", {kCur, kCur, 1, 1, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference aktiengewinnAnleger = relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference abkommensgewinnAnleger =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const FieldReference teilfreistellungsgewinnAnleger =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList kstAbzFaehigeAuslStListe{kstAbzFaehigeAuslSt};
    const ReferenceList betraegeVorhanden{
        relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("AbzFaehige_AuslSt_AbkG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    const ReferenceList abzFaehigeAuslSt2{
        relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2)};
    const ReferenceList abzFaehigeAuslStAbkG3{
        relativeRef("AbzFaehige_AuslSt_AbkG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    const ReferenceList abzFaehigeAuslSt4{
        relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4)};
    const ReferenceList abzFaehigeAuslSt5{
        relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond5)};
    const ReferenceList abzFaehigeAuslSt6{
        relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond6)};
    const IXORationalNumber faktor02("0.2");
    const IXORationalNumber faktor06("0.6");
    const IXORationalNumber faktor04("0.4");
    frame.reportWhere(
        "KSt_AbzFaehigeAuslSt", "10166_4",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            if (!(holds(ctrl.allGiven(s, kstAbzFaehigeAuslStListe)) && textIst(ctrl, s, aktiengewinnErmittelt, "2") &&
                  textIst(ctrl, s, aktiengewinnAnleger, "2") && textIst(ctrl, s, abkommensgewinnErmittelt, "2") &&
                  textIst(ctrl, s, abkommensgewinnAnleger, "2") &&
                  (textIst(ctrl, s, tfg, "1") || textIst(ctrl, s, teilfreistellungsgewinnAnleger, "1")) &&
                  holds(ctrl.anyGiven(s, betraegeVorhanden))))
                return false;
            // The terms from the last to the first, then added from the left.
            const IXORationalNumber anteil5 = ctrl.summe(s, abzFaehigeAuslSt6).multiply(faktor04);
            const IXORationalNumber anteil4 = ctrl.summe(s, abzFaehigeAuslSt5).multiply(faktor06);
            const IXORationalNumber anteil3 = ctrl.summe(s, abzFaehigeAuslSt4).multiply(faktor02);
            const IXORationalNumber anteil2 = ctrl.summe(s, abzFaehigeAuslStAbkG3);
            const IXORationalNumber anteil1 = ctrl.summe(s, abzFaehigeAuslSt2);
            const IXORationalNumber abgeleitet =
                ctrl.roundCeiling(anteil1.add(anteil2).add(anteil3).add(anteil4).add(anteil5), 2);
            return zahlVergleich(ctrl, s, kstAbzFaehigeAuslSt, NotEqual, abgeleitet);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_166_5(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_166_5", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"1", "2", "3", "4", "8", "8a", "10", "10a", "11",
                                                                     "12", "13", "14", "16", "17", "18", "19"}),
                                           strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "1")});
    const FieldReference kstAbzFaehigeAuslSt = relativeRef("KSt_AbzFaehigeAuslSt", {kCur, kCur, 1, 1, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference aktiengewinnAnleger = relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference abkommensgewinnAnleger =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const FieldReference teilfreistellungsgewinnAnleger =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList kstAbzFaehigeAuslStListe{kstAbzFaehigeAuslSt};
    const ReferenceList betraegeVorhanden{
        relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("AbzFaehige_AuslSt_TFG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    const ReferenceList abzFaehigeAuslSt2{
        relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2)};
    const ReferenceList abzFaehigeAuslStTFG3{
        relativeRef("AbzFaehige_AuslSt_TFG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    frame.reportWhere(
        "KSt_AbzFaehigeAuslSt", "10166_5",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            if (!(holds(ctrl.allGiven(s, kstAbzFaehigeAuslStListe)) && textIst(ctrl, s, aktiengewinnErmittelt, "2") &&
                  textIst(ctrl, s, aktiengewinnAnleger, "2") &&
                  (textIst(ctrl, s, abkommensgewinnErmittelt, "1") || textIst(ctrl, s, abkommensgewinnAnleger, "1")) &&
                  textIst(ctrl, s, tfg, "2") && textIst(ctrl, s, teilfreistellungsgewinnAnleger, "2") &&
                  holds(ctrl.anyGiven(s, betraegeVorhanden))))
                return false;
            // The terms from the last to the first, then added from the left.
            const IXORationalNumber anteil2 = ctrl.summe(s, abzFaehigeAuslStTFG3);
            const IXORationalNumber anteil1 = ctrl.summe(s, abzFaehigeAuslSt2);
            const IXORationalNumber abgeleitet = ctrl.roundCeiling(anteil1.add(anteil2), 2);
            return zahlVergleich(ctrl, s, kstAbzFaehigeAuslSt, NotEqual, abgeleitet);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_166_6(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_166_6", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {notInList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(
        ctrl, {inList(ertragskategorie, {"1", "2", "4", "8", "8a", "11", "12", "13", "14", "16", "17", "18", "19"}),
               strIs(anlegerart, "1")});
    const DataFilter FP_filterCond4(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond5(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "1")});
    const FieldReference kstAbzFaehigeAuslSt = relativeRef("KSt_AbzFaehigeAuslSt", {kCur, kCur, 1, 1, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference aktiengewinnAnleger = relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference abkommensgewinnAnleger =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const FieldReference teilfreistellungsgewinnAnleger =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList kstAbzFaehigeAuslStListe{kstAbzFaehigeAuslSt};
    const ReferenceList betraegeVorhanden{
        relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("AbzFaehige_AuslSt_AbkG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1),
        relativeRef("AbzFaehige_AuslSt_TFG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2)};
    const ReferenceList abzFaehigeAuslSt3{
        relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    const ReferenceList abzFaehigeAuslStAbkG4{
        relativeRef("AbzFaehige_AuslSt_AbkG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4)};
    const ReferenceList abzFaehigeAuslStTFG5{
        relativeRef("AbzFaehige_AuslSt_TFG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond5)};
    frame.reportWhere(
        "KSt_AbzFaehigeAuslSt", "10166_6",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            if (!(holds(ctrl.allGiven(s, kstAbzFaehigeAuslStListe)) &&
                  (textIst(ctrl, s, aktiengewinnErmittelt, "1") || textIst(ctrl, s, aktiengewinnAnleger, "1")) &&
                  textIst(ctrl, s, abkommensgewinnErmittelt, "2") && textIst(ctrl, s, abkommensgewinnAnleger, "2") &&
                  textIst(ctrl, s, tfg, "2") && textIst(ctrl, s, teilfreistellungsgewinnAnleger, "2") &&
                  holds(ctrl.anyGiven(s, betraegeVorhanden))))
                return false;
            // The terms from the last to the first, then added from the left.
            const IXORationalNumber anteil3 = ctrl.summe(s, abzFaehigeAuslStTFG5);
            const IXORationalNumber anteil2 = ctrl.summe(s, abzFaehigeAuslStAbkG4);
            const IXORationalNumber anteil1 = ctrl.summe(s, abzFaehigeAuslSt3);
            const IXORationalNumber abgeleitet = ctrl.roundCeiling(anteil1.add(anteil2).add(anteil3), 2);
            return zahlVergleich(ctrl, s, kstAbzFaehigeAuslSt, NotEqual, abgeleitet);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_166_7(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_166_7", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {notInList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"1", "2", "3", "4", "8", "8a", "10", "10a", "11",
                                                                     "12", "13", "14", "16", "17", "18", "19"}),
                                           strIs(anlegerart, "1")});
    const DataFilter FP_filterCond4(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond5(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "1")});
    const FieldReference kstAbzFaehigeAuslSt = relativeRef("KSt_AbzFaehigeAuslSt", {kCur, kCur, 1, 1, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference aktiengewinnAnleger = relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference abkommensgewinnAnleger =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const FieldReference teilfreistellungsgewinnAnleger =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList kstAbzFaehigeAuslStListe{kstAbzFaehigeAuslSt};
    const ReferenceList betraegeVorhanden{
        relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("AbzFaehige_AuslSt_AbkG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1),
        relativeRef("AbzFaehige_AuslSt_TFG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2)};
    const ReferenceList abzFaehigeAuslSt3{
        relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    const ReferenceList abzFaehigeAuslStAbkG4{
        relativeRef("AbzFaehige_AuslSt_AbkG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4)};
    const ReferenceList abzFaehigeAuslStTFG5{
        relativeRef("AbzFaehige_AuslSt_TFG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond5)};
    frame.reportWhere(
        "KSt_AbzFaehigeAuslSt", "10166_7",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            if (!(holds(ctrl.allGiven(s, kstAbzFaehigeAuslStListe)) && textIst(ctrl, s, aktiengewinnErmittelt, "2") &&
                  textIst(ctrl, s, aktiengewinnAnleger, "2") && textIst(ctrl, s, abkommensgewinnErmittelt, "2") &&
                  textIst(ctrl, s, abkommensgewinnAnleger, "2") && textIst(ctrl, s, tfg, "2") &&
                  textIst(ctrl, s, teilfreistellungsgewinnAnleger, "2") && holds(ctrl.anyGiven(s, betraegeVorhanden))))
                return false;
            // The terms from the last to the first, then added from the left.
            const IXORationalNumber anteil3 = ctrl.summe(s, abzFaehigeAuslStTFG5);
            const IXORationalNumber anteil2 = ctrl.summe(s, abzFaehigeAuslStAbkG4);
            const IXORationalNumber anteil1 = ctrl.summe(s, abzFaehigeAuslSt3);
            const IXORationalNumber abgeleitet = ctrl.roundCeiling(anteil1.add(anteil2).add(anteil3), 2);
            return zahlVergleich(ctrl, s, kstAbzFaehigeAuslSt, NotEqual, abgeleitet);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_166a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeBetragsAbleitung(ctrl, indexes, kAbzugsfaehigeSteuern[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_166b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeBetragsAbleitung(ctrl, indexes, kAbzugsfaehigeSteuern[1]);
}

}  // namespace tazu_invstg51feststellung_4
