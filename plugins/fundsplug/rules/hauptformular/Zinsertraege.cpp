// Interest income of the fiscal year on Anlage FB.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/gemeinsam/Kettenregel.h"
#include "rules/hauptformular/Vergleiche.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace gemeinsam;

namespace {

// The rows of this file's rules that test single statements.
// clang-format off
const Kettenregel kKettenregeln[] = {
    {"/FB/GJF/Festst_Zinsertrag/Ermittlung_Zinsertrag/Regel_259", kFehlerRegel, Raum::anlegerTief, "Zwischensumme", "10259",
     "Der nach § 46 Absatz 2 InvStG ermittelte anzusetzende Zinsertrag (Zeile 35) muss angegeben "
     "werden ($#0$. Anleger).",
     {{Test::anlegerDa, {"/FB"}},
      {Test::fehlt, {"Zwischensumme"}},
      {Test::gegeben, {"Schlussausschuettung"}}}},
    {"/FB/GJF/Festst_Zinsertrag/Ermittlung_Zinsertrag/Regel_263ab", kFehlerRegel, Raum::anlegerTief, "Neg_ZinsertragVJ_1", "10263ab",
     "Bei einem Übertragsfeld muss das Ziel und das Quellfeld stets gemeinsam angegeben werden "
     "($#0$. Anleger).",
     {{Test::teilweise, {"Neg_ZinsertragVJ_1", "Minderung"}}}},
    {"/FB/GJF/Festst_Zinsertrag/Ermittlung_Zinsertrag/Regel_263", kFehlerRegel, Raum::anlegerTief, "Neg_ZinsertragVJ_1", "10263",
     "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).",
     {{Test::gegeben, {"Neg_ZinsertragVJ_1"}},
      {Test::gegeben, {"Minderung"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"Neg_ZinsertragVJ_1"}}, {Betrag::feld, {"Minderung"}}}}},
};
// clang-format on

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_78(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/FB/GJF/Festst_Zinsertrag/Regel_78", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1}).restrictTo(indexes))
        return;
    const FieldReference zinsertraege = relativeRef("Zinsertraege", {kCur, 1, 1, 1});
    const FieldReference zinsertragP46Abs1S1 = relativeRef("Zinsertrag_P46Abs1S1", {kCur, 1, 1, 1, 1});
    const ReferenceList zinsertraegeListe{zinsertraege};
    const ReferenceList zinsertragP46Abs1S1Liste{zinsertragP46Abs1S1};
    frame.reportWhere(
        "Zinsertraege", "10078", "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, zinsertraegeListe)) &&
                   ((holds(ctrl.allGiven(s, zinsertragP46Abs1S1Liste)) &&
                     holds(ctrl.compareNumbers(Less, ctrl.getNumber(s, zinsertragP46Abs1S1), IXORationalNumber("0"))) &&
                     holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, zinsertraege), IXORationalNumber("0")))) ||
                    (holds(ctrl.allGiven(s, zinsertragP46Abs1S1Liste)) &&
                     holds(ctrl.compareNumbers(GreaterEqual, ctrl.getNumber(s, zinsertragP46Abs1S1),
                                               IXORationalNumber("0"))) &&
                     holds(vergleicheZahlen(
                         ctrl, NotEqual,
                         {ctrl.getNumber(s, zinsertraege), ctrl.absolute(ctrl.getNumber(s, zinsertragP46Abs1S1))}))));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_78ab(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/FB/GJF/Festst_Zinsertrag/Regel_78ab", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference zinsertraege = relativeRef("Zinsertraege", {kCur, 1, 1, 1});
    const FieldReference zinsertragP46Abs1S1 = relativeRef("Zinsertrag_P46Abs1S1", {kCur, 1, 1, 1, 1});
    const FieldReference zwischensumme = relativeRef("Zwischensumme", {kCur, 1, 1, 1, 1});
    const FieldReference fbGruppe = absoluteRef("/FB", {kCur});
    const ReferenceList felder1{zinsertraege, zinsertragP46Abs1S1, zwischensumme};
    frame.reportWhere("Zinsertrag_P46Abs1S1", "10078ab",
                      "Die Zeilen 34, 35 und 37 müssen gemeinsam angegeben werden ($#0$. Anleger).",
                      [&](const IterationState& s) {
                          return holds(ctrl.partlyGiven(s, felder1)) &&
                                 holds(ctrl.elementExistsAt("FB", s.index(1), kAlle, s, fbGruppe));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_79(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/FB/GJF/Festst_Zinsertrag/Ermittlung_Zinsertrag/Regel_79", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference zinsertragP46Abs1S1 = relativeRef("Zinsertrag_P46Abs1S1", {kCur, 1, 1, 1, 1});
    const FieldReference zwischensumme = relativeRef("Zwischensumme", {kCur, 1, 1, 1, 1});
    const FieldReference negZinsertragVJ1 = relativeRef("Neg_ZinsertragVJ_1", {kCur, 1, 1, 1, 1});
    const ReferenceList zinsertragP46Abs1S1Liste{zinsertragP46Abs1S1};
    const ReferenceList zwischensummeListe{zwischensumme};
    frame.reportWhere("Zinsertrag_P46Abs1S1", "10079", "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, zinsertragP46Abs1S1Liste)) &&
                                 holds(ctrl.allGiven(s, zwischensummeListe)) &&
                                 holds(vergleicheZahlen(
                                     ctrl, NotEqual,
                                     {ctrl.getNumber(s, zinsertragP46Abs1S1),
                                      ctrl.getNumber(s, zwischensumme).subtract(ctrl.getNumber(s, negZinsertragVJ1))}));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_258(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/FB/GJF/Festst_Zinsertrag/Ermittlung_Zinsertrag/Regel_258", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1, 1})
             .restrictTo(indexes))
        return;
    const FieldReference negZinsertragVJ1 = relativeRef("Neg_ZinsertragVJ_1", {kCur, 1, 1, 1, 1});
    const FieldReference zinsertragP46Abs1S1 = relativeRef("Zinsertrag_P46Abs1S1", {kCur, 1, 1, 1, 1});
    const FieldReference zwischensumme = relativeRef("Zwischensumme", {kCur, 1, 1, 1, 1});
    const FieldReference zinsertraege = relativeRef("Zinsertraege", {kCur, 1, 1, 1});
    const ReferenceList negZinsertragVJ1Liste{negZinsertragVJ1};
    const ReferenceList felder1{zinsertragP46Abs1S1, zwischensumme, zinsertraege};
    frame.reportWhere(
        "Neg_ZinsertragVJ_1", "10258",
        "Die Angabe des negativen Zinsertrags nach § 46 Absatz 3 Halbsatz 2 InvStG kann nur im Falle der Ermittlung "
        "und Feststellung des Zinsertrags im Sinne des § 46 Absatz 1 Satz 1 InvStG angegeben werden ($#0$. Anleger).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, negZinsertragVJ1Liste)) && holds(ctrl.anyAbsent(s, felder1));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_296(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/FB/GJF/Festst_Zinsertrag/Regel_296", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1}).restrictTo(indexes))
        return;
    const FieldReference zinsertraege = relativeRef("Zinsertraege", {kCur, 1, 1, 1});
    const FieldReference zinsertraegeZuordnungAlle = relativeRef("ZinsertraegeZuordnung", {kCur, {1, 366}, 1, 1});
    const ReferenceList zinsertraegeListe{zinsertraege};
    const ReferenceList zinsertraegeZuordnungAlleListe{zinsertraegeZuordnungAlle};
    frame.reportWhere("Zinsertraege", "10296",
                      "Der kumulierte Betrag aller Zeilen 145 der Anlagen ATV darf nicht größer sein als der Betrag in "
                      "Zeile 34 ($#0$. Anleger).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, zinsertraegeListe)) &&
                                 holds(ctrl.anyGiven(s, zinsertraegeZuordnungAlleListe)) &&
                                 holds(vergleicheZahlen(
                                     ctrl, Greater,
                                     {ctrl.summe(s, zinsertraegeZuordnungAlleListe), ctrl.getNumber(s, zinsertraege)}));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_259(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_263ab(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_263(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[2]);
}

}  // namespace tazu_invstg51feststellung_4
