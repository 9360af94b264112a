// The income from investment funds by fund type, derived with the partial
// exemption's factor or required to be 0.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/anlegerdaten/Regelbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace anlegerdaten;

void R_tazu_invstg51feststellung_4::mvk_Regel_161(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_161", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"11", "16"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"11", "16"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"11", "16"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"11", "16"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond4(ctrl, {inList(ertragskategorie, {"11", "16"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond5(ctrl, {inList(ertragskategorie, {"11", "16"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond6(ctrl, {inList(ertragskategorie, {"11", "16"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond7(ctrl, {inList(ertragskategorie, {"11", "16"}), strIs(anlegerart, "1")});
    const FieldReference kstIFErtraegeAktienfonds = relativeRef("KSt_IF_Ertraege_Aktienfonds", {kCur, kCur, 1, 1, 1});
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const FieldReference teilfreistellungsgewinnAnleger =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList kstIFErtraegeAktienfondsListe{kstIFErtraegeAktienfonds};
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
    const IXORationalNumber faktor08("0.8");
    frame.reportWhere(
        "KSt_IF_Ertraege_Aktienfonds", "10161",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            if (!(holds(ctrl.allGiven(s, kstIFErtraegeAktienfondsListe)) &&
                  (textIst(ctrl, s, tfg, "1") || textIst(ctrl, s, teilfreistellungsgewinnAnleger, "1")) &&
                  holds(ctrl.anyGiven(s, betraegeVorhanden))))
                return false;
            const IXORationalNumber abgeleitet = ctrl.roundCeiling(ctrl.summe(s, betraegeSumme).multiply(faktor08), 2);
            return zahlVergleich(ctrl, s, kstIFErtraegeAktienfonds, NotEqual, abgeleitet);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_161_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_161_1", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"11", "16"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"11", "16"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"11", "16"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"11", "16"}), strIs(anlegerart, "1")});
    const FieldReference kstIFErtraegeAktienfonds = relativeRef("KSt_IF_Ertraege_Aktienfonds", {kCur, kCur, 1, 1, 1});
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const FieldReference teilfreistellungsgewinnAnleger =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList kstIFErtraegeAktienfondsListe{kstIFErtraegeAktienfonds};
    const ReferenceList betraegeVorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    const IXORationalNumber null("0");
    frame.reportWhere(
        "KSt_IF_Ertraege_Aktienfonds", "10161_1",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, kstIFErtraegeAktienfondsListe)) && textIst(ctrl, s, tfg, "2") &&
                   textIst(ctrl, s, teilfreistellungsgewinnAnleger, "2") &&
                   holds(ctrl.anyGiven(s, betraegeVorhanden)) &&
                   zahlVergleich(ctrl, s, kstIFErtraegeAktienfonds, NotEqual, null);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_161a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_161a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"11", "16"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"11", "16"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"11", "16"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"11", "16"}), strIs(anlegerart, "1")});
    const FieldReference kstIFErtraegeAktienfonds = relativeRef("KSt_IF_Ertraege_Aktienfonds", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstIFErtraegeAktienfondsListe{kstIFErtraegeAktienfonds};
    const ReferenceList betraegeVorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    frame.reportWhere("KSt_IF_Ertraege_Aktienfonds", "10161a",
                      "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allAbsent(s, kstIFErtraegeAktienfondsListe)) &&
                                 holds(ctrl.anyGiven(s, betraegeVorhanden));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_161b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_161b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"11", "16"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"11", "16"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"11", "16"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"11", "16"}), strIs(anlegerart, "1")});
    const FieldReference kstIFErtraegeAktienfonds = relativeRef("KSt_IF_Ertraege_Aktienfonds", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstIFErtraegeAktienfondsListe{kstIFErtraegeAktienfonds};
    const ReferenceList betraegeVorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    frame.reportWhere("KSt_IF_Ertraege_Aktienfonds", "10161b",
                      "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, kstIFErtraegeAktienfondsListe)) &&
                                 holds(ctrl.allAbsent(s, betraegeVorhanden));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_162(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_162", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"12", "17"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"12", "17"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"12", "17"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"12", "17"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond4(ctrl, {inList(ertragskategorie, {"12", "17"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond5(ctrl, {inList(ertragskategorie, {"12", "17"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond6(ctrl, {inList(ertragskategorie, {"12", "17"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond7(ctrl, {inList(ertragskategorie, {"12", "17"}), strIs(anlegerart, "1")});
    const FieldReference kstIFErtraegeMischfonds = relativeRef("KSt_IF_Ertraege_Mischfonds", {kCur, kCur, 1, 1, 1});
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const FieldReference teilfreistellungsgewinnAnleger =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList kstIFErtraegeMischfondsListe{kstIFErtraegeMischfonds};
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
    const IXORationalNumber faktor04("0.4");
    frame.reportWhere(
        "KSt_IF_Ertraege_Mischfonds", "10162",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            if (!(holds(ctrl.allGiven(s, kstIFErtraegeMischfondsListe)) &&
                  (textIst(ctrl, s, tfg, "1") || textIst(ctrl, s, teilfreistellungsgewinnAnleger, "1")) &&
                  holds(ctrl.anyGiven(s, betraegeVorhanden))))
                return false;
            const IXORationalNumber abgeleitet = ctrl.roundCeiling(ctrl.summe(s, betraegeSumme).multiply(faktor04), 2);
            return zahlVergleich(ctrl, s, kstIFErtraegeMischfonds, NotEqual, abgeleitet);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_162_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_162_1", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"12", "17"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"12", "17"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"12", "17"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"12", "17"}), strIs(anlegerart, "1")});
    const FieldReference kstIFErtraegeMischfonds = relativeRef("KSt_IF_Ertraege_Mischfonds", {kCur, kCur, 1, 1, 1});
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const FieldReference teilfreistellungsgewinnAnleger =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList kstIFErtraegeMischfondsListe{kstIFErtraegeMischfonds};
    const ReferenceList betraegeVorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    const IXORationalNumber null("0");
    frame.reportWhere(
        "KSt_IF_Ertraege_Mischfonds", "10162_1",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, kstIFErtraegeMischfondsListe)) && textIst(ctrl, s, tfg, "2") &&
                   textIst(ctrl, s, teilfreistellungsgewinnAnleger, "2") &&
                   holds(ctrl.anyGiven(s, betraegeVorhanden)) &&
                   zahlVergleich(ctrl, s, kstIFErtraegeMischfonds, NotEqual, null);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_162a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_162a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"12", "17"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"12", "17"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"12", "17"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"12", "17"}), strIs(anlegerart, "1")});
    const FieldReference kstIFErtraegeMischfonds = relativeRef("KSt_IF_Ertraege_Mischfonds", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstIFErtraegeMischfondsListe{kstIFErtraegeMischfonds};
    const ReferenceList betraegeVorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    frame.reportWhere(
        "KSt_IF_Ertraege_Mischfonds", "10162a", "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allAbsent(s, kstIFErtraegeMischfondsListe)) && holds(ctrl.anyGiven(s, betraegeVorhanden));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_162b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_162b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"12", "17"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"12", "17"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"12", "17"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"12", "17"}), strIs(anlegerart, "1")});
    const FieldReference kstIFErtraegeMischfonds = relativeRef("KSt_IF_Ertraege_Mischfonds", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstIFErtraegeMischfondsListe{kstIFErtraegeMischfonds};
    const ReferenceList betraegeVorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    frame.reportWhere(
        "KSt_IF_Ertraege_Mischfonds", "10162b",
        "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).", [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, kstIFErtraegeMischfondsListe)) && holds(ctrl.allAbsent(s, betraegeVorhanden));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_163(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_163", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"13", "18"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"13", "18"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"13", "18"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"13", "18"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond4(ctrl, {inList(ertragskategorie, {"13", "18"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond5(ctrl, {inList(ertragskategorie, {"13", "18"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond6(ctrl, {inList(ertragskategorie, {"13", "18"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond7(ctrl, {inList(ertragskategorie, {"13", "18"}), strIs(anlegerart, "1")});
    const FieldReference kstIFErtraegeImmofonds = relativeRef("KSt_IF_Ertraege_Immofonds", {kCur, kCur, 1, 1, 1});
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const FieldReference teilfreistellungsgewinnAnleger =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList kstIFErtraegeImmofondsListe{kstIFErtraegeImmofonds};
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
    const IXORationalNumber faktor06("0.6");
    frame.reportWhere(
        "KSt_IF_Ertraege_Immofonds", "10163",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            if (!(holds(ctrl.allGiven(s, kstIFErtraegeImmofondsListe)) &&
                  (textIst(ctrl, s, tfg, "1") || textIst(ctrl, s, teilfreistellungsgewinnAnleger, "1")) &&
                  holds(ctrl.anyGiven(s, betraegeVorhanden))))
                return false;
            const IXORationalNumber abgeleitet = ctrl.roundCeiling(ctrl.summe(s, betraegeSumme).multiply(faktor06), 2);
            return zahlVergleich(ctrl, s, kstIFErtraegeImmofonds, NotEqual, abgeleitet);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_163_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_163_1", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"13", "18"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"13", "18"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"13", "18"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"13", "18"}), strIs(anlegerart, "1")});
    const FieldReference kstIFErtraegeImmofonds = relativeRef("KSt_IF_Ertraege_Immofonds", {kCur, kCur, 1, 1, 1});
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const FieldReference teilfreistellungsgewinnAnleger =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList kstIFErtraegeImmofondsListe{kstIFErtraegeImmofonds};
    const ReferenceList betraegeVorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    const IXORationalNumber null("0");
    frame.reportWhere(
        "KSt_IF_Ertraege_Immofonds", "10163_1",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, kstIFErtraegeImmofondsListe)) && textIst(ctrl, s, tfg, "2") &&
                   textIst(ctrl, s, teilfreistellungsgewinnAnleger, "2") &&
                   holds(ctrl.anyGiven(s, betraegeVorhanden)) &&
                   zahlVergleich(ctrl, s, kstIFErtraegeImmofonds, NotEqual, null);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_163a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_163a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"13", "18"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"13", "18"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"13", "18"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"13", "18"}), strIs(anlegerart, "1")});
    const FieldReference kstIFErtraegeImmofonds = relativeRef("KSt_IF_Ertraege_Immofonds", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstIFErtraegeImmofondsListe{kstIFErtraegeImmofonds};
    const ReferenceList betraegeVorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    frame.reportWhere(
        "KSt_IF_Ertraege_Immofonds", "10163a", "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allAbsent(s, kstIFErtraegeImmofondsListe)) && holds(ctrl.anyGiven(s, betraegeVorhanden));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_163b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_163b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"13", "18"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"13", "18"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"13", "18"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"13", "18"}), strIs(anlegerart, "1")});
    const FieldReference kstIFErtraegeImmofonds = relativeRef("KSt_IF_Ertraege_Immofonds", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstIFErtraegeImmofondsListe{kstIFErtraegeImmofonds};
    const ReferenceList betraegeVorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    frame.reportWhere(
        "KSt_IF_Ertraege_Immofonds", "10163b",
        "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).", [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, kstIFErtraegeImmofondsListe)) && holds(ctrl.allAbsent(s, betraegeVorhanden));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_164(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_164", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"14", "19"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"14", "19"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"14", "19"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"14", "19"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond4(ctrl, {inList(ertragskategorie, {"14", "19"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond5(ctrl, {inList(ertragskategorie, {"14", "19"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond6(ctrl, {inList(ertragskategorie, {"14", "19"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond7(ctrl, {inList(ertragskategorie, {"14", "19"}), strIs(anlegerart, "1")});
    const FieldReference kstIFErtraegeAuslImmofonds =
        relativeRef("KSt_IF_Ertraege_AuslImmofonds", {kCur, kCur, 1, 1, 1});
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const FieldReference teilfreistellungsgewinnAnleger =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList kstIFErtraegeAuslImmofondsListe{kstIFErtraegeAuslImmofonds};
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
    const IXORationalNumber faktor08("0.8");
    frame.reportWhere(
        "KSt_IF_Ertraege_AuslImmofonds", "10164",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            if (!(holds(ctrl.allGiven(s, kstIFErtraegeAuslImmofondsListe)) &&
                  (textIst(ctrl, s, tfg, "1") || textIst(ctrl, s, teilfreistellungsgewinnAnleger, "1")) &&
                  holds(ctrl.anyGiven(s, betraegeVorhanden))))
                return false;
            const IXORationalNumber abgeleitet = ctrl.roundCeiling(ctrl.summe(s, betraegeSumme).multiply(faktor08), 2);
            return zahlVergleich(ctrl, s, kstIFErtraegeAuslImmofonds, NotEqual, abgeleitet);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_164_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_164_1", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"14", "19"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"14", "19"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"14", "19"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"14", "19"}), strIs(anlegerart, "1")});
    const FieldReference kstIFErtraegeAuslImmofonds =
        relativeRef("KSt_IF_Ertraege_AuslImmofonds", {kCur, kCur, 1, 1, 1});
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const FieldReference teilfreistellungsgewinnAnleger =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList kstIFErtraegeAuslImmofondsListe{kstIFErtraegeAuslImmofonds};
    const ReferenceList betraegeVorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    const IXORationalNumber null("0");
    frame.reportWhere(
        "KSt_IF_Ertraege_AuslImmofonds", "10164_1",
        "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, kstIFErtraegeAuslImmofondsListe)) && textIst(ctrl, s, tfg, "2") &&
                   textIst(ctrl, s, teilfreistellungsgewinnAnleger, "2") &&
                   holds(ctrl.anyGiven(s, betraegeVorhanden)) &&
                   zahlVergleich(ctrl, s, kstIFErtraegeAuslImmofonds, NotEqual, null);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_164a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_164a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"14", "19"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"14", "19"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"14", "19"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"14", "19"}), strIs(anlegerart, "1")});
    const FieldReference kstIFErtraegeAuslImmofonds =
        relativeRef("KSt_IF_Ertraege_AuslImmofonds", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstIFErtraegeAuslImmofondsListe{kstIFErtraegeAuslImmofonds};
    const ReferenceList betraegeVorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    frame.reportWhere("KSt_IF_Ertraege_AuslImmofonds", "10164a",
                      "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allAbsent(s, kstIFErtraegeAuslImmofondsListe)) &&
                                 holds(ctrl.anyGiven(s, betraegeVorhanden));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_164b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/KStLfd/Regel_164b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!frame
             .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                            {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"14", "19"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"14", "19"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"14", "19"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"14", "19"}), strIs(anlegerart, "1")});
    const FieldReference kstIFErtraegeAuslImmofonds =
        relativeRef("KSt_IF_Ertraege_AuslImmofonds", {kCur, kCur, 1, 1, 1});
    const ReferenceList kstIFErtraegeAuslImmofondsListe{kstIFErtraegeAuslImmofonds};
    const ReferenceList betraegeVorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    frame.reportWhere("KSt_IF_Ertraege_AuslImmofonds", "10164b",
                      "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, kstIFErtraegeAuslImmofondsListe)) &&
                                 holds(ctrl.allAbsent(s, betraegeVorhanden));
                      });
}

}  // namespace tazu_invstg51feststellung_4
