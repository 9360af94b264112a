// KSt_AuslEK derived from the foreign income of the income rows of investor
// kind 1. The three statement pairs choose one of eight derivations, and so
// which categories count with which factor.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/anlegerdaten/BetragsAbleitung.h"
#include "rules/anlegerdaten/Regelbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace anlegerdaten;

namespace {

const Betrag kAuslEK[] = {{"AuslEK", false, {}}};

// The rows of this file's rules, in the order of the bodies below.
const BetragsAbleitung kAuslaendischeEinkuenfte[] = {
    {"/FB/AT/Feststellungen/KjP/Regel_140a", Pruefung::Pflicht, "KSt_AuslEK", "10140a", kTextMussAngegebenWerden,
     nullptr, "1", kAuslEK, kOhneErklaerung, nullptr},
    {"/FB/AT/Feststellungen/KjP/Regel_140b", Pruefung::Verbot, "KSt_AuslEK", "10140b", kTextDarfNichtAngegebenWerden,
     nullptr, "1", kAuslEK, kOhneErklaerung, nullptr},
};

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_140(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KjP/Regel_140", kFehlerRegel);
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
    const FieldReference kstAuslEK = relativeRef("KSt_AuslEK", {kCur, kCur, 1, 1, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference aktiengewinnAnleger = relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference abkommensgewinnAnleger =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const FieldReference teilfreistellungsgewinnAnleger =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList kstAuslEKListe{kstAuslEK};
    const ReferenceList auslEK0{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    const ReferenceList auslEK1{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    const ReferenceList auslEK2{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2)};
    const ReferenceList auslEK3{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    const ReferenceList auslEK4{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4)};
    const IXORationalNumber faktor02("0.2");
    const IXORationalNumber faktor06("0.6");
    const IXORationalNumber faktor04("0.4");
    frame.reportWhere(
        "KSt_AuslEK", "10140",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            if (!(holds(ctrl.allGiven(s, kstAuslEKListe)) &&
                  (textIst(ctrl, s, aktiengewinnErmittelt, "1") || textIst(ctrl, s, aktiengewinnAnleger, "1")) &&
                  (textIst(ctrl, s, abkommensgewinnErmittelt, "1") || textIst(ctrl, s, abkommensgewinnAnleger, "1")) &&
                  (textIst(ctrl, s, tfg, "1") || textIst(ctrl, s, teilfreistellungsgewinnAnleger, "1")) &&
                  holds(ctrl.anyGiven(s, auslEK0))))
                return false;
            // The terms from the last to the first, then added from the left.
            const IXORationalNumber anteil4 = ctrl.summe(s, auslEK4).multiply(faktor04);
            const IXORationalNumber anteil3 = ctrl.summe(s, auslEK3).multiply(faktor06);
            const IXORationalNumber anteil2 = ctrl.summe(s, auslEK2).multiply(faktor02);
            const IXORationalNumber anteil1 = ctrl.summe(s, auslEK1);
            const IXORationalNumber abgeleitet = ctrl.roundCeiling(anteil1.add(anteil2).add(anteil3).add(anteil4), 2);
            return zahlVergleich(ctrl, s, kstAuslEK, NotEqual, abgeleitet);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_140_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KjP/Regel_140_1", kFehlerRegel);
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
    const FieldReference kstAuslEK = relativeRef("KSt_AuslEK", {kCur, kCur, 1, 1, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference aktiengewinnAnleger = relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference abkommensgewinnAnleger =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const FieldReference teilfreistellungsgewinnAnleger =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList kstAuslEKListe{kstAuslEK};
    const ReferenceList auslEK0{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    const ReferenceList auslEK1{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    const ReferenceList auslEK2{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2)};
    const ReferenceList auslEK3{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    const ReferenceList auslEK4{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4)};
    const IXORationalNumber faktor02("0.2");
    const IXORationalNumber faktor06("0.6");
    const IXORationalNumber faktor04("0.4");
    frame.reportWhere(
        "KSt_AuslEK", "10140_1",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            if (!(holds(ctrl.allGiven(s, kstAuslEKListe)) && textIst(ctrl, s, aktiengewinnErmittelt, "2") &&
                  textIst(ctrl, s, aktiengewinnAnleger, "2") &&
                  (textIst(ctrl, s, abkommensgewinnErmittelt, "1") || textIst(ctrl, s, abkommensgewinnAnleger, "1")) &&
                  (textIst(ctrl, s, tfg, "1") || textIst(ctrl, s, teilfreistellungsgewinnAnleger, "1")) &&
                  holds(ctrl.anyGiven(s, auslEK0))))
                return false;
            // The terms from the last to the first, then added from the left.
            const IXORationalNumber anteil4 = ctrl.summe(s, auslEK4).multiply(faktor04);
            const IXORationalNumber anteil3 = ctrl.summe(s, auslEK3).multiply(faktor06);
            const IXORationalNumber anteil2 = ctrl.summe(s, auslEK2).multiply(faktor02);
            const IXORationalNumber anteil1 = ctrl.summe(s, auslEK1);
            const IXORationalNumber abgeleitet = ctrl.roundCeiling(anteil1.add(anteil2).add(anteil3).add(anteil4), 2);
            return zahlVergleich(ctrl, s, kstAuslEK, NotEqual, abgeleitet);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_140_2(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KjP/Regel_140_2", kFehlerRegel);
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
    const FieldReference kstAuslEK = relativeRef("KSt_AuslEK", {kCur, kCur, 1, 1, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference aktiengewinnAnleger = relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference abkommensgewinnAnleger =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const FieldReference teilfreistellungsgewinnAnleger =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList kstAuslEKListe{kstAuslEK};
    const ReferenceList betraegeVorhanden{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
                                          relativeRef("AuslEK_AbkG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    const ReferenceList auslEK2{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2)};
    const ReferenceList auslEKAbkG3{relativeRef("AuslEK_AbkG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    const ReferenceList auslEK4{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4)};
    const ReferenceList auslEK5{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond5)};
    const ReferenceList auslEK6{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond6)};
    const IXORationalNumber faktor02("0.2");
    const IXORationalNumber faktor06("0.6");
    const IXORationalNumber faktor04("0.4");
    frame.reportWhere(
        "KSt_AuslEK", "10140_2",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            if (!(holds(ctrl.allGiven(s, kstAuslEKListe)) &&
                  (textIst(ctrl, s, aktiengewinnErmittelt, "1") || textIst(ctrl, s, aktiengewinnAnleger, "1")) &&
                  textIst(ctrl, s, abkommensgewinnErmittelt, "2") && textIst(ctrl, s, abkommensgewinnAnleger, "2") &&
                  (textIst(ctrl, s, tfg, "1") || textIst(ctrl, s, teilfreistellungsgewinnAnleger, "1")) &&
                  holds(ctrl.anyGiven(s, betraegeVorhanden))))
                return false;
            // The terms from the last to the first, then added from the left.
            const IXORationalNumber anteil5 = ctrl.summe(s, auslEK6).multiply(faktor04);
            const IXORationalNumber anteil4 = ctrl.summe(s, auslEK5).multiply(faktor06);
            const IXORationalNumber anteil3 = ctrl.summe(s, auslEK4).multiply(faktor02);
            const IXORationalNumber anteil2 = ctrl.summe(s, auslEKAbkG3);
            const IXORationalNumber anteil1 = ctrl.summe(s, auslEK2);
            const IXORationalNumber abgeleitet =
                ctrl.roundCeiling(anteil1.add(anteil2).add(anteil3).add(anteil4).add(anteil5), 2);
            return zahlVergleich(ctrl, s, kstAuslEK, NotEqual, abgeleitet);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_140_3(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KjP/Regel_140_3", kFehlerRegel);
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
    const FieldReference kstAuslEK = relativeRef("KSt_AuslEK", {kCur, kCur, 1, 1, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference aktiengewinnAnleger = relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference abkommensgewinnAnleger =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const FieldReference teilfreistellungsgewinnAnleger =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList kstAuslEKListe{kstAuslEK};
    const ReferenceList betraegeVorhanden{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
                                          relativeRef("AuslEK_TFG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    const ReferenceList auslEK2{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2)};
    const ReferenceList auslEKTFG3{relativeRef("AuslEK_TFG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    frame.reportWhere(
        "KSt_AuslEK", "10140_3",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            if (!(holds(ctrl.allGiven(s, kstAuslEKListe)) &&
                  (textIst(ctrl, s, aktiengewinnErmittelt, "1") || textIst(ctrl, s, aktiengewinnAnleger, "1")) &&
                  (textIst(ctrl, s, abkommensgewinnErmittelt, "1") || textIst(ctrl, s, abkommensgewinnAnleger, "1")) &&
                  textIst(ctrl, s, tfg, "2") && textIst(ctrl, s, teilfreistellungsgewinnAnleger, "2") &&
                  holds(ctrl.anyGiven(s, betraegeVorhanden))))
                return false;
            // The terms from the last to the first, then added from the left.
            const IXORationalNumber anteil2 = ctrl.summe(s, auslEKTFG3);
            const IXORationalNumber anteil1 = ctrl.summe(s, auslEK2);
            const IXORationalNumber abgeleitet = ctrl.roundCeiling(anteil1.add(anteil2), 2);
            return zahlVergleich(ctrl, s, kstAuslEK, NotEqual, abgeleitet);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_140_4(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KjP/Regel_140_4", kFehlerRegel);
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
    const FieldReference kstAuslEK = relativeRef("KSt_AuslEK", {kCur, kCur, 1, 1, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference aktiengewinnAnleger = relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference abkommensgewinnAnleger =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const FieldReference teilfreistellungsgewinnAnleger =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList kstAuslEKListe{kstAuslEK};
    const ReferenceList betraegeVorhanden{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
                                          relativeRef("AuslEK_AbkG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    const ReferenceList auslEK2{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2)};
    const ReferenceList auslEKAbkG3{relativeRef("AuslEK_AbkG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    const ReferenceList auslEK4{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4)};
    const ReferenceList auslEK5{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond5)};
    const ReferenceList auslEK6{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond6)};
    const IXORationalNumber faktor02("0.2");
    const IXORationalNumber faktor06("0.6");
    const IXORationalNumber faktor04("0.4");
    frame.reportWhere(
        "KSt_AuslEK", "10140_4",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            if (!(holds(ctrl.allGiven(s, kstAuslEKListe)) && textIst(ctrl, s, aktiengewinnErmittelt, "2") &&
                  textIst(ctrl, s, aktiengewinnAnleger, "2") && textIst(ctrl, s, abkommensgewinnErmittelt, "2") &&
                  textIst(ctrl, s, abkommensgewinnAnleger, "2") &&
                  (textIst(ctrl, s, tfg, "1") || textIst(ctrl, s, teilfreistellungsgewinnAnleger, "1")) &&
                  holds(ctrl.anyGiven(s, betraegeVorhanden))))
                return false;
            // The terms from the last to the first, then added from the left.
            const IXORationalNumber anteil5 = ctrl.summe(s, auslEK6).multiply(faktor04);
            const IXORationalNumber anteil4 = ctrl.summe(s, auslEK5).multiply(faktor06);
            const IXORationalNumber anteil3 = ctrl.summe(s, auslEK4).multiply(faktor02);
            const IXORationalNumber anteil2 = ctrl.summe(s, auslEKAbkG3);
            const IXORationalNumber anteil1 = ctrl.summe(s, auslEK2);
            const IXORationalNumber abgeleitet =
                ctrl.roundCeiling(anteil1.add(anteil2).add(anteil3).add(anteil4).add(anteil5), 2);
            return zahlVergleich(ctrl, s, kstAuslEK, NotEqual, abgeleitet);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_140_5(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KjP/Regel_140_5", kFehlerRegel);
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
    const FieldReference kstAuslEK = relativeRef("KSt_AuslEK", {kCur, kCur, 1, 1, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference aktiengewinnAnleger = relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference abkommensgewinnAnleger =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const FieldReference teilfreistellungsgewinnAnleger =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList kstAuslEKListe{kstAuslEK};
    const ReferenceList betraegeVorhanden{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
                                          relativeRef("AuslEK_TFG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    const ReferenceList auslEK2{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2)};
    const ReferenceList auslEKTFG3{relativeRef("AuslEK_TFG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    frame.reportWhere(
        "KSt_AuslEK", "10140_5",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            if (!(holds(ctrl.allGiven(s, kstAuslEKListe)) && textIst(ctrl, s, aktiengewinnErmittelt, "2") &&
                  textIst(ctrl, s, aktiengewinnAnleger, "2") &&
                  (textIst(ctrl, s, abkommensgewinnErmittelt, "1") || textIst(ctrl, s, abkommensgewinnAnleger, "1")) &&
                  textIst(ctrl, s, tfg, "2") && textIst(ctrl, s, teilfreistellungsgewinnAnleger, "2") &&
                  holds(ctrl.anyGiven(s, betraegeVorhanden))))
                return false;
            // The terms from the last to the first, then added from the left.
            const IXORationalNumber anteil2 = ctrl.summe(s, auslEKTFG3);
            const IXORationalNumber anteil1 = ctrl.summe(s, auslEK2);
            const IXORationalNumber abgeleitet = ctrl.roundCeiling(anteil1.add(anteil2), 2);
            return zahlVergleich(ctrl, s, kstAuslEK, NotEqual, abgeleitet);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_140_6(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KjP/Regel_140_6", kFehlerRegel);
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
    const FieldReference kstAuslEK = relativeRef("KSt_AuslEK", {kCur, kCur, 1, 1, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference aktiengewinnAnleger = relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference abkommensgewinnAnleger =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const FieldReference teilfreistellungsgewinnAnleger =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList kstAuslEKListe{kstAuslEK};
    const ReferenceList betraegeVorhanden{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
                                          relativeRef("AuslEK_AbkG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1),
                                          relativeRef("AuslEK_TFG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2)};
    const ReferenceList auslEK3{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    const ReferenceList auslEKAbkG4{relativeRef("AuslEK_AbkG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4)};
    const ReferenceList auslEKTFG5{relativeRef("AuslEK_TFG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond5)};
    frame.reportWhere(
        "KSt_AuslEK", "10140_6",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            if (!(holds(ctrl.allGiven(s, kstAuslEKListe)) &&
                  (textIst(ctrl, s, aktiengewinnErmittelt, "1") || textIst(ctrl, s, aktiengewinnAnleger, "1")) &&
                  textIst(ctrl, s, abkommensgewinnErmittelt, "2") && textIst(ctrl, s, abkommensgewinnAnleger, "2") &&
                  textIst(ctrl, s, tfg, "2") && textIst(ctrl, s, teilfreistellungsgewinnAnleger, "2") &&
                  holds(ctrl.anyGiven(s, betraegeVorhanden))))
                return false;
            // The terms from the last to the first, then added from the left.
            const IXORationalNumber anteil3 = ctrl.summe(s, auslEKTFG5);
            const IXORationalNumber anteil2 = ctrl.summe(s, auslEKAbkG4);
            const IXORationalNumber anteil1 = ctrl.summe(s, auslEK3);
            const IXORationalNumber abgeleitet = ctrl.roundCeiling(anteil1.add(anteil2).add(anteil3), 2);
            return zahlVergleich(ctrl, s, kstAuslEK, NotEqual, abgeleitet);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_140_7(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KjP/Regel_140_7", kFehlerRegel);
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
    const FieldReference kstAuslEK = relativeRef("KSt_AuslEK", {kCur, kCur, 1, 1, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference aktiengewinnAnleger = relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference abkommensgewinnAnleger =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const FieldReference teilfreistellungsgewinnAnleger =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList kstAuslEKListe{kstAuslEK};
    const ReferenceList betraegeVorhanden{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
                                          relativeRef("AuslEK_AbkG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1),
                                          relativeRef("AuslEK_TFG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2)};
    const ReferenceList auslEK3{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    const ReferenceList auslEKAbkG4{relativeRef("AuslEK_AbkG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4)};
    const ReferenceList auslEKTFG5{relativeRef("AuslEK_TFG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond5)};
    frame.reportWhere(
        "KSt_AuslEK", "10140_7",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            if (!(holds(ctrl.allGiven(s, kstAuslEKListe)) && textIst(ctrl, s, aktiengewinnErmittelt, "2") &&
                  textIst(ctrl, s, aktiengewinnAnleger, "2") && textIst(ctrl, s, abkommensgewinnErmittelt, "2") &&
                  textIst(ctrl, s, abkommensgewinnAnleger, "2") && textIst(ctrl, s, tfg, "2") &&
                  textIst(ctrl, s, teilfreistellungsgewinnAnleger, "2") && holds(ctrl.anyGiven(s, betraegeVorhanden))))
                return false;
            // The terms from the last to the first, then added from the left.
            const IXORationalNumber anteil3 = ctrl.summe(s, auslEKTFG5);
            const IXORationalNumber anteil2 = ctrl.summe(s, auslEKAbkG4);
            const IXORationalNumber anteil1 = ctrl.summe(s, auslEK3);
            const IXORationalNumber abgeleitet = ctrl.roundCeiling(anteil1.add(anteil2).add(anteil3), 2);
            return zahlVergleich(ctrl, s, kstAuslEK, NotEqual, abgeleitet);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_140a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeBetragsAbleitung(ctrl, indexes, kAuslaendischeEinkuenfte[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_140b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeBetragsAbleitung(ctrl, indexes, kAuslaendischeEinkuenfte[1]);
}

}  // namespace tazu_invstg51feststellung_4
