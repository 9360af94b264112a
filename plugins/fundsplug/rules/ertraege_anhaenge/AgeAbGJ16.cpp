// The deemed distributed income under section 36 (5) InvStG and its two
// deductions (group AgE_abGJ16, lines 356 to 359).
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/ertraege_anhaenge/NegativerEndbestand.h"
#include "rules/ertraege_anhaenge/Positionen.h"
#include "rules/ertraege_anhaenge/Saldo.h"
#include "rules/ertraege_anhaenge/Kettenbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace ertraege_anhaenge;

namespace {

// The rows of this file's chain rules, in the order of the bodies below.
// clang-format off
const Kettenregel kAgeAbGJ16Regeln[] = {
    {"/FB/AT/EK/Eintragung/AgE_abGJ16/Regel_131", kFehlerRegel, Raum::gruppe, "AgE_P3651", "10131",
     "Das Feld wurde falsch berechnet ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"AgE_P3651"}},
      {Test::einesGegeben, {"ErtraegeVor15GJ", "Abzug_AlteNegativeErtraege", "Abzug_JungeNegativeErtraege"}},
      kFuenfzehnZeilen,
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"AgE_P3651"}},
       {Betrag::saldo, {"ErtraegeVor15GJ", "-Abzug_AlteNegativeErtraege", "-Abzug_JungeNegativeErtraege"}}}}},
    {"/FB/AT/EK/Eintragung/AgE_abGJ16/Regel_131a", kFehlerRegel, Raum::gruppe, "AgE_P3651", "10131a",
     "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::fehlt, {"AgE_P3651"}},
      {Test::einesGegeben, {"ErtraegeVor15GJ", "Abzug_AlteNegativeErtraege", "Abzug_JungeNegativeErtraege"}},
      kFuenfzehnZeilen}},
    {"/FB/AT/EK/Eintragung/AgE_abGJ16/Regel_131b", kFehlerRegel, Raum::gruppe, "AgE_P3651", "10131b",
     "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage "
     "WAGE).",
     {{Test::gegeben, {"AgE_P3651"}},
      {Test::oder, {}, {}, {
        {Test::fehlt, {"ErtraegeVor15GJ", "Abzug_AlteNegativeErtraege", "Abzug_JungeNegativeErtraege"}},
        kNichtFuenfzehnZeilen}}}},
    {"/FB/AT/EK/Eintragung/AgE_abGJ16/Regel_132a", kFehlerRegel, Raum::gruppe, "Abzug_AlteNegativeErtraege", "10132a",
     "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::fehlt, {"Abzug_AlteNegativeErtraege"}},
      {Test::gegeben, {"ErtraegeVor15GJ"}},
      {Test::gegeben, {"NANE_EB"}},
      kFuenfzehnZeilen,
      {Test::zahl, {}, {}, {}, Greater, {Betrag::feld, {"NANE_EB"}}, kNull}}},
    {"/FB/AT/EK/Eintragung/AgE_abGJ16/Regel_132b", kFehlerRegel, Raum::gruppe, "Abzug_AlteNegativeErtraege", "10132b",
     "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage "
     "WAGE).",
     {{Test::gegeben, {"Abzug_AlteNegativeErtraege"}},
      {Test::fehlt, {"ErtraegeVor15GJ"}},
      {Test::oder, {}, {}, {
        {Test::fehlt, {"NANE_EB"}},
        {Test::zahl, {}, {}, {}, LessEqual, {Betrag::feld, {"NANE_EB"}}, kNull},
        kNichtFuenfzehnZeilen}}}},
    {"/FB/AT/EK/Eintragung/AgE_abGJ16/Regel_133a", kFehlerRegel, Raum::gruppe, "Abzug_JungeNegativeErtraege", "10133a",
     "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::fehlt, {"Abzug_JungeNegativeErtraege"}},
      {Test::gegeben, {"ErtraegeVor15GJ"}},
      kFuenfzehnZeilen,
      {Test::oder, {}, {}, {
        {Test::einesGegeben, {"Endbestand*#0"}},
        {Test::und, {}, {}, {
          {Test::gegeben, {"ZusEKEB"}},
          {Test::zahl, {}, {}, {}, Less, {Betrag::feld, {"ZusEKEB"}}, kNull}}}}}}, true,
     {{Zeilenfilter::negativerEndbestand, {}, "Endbestand"}}},
    {"/FB/AT/EK/Eintragung/AgE_abGJ16/Regel_133b", kFehlerRegel, Raum::gruppe, "Abzug_JungeNegativeErtraege", "10133b",
     "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage "
     "WAGE).",
     {{Test::gegeben, {"Abzug_JungeNegativeErtraege"}},
      {Test::oder, {}, {}, {
        {Test::fehlt, {"ErtraegeVor15GJ"}},
        {Test::und, {}, {}, {
          {Test::fehlt, {"Endbestand*#0"}},
          {Test::oder, {}, {}, {
            {Test::fehlt, {"ZusEKEB"}},
            {Test::zahl, {}, {}, {}, GreaterEqual, {Betrag::feld, {"ZusEKEB"}}, kNull}}}}},
        kNichtFuenfzehnZeilen}}}, true,
     {{Zeilenfilter::negativerEndbestand, {}, "Endbestand"}}},
    {"/FB/AT/EK/Eintragung/AgE_abGJ16/Regel_171", kFehlerRegel, Raum::gruppe, "ErtraegeVor15GJ", "10171",
     "Angaben zur Ermittlung der ausschüttungsgleichen Erträge nach § 36 Absatz 5 Satz 1 "
     "InvStG sind nur zulässig, wenn in den Zeilen 336 Eintragungen für fünfzehn dem "
     "Geschäftsjahr der Feststellung vorangegangene Geschäftsjahre vorgenommen wurden ($#0$. "
     "Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"/FB/AT/EK/Eintragung/AgE_abGJ16"}},
      kNichtFuenfzehnZeilen}},
};
// clang-format on

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_131(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAgeAbGJ16Regeln[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_131a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAgeAbGJ16Regeln[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_131b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAgeAbGJ16Regeln[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_132(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/AgE_abGJ16/Regel_132", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference aufteilungsZeilen = absoluteRef("/FB/AT/EK/Eintragung/Aufteilung/Eintrag", {kCur, kCur, 1, kCur, 1, {1, 15}});
    const ReferenceList aufteilungsZeilenOnly{aufteilungsZeilen};
    const IXORationalNumber fuenfzehn("15");
    const FieldReference abzugAlteNegativeErtraege = relativeRef("Abzug_AlteNegativeErtraege", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList abzugAlteNegativeErtraegeOnly{abzugAlteNegativeErtraege};
    const FieldReference ertraegeVor15GJ = relativeRef("ErtraegeVor15GJ", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList ertraegeVor15GJOnly{ertraegeVor15GJ};
    const FieldReference naneEB = relativeRef("NANE_EB", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList naneEBOnly{naneEB};
    const IXORationalNumber null("0");
    const FieldReference summeTh = relativeRef("SummeTh", {kCur, kCur, 1, kCur, 1, 1});
    frame.reportWhere("Abzug_AlteNegativeErtraege", "10132",
                      "Das Feld wurde falsch berechnet ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, abzugAlteNegativeErtraegeOnly))) return false;
                          if (!holds(ctrl.allGiven(s, ertraegeVor15GJOnly))) return false;
                          if (!holds(ctrl.allGiven(s, naneEBOnly))) return false;
                          if (!holds(ctrl.compareNumbers(Equal, ctrl.countGiven(s, aufteilungsZeilenOnly), fuenfzehn))) return false;
                          if (!holds(ctrl.compareNumbers(Greater, ctrl.getNumber(s, naneEB), null))) return false;
                          const IXORationalNumber abgeleitet = ctrl.minWert(NumberValueSet{ctrl.getNumber(s, naneEB), ctrl.maxWert(NumberValueSet{Saldo(ctrl, s, ertraegeVor15GJ).minus(summeTh).wert(), null})});
                          return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, abzugAlteNegativeErtraege), abgeleitet));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_132a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAgeAbGJ16Regeln[3]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_132b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAgeAbGJ16Regeln[4]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_133(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/AgE_abGJ16/Regel_133", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference aufteilungsZeilen = absoluteRef("/FB/AT/EK/Eintragung/Aufteilung/Eintrag", {kCur, kCur, 1, kCur, 1, {1, 15}});
    const ReferenceList aufteilungsZeilenOnly{aufteilungsZeilen};
    const IXORationalNumber fuenfzehn("15");
    const FieldReference endbestand = relativeRef("Endbestand", {kCur, kCur, 1, kCur, 1, kCur, 1});
    const NegativerEndbestand FP_filterCond0(ctrl, endbestand);
    const NegativerEndbestand FP_filterCond1(ctrl, endbestand);
    const FieldReference negativeZeilen0 = relativeRef("Endbestand", {kCur, kCur, 1, kCur, 1, {1, 15}, 1}, &FP_filterCond0);
    const ReferenceList negativeZeilen0Only{negativeZeilen0};
    const FieldReference negativeZeilen1 = relativeRef("Endbestand", {kCur, kCur, 1, kCur, 1, {1, 15}, 1}, &FP_filterCond1);
    const ReferenceList negativeZeilen1Only{negativeZeilen1};
    const FieldReference abzugJungeNegativeErtraege = relativeRef("Abzug_JungeNegativeErtraege", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList abzugJungeNegativeErtraegeOnly{abzugJungeNegativeErtraege};
    const FieldReference ertraegeVor15GJ = relativeRef("ErtraegeVor15GJ", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList ertraegeVor15GJOnly{ertraegeVor15GJ};
    const FieldReference zusEKEB = relativeRef("ZusEKEB", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList zusEKEBOnly{zusEKEB};
    const IXORationalNumber null("0");
    const FieldReference abzugAlteNegativeErtraege = relativeRef("Abzug_AlteNegativeErtraege", {kCur, kCur, 1, kCur, 1, 1});
    const IXORationalNumber minusEins("-1");
    frame.reportWhere("Abzug_JungeNegativeErtraege", "10133",
                      "Das Feld wurde falsch berechnet ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, abzugJungeNegativeErtraegeOnly))) return false;
                          if (!holds(ctrl.allGiven(s, ertraegeVor15GJOnly))) return false;
                          if (!holds(ctrl.compareNumbers(Equal, ctrl.countGiven(s, aufteilungsZeilenOnly), fuenfzehn))) return false;
                          if (!(holds(ctrl.anyGiven(s, negativeZeilen0Only)) ||
                                 (holds(ctrl.allGiven(s, zusEKEBOnly)) && holds(ctrl.compareNumbers(Less, ctrl.getNumber(s, zusEKEB), null))))) return false;
                          const IXORationalNumber abgeleitet = ctrl.minWert(NumberValueSet{Saldo(ctrl, s, ertraegeVor15GJ).minus(abzugAlteNegativeErtraege).wert(), ctrl.summe(s, negativeZeilen1Only).multiply(minusEins).add(ctrl.minWert(NumberValueSet{ctrl.getNumber(s, zusEKEB), null}).multiply(minusEins))});
                          return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, abzugJungeNegativeErtraege), abgeleitet));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_133a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAgeAbGJ16Regeln[5]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_133b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAgeAbGJ16Regeln[6]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_171(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAgeAbGJ16Regeln[7]);
}

}  // namespace tazu_invstg51feststellung_4
