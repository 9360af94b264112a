// The old negative income of a breakdown (lines 351 to 355): admissible only
// with all fifteen rows of line 336, a reduction by sale only with a sale.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "ruleruntime/core/DataFilter.h"
#include "ruleruntime/core/ValueLists.h"
#include "rules/ertraege_anhaenge/Positionen.h"
#include "rules/ertraege_anhaenge/Saldo.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace ertraege_anhaenge;

void R_tazu_invstg51feststellung_4::mvk_Regel_130(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Aufteilung/AlteNegativeErtraege/Regel_130", kFehlerRegel);
    if (!eintraege(frame, indexes, 3)) return;
    const FieldReference aufteilungsZeilen = absoluteRef("/FB/AT/EK/Eintragung/Aufteilung/Eintrag", {kCur, kCur, 1, kCur, 1, {1, 15}});
    const ReferenceList aufteilungsZeilenOnly{aufteilungsZeilen};
    const IXORationalNumber fuenfzehn("15");
    const FieldReference naneEB = relativeRef("NANE_EB", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList naneEBOnly{naneEB};
    const FieldReference alteNegativeErtraege = absoluteRef("/FB/AT/EK/Eintragung/Aufteilung/AlteNegativeErtraege", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList alteNegativeErtraegeOnly{alteNegativeErtraege};
    const FieldReference anfangsbestand = relativeRef("Anfangsbestand", {kCur, kCur, 1, kCur, 1, 1, 1});
    const FieldReference zugang16 = relativeRef("Zugang16", {kCur, kCur, 1, kCur, 1, 1, 1});
    const FieldReference minderungAgE = relativeRef("MinderungAgE", {kCur, kCur, 1, kCur, 1, 1, 1});
    const FieldReference minderungVerausserung = relativeRef("MinderungVerausserung", {kCur, kCur, 1, kCur, 1, 1, 1});
    frame.reportWhere("NANE_EB", "10130",
                      "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage "
                      "WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, naneEBOnly))) return false;
                          if (!holds(ctrl.allGiven(s, alteNegativeErtraegeOnly))) return false;
                          if (!holds(ctrl.compareNumbers(Equal, ctrl.countGiven(s, aufteilungsZeilenOnly), fuenfzehn))) return false;
                          const IXORationalNumber abgeleitet = Saldo(ctrl, s, anfangsbestand).plus(zugang16).minus(minderungAgE).minus(minderungVerausserung).wert();
                          return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, naneEB), abgeleitet));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_130a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Aufteilung/AlteNegativeErtraege/Regel_130a", kHinweisRegel);
    if (!eintraege(frame, indexes, 3)) return;
    const FieldReference aufteilungsZeilen = absoluteRef("/FB/AT/EK/Eintragung/Aufteilung/Eintrag", {kCur, kCur, 1, kCur, 1, {1, 15}});
    const ReferenceList aufteilungsZeilenOnly{aufteilungsZeilen};
    const IXORationalNumber fuenfzehn("15");
    const FieldReference naneEB = relativeRef("NANE_EB", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList naneEBOnly{naneEB};
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const ReferenceList ertragsverwendungOnly{ertragsverwendung};
    frame.reportWhere("NANE_EB", "10130a",
                      "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allAbsent(s, naneEBOnly))) return false;
                          if (!holds(ctrl.allGiven(s, ertragsverwendungOnly))) return false;
                          return holds(ctrl.compareNumbers(Equal, ctrl.countGiven(s, aufteilungsZeilenOnly), fuenfzehn));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_130b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Aufteilung/AlteNegativeErtraege/Regel_130b", kFehlerRegel);
    if (!eintraege(frame, indexes, 3)) return;
    const FieldReference aufteilungsZeilen = absoluteRef("/FB/AT/EK/Eintragung/Aufteilung/Eintrag", {kCur, kCur, 1, kCur, 1, {1, 15}});
    const ReferenceList aufteilungsZeilenOnly{aufteilungsZeilen};
    const IXORationalNumber fuenfzehn("15");
    const FieldReference naneEB = relativeRef("NANE_EB", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList naneEBOnly{naneEB};
    const FieldReference anfangsbestand = relativeRef("Anfangsbestand", {kCur, kCur, 1, kCur, 1, 1, 1});
    const FieldReference zugang16 = relativeRef("Zugang16", {kCur, kCur, 1, kCur, 1, 1, 1});
    const FieldReference minderungAgE = relativeRef("MinderungAgE", {kCur, kCur, 1, kCur, 1, 1, 1});
    const FieldReference minderungVerausserung = relativeRef("MinderungVerausserung", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList bewegungen{anfangsbestand, zugang16, minderungAgE, minderungVerausserung};
    frame.reportWhere("NANE_EB", "10130b",
                      "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage "
                      "WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, naneEBOnly))) return false;
                          return (holds(ctrl.allAbsent(s, bewegungen)) ||
                                 holds(ctrl.compareNumbers(NotEqual, ctrl.countGiven(s, aufteilungsZeilenOnly), fuenfzehn)));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_170(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Aufteilung/AlteNegativeErtraege/Regel_170", kFehlerRegel);
    if (!eintraege(frame, indexes, 3)) return;
    const FieldReference aufteilungsZeilen = absoluteRef("/FB/AT/EK/Eintragung/Aufteilung/Eintrag", {kCur, kCur, 1, kCur, 1, {1, 15}});
    const ReferenceList aufteilungsZeilenOnly{aufteilungsZeilen};
    const IXORationalNumber fuenfzehn("15");
    const FieldReference alteNegativeErtraege = absoluteRef("/FB/AT/EK/Eintragung/Aufteilung/AlteNegativeErtraege", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList alteNegativeErtraegeOnly{alteNegativeErtraege};
    frame.reportWhere("Anfangsbestand", "10170",
                      "Angaben zu den noch nicht ausgeglichenen negativen Erträge nach § 41 InvStG aus "
                      "Geschäftsjahren, die vor dem fünfzehnten dem Geschäftsjahr der Feststellung "
                      "vorangegangenen Geschäftsjahr liegen, sind nur zulässig, wenn in den Zeilen 336 "
                      "Eintragungen für fünfzehn dem Geschäftsjahr der Feststellung vorangegangene "
                      "Geschäftsjahre vorgenommen wurden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, alteNegativeErtraegeOnly))) return false;
                          return holds(ctrl.compareNumbers(NotEqual, ctrl.countGiven(s, aufteilungsZeilenOnly), fuenfzehn));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_553(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Aufteilung/AlteNegativeErtraege/Regel_553", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!eintraege(frame, indexes, 3)) return;
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragsverwendung, "2")});
    const FieldReference veraeusserungen = relativeRef("Ertragsverwendung", {kCur, {1, 366}, 1, 1}, &FP_filterCond0);
    const ReferenceList veraeusserungenOnly{veraeusserungen};
    const FieldReference minderungVerausserung = relativeRef("MinderungVerausserung", {kCur, kCur, 1, kCur, 1, 1, 1});
    const ReferenceList minderungVerausserungOnly{minderungVerausserung};
    frame.reportWhere("MinderungVerausserung", "10553",
                      "Das Feld wurde angegeben, obwohl keine Veräußerung von Spezial-Investmentanteilen "
                      "angegeben wurde ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, minderungVerausserungOnly))) return false;
                          return holds(ctrl.allAbsent(s, veraeusserungenOnly));
                      });
}

}  // namespace tazu_invstg51feststellung_4
