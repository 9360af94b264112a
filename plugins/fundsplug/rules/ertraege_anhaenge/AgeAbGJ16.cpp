// The deemed distributed income under section 36 (5) InvStG and its two
// deductions (group AgE_abGJ16, lines 356 to 359).
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "ruleruntime/core/ValueLists.h"
#include "rules/ertraege_anhaenge/NegativerEndbestand.h"
#include "rules/ertraege_anhaenge/Positionen.h"
#include "rules/ertraege_anhaenge/Saldo.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace ertraege_anhaenge;

void R_tazu_invstg51feststellung_4::mvk_Regel_131(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/AgE_abGJ16/Regel_131", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference aufteilungsZeilen = absoluteRef("/FB/AT/EK/Eintragung/Aufteilung/Eintrag", {kCur, kCur, 1, kCur, 1, {1, 15}});
    const ReferenceList aufteilungsZeilenOnly{aufteilungsZeilen};
    const IXORationalNumber fuenfzehn("15");
    const FieldReference agEP3651 = relativeRef("AgE_P3651", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList agEP3651Only{agEP3651};
    const FieldReference ertraegeVor15GJ = relativeRef("ErtraegeVor15GJ", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference abzugAlteNegativeErtraege = relativeRef("Abzug_AlteNegativeErtraege", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference abzugJungeNegativeErtraege = relativeRef("Abzug_JungeNegativeErtraege", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList ermittlungsZeilen{ertraegeVor15GJ, abzugAlteNegativeErtraege, abzugJungeNegativeErtraege};
    frame.reportWhere("AgE_P3651", "10131",
                      "Das Feld wurde falsch berechnet ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, agEP3651Only))) return false;
                          if (!holds(ctrl.anyGiven(s, ermittlungsZeilen))) return false;
                          if (!holds(ctrl.compareNumbers(Equal, ctrl.countGiven(s, aufteilungsZeilenOnly), fuenfzehn))) return false;
                          const IXORationalNumber abgeleitet = Saldo(ctrl, s, ertraegeVor15GJ).minus(abzugAlteNegativeErtraege).minus(abzugJungeNegativeErtraege).wert();
                          return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, agEP3651), abgeleitet));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_131a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/AgE_abGJ16/Regel_131a", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference aufteilungsZeilen = absoluteRef("/FB/AT/EK/Eintragung/Aufteilung/Eintrag", {kCur, kCur, 1, kCur, 1, {1, 15}});
    const ReferenceList aufteilungsZeilenOnly{aufteilungsZeilen};
    const IXORationalNumber fuenfzehn("15");
    const FieldReference agEP3651 = relativeRef("AgE_P3651", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList agEP3651Only{agEP3651};
    const FieldReference ertraegeVor15GJ = relativeRef("ErtraegeVor15GJ", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference abzugAlteNegativeErtraege = relativeRef("Abzug_AlteNegativeErtraege", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference abzugJungeNegativeErtraege = relativeRef("Abzug_JungeNegativeErtraege", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList ermittlungsZeilen{ertraegeVor15GJ, abzugAlteNegativeErtraege, abzugJungeNegativeErtraege};
    frame.reportWhere("AgE_P3651", "10131a",
                      "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allAbsent(s, agEP3651Only))) return false;
                          if (!holds(ctrl.anyGiven(s, ermittlungsZeilen))) return false;
                          return holds(ctrl.compareNumbers(Equal, ctrl.countGiven(s, aufteilungsZeilenOnly), fuenfzehn));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_131b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/AgE_abGJ16/Regel_131b", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference aufteilungsZeilen = absoluteRef("/FB/AT/EK/Eintragung/Aufteilung/Eintrag", {kCur, kCur, 1, kCur, 1, {1, 15}});
    const ReferenceList aufteilungsZeilenOnly{aufteilungsZeilen};
    const IXORationalNumber fuenfzehn("15");
    const FieldReference agEP3651 = relativeRef("AgE_P3651", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList agEP3651Only{agEP3651};
    const FieldReference ertraegeVor15GJ = relativeRef("ErtraegeVor15GJ", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference abzugAlteNegativeErtraege = relativeRef("Abzug_AlteNegativeErtraege", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference abzugJungeNegativeErtraege = relativeRef("Abzug_JungeNegativeErtraege", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList ermittlungsZeilen{ertraegeVor15GJ, abzugAlteNegativeErtraege, abzugJungeNegativeErtraege};
    frame.reportWhere("AgE_P3651", "10131b",
                      "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage "
                      "WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, agEP3651Only))) return false;
                          return (holds(ctrl.allAbsent(s, ermittlungsZeilen)) ||
                                 holds(ctrl.compareNumbers(NotEqual, ctrl.countGiven(s, aufteilungsZeilenOnly), fuenfzehn)));
                      });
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
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/AgE_abGJ16/Regel_132a", kFehlerRegel);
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
    frame.reportWhere("Abzug_AlteNegativeErtraege", "10132a",
                      "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allAbsent(s, abzugAlteNegativeErtraegeOnly))) return false;
                          if (!holds(ctrl.allGiven(s, ertraegeVor15GJOnly))) return false;
                          if (!holds(ctrl.allGiven(s, naneEBOnly))) return false;
                          if (!holds(ctrl.compareNumbers(Equal, ctrl.countGiven(s, aufteilungsZeilenOnly), fuenfzehn))) return false;
                          return holds(ctrl.compareNumbers(Greater, ctrl.getNumber(s, naneEB), null));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_132b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/AgE_abGJ16/Regel_132b", kFehlerRegel);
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
    frame.reportWhere("Abzug_AlteNegativeErtraege", "10132b",
                      "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage "
                      "WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, abzugAlteNegativeErtraegeOnly))) return false;
                          if (!holds(ctrl.allAbsent(s, ertraegeVor15GJOnly))) return false;
                          return (holds(ctrl.allAbsent(s, naneEBOnly)) ||
                                 holds(ctrl.compareNumbers(LessEqual, ctrl.getNumber(s, naneEB), null)) ||
                                 holds(ctrl.compareNumbers(NotEqual, ctrl.countGiven(s, aufteilungsZeilenOnly), fuenfzehn)));
                      });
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
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/AgE_abGJ16/Regel_133a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference aufteilungsZeilen = absoluteRef("/FB/AT/EK/Eintragung/Aufteilung/Eintrag", {kCur, kCur, 1, kCur, 1, {1, 15}});
    const ReferenceList aufteilungsZeilenOnly{aufteilungsZeilen};
    const IXORationalNumber fuenfzehn("15");
    const FieldReference endbestand = relativeRef("Endbestand", {kCur, kCur, 1, kCur, 1, kCur, 1});
    const NegativerEndbestand FP_filterCond0(ctrl, endbestand);
    const FieldReference negativeZeilen0 = relativeRef("Endbestand", {kCur, kCur, 1, kCur, 1, {1, 15}, 1}, &FP_filterCond0);
    const ReferenceList negativeZeilen0Only{negativeZeilen0};
    const FieldReference abzugJungeNegativeErtraege = relativeRef("Abzug_JungeNegativeErtraege", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList abzugJungeNegativeErtraegeOnly{abzugJungeNegativeErtraege};
    const FieldReference ertraegeVor15GJ = relativeRef("ErtraegeVor15GJ", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList ertraegeVor15GJOnly{ertraegeVor15GJ};
    const FieldReference zusEKEB = relativeRef("ZusEKEB", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList zusEKEBOnly{zusEKEB};
    const IXORationalNumber null("0");
    frame.reportWhere("Abzug_JungeNegativeErtraege", "10133a",
                      "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allAbsent(s, abzugJungeNegativeErtraegeOnly))) return false;
                          if (!holds(ctrl.allGiven(s, ertraegeVor15GJOnly))) return false;
                          if (!holds(ctrl.compareNumbers(Equal, ctrl.countGiven(s, aufteilungsZeilenOnly), fuenfzehn))) return false;
                          return (holds(ctrl.anyGiven(s, negativeZeilen0Only)) ||
                                 (holds(ctrl.allGiven(s, zusEKEBOnly)) && holds(ctrl.compareNumbers(Less, ctrl.getNumber(s, zusEKEB), null))));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_133b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/AgE_abGJ16/Regel_133b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference aufteilungsZeilen = absoluteRef("/FB/AT/EK/Eintragung/Aufteilung/Eintrag", {kCur, kCur, 1, kCur, 1, {1, 15}});
    const ReferenceList aufteilungsZeilenOnly{aufteilungsZeilen};
    const IXORationalNumber fuenfzehn("15");
    const FieldReference endbestand = relativeRef("Endbestand", {kCur, kCur, 1, kCur, 1, kCur, 1});
    const NegativerEndbestand FP_filterCond0(ctrl, endbestand);
    const FieldReference negativeZeilen0 = relativeRef("Endbestand", {kCur, kCur, 1, kCur, 1, {1, 15}, 1}, &FP_filterCond0);
    const ReferenceList negativeZeilen0Only{negativeZeilen0};
    const FieldReference abzugJungeNegativeErtraege = relativeRef("Abzug_JungeNegativeErtraege", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList abzugJungeNegativeErtraegeOnly{abzugJungeNegativeErtraege};
    const FieldReference ertraegeVor15GJ = relativeRef("ErtraegeVor15GJ", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList ertraegeVor15GJOnly{ertraegeVor15GJ};
    const FieldReference zusEKEB = relativeRef("ZusEKEB", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList zusEKEBOnly{zusEKEB};
    const IXORationalNumber null("0");
    frame.reportWhere("Abzug_JungeNegativeErtraege", "10133b",
                      "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage "
                      "WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, abzugJungeNegativeErtraegeOnly))) return false;
                          return (holds(ctrl.allAbsent(s, ertraegeVor15GJOnly)) ||
                                 (holds(ctrl.allAbsent(s, negativeZeilen0Only)) && (holds(ctrl.allAbsent(s, zusEKEBOnly)) ||
                                 holds(ctrl.compareNumbers(GreaterEqual, ctrl.getNumber(s, zusEKEB), null)))) ||
                                 holds(ctrl.compareNumbers(NotEqual, ctrl.countGiven(s, aufteilungsZeilenOnly), fuenfzehn)));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_171(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/AgE_abGJ16/Regel_171", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference aufteilungsZeilen = absoluteRef("/FB/AT/EK/Eintragung/Aufteilung/Eintrag", {kCur, kCur, 1, kCur, 1, {1, 15}});
    const ReferenceList aufteilungsZeilenOnly{aufteilungsZeilen};
    const IXORationalNumber fuenfzehn("15");
    const FieldReference agEabGJ16 = absoluteRef("/FB/AT/EK/Eintragung/AgE_abGJ16", {kCur, kCur, 1, kCur, 1});
    const ReferenceList agEabGJ16Only{agEabGJ16};
    frame.reportWhere("ErtraegeVor15GJ", "10171",
                      "Angaben zur Ermittlung der ausschüttungsgleichen Erträge nach § 36 Absatz 5 Satz 1 "
                      "InvStG sind nur zulässig, wenn in den Zeilen 336 Eintragungen für fünfzehn dem "
                      "Geschäftsjahr der Feststellung vorangegangene Geschäftsjahre vorgenommen wurden ($#0$. "
                      "Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, agEabGJ16Only))) return false;
                          return holds(ctrl.compareNumbers(NotEqual, ctrl.countGiven(s, aufteilungsZeilenOnly), fuenfzehn));
                      });
}

}  // namespace tazu_invstg51feststellung_4
