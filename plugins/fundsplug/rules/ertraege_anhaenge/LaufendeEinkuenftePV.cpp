// The current income of private-asset investors (lines 193 to 197 of an
// Anlage ATV); line 195 is derived from line 332a of the entries of investor
// kind 3 in the income categories 1, 6, 7 and 15.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "ruleruntime/core/DataFilter.h"
#include "ruleruntime/core/ValueLists.h"
#include "rules/ertraege_anhaenge/Positionen.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace ertraege_anhaenge;

void R_tazu_invstg51feststellung_4::mvk_Regel_689(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_689", kFehlerRegel);
    if (!anlagenATV(frame, indexes)) return;
    const FieldReference estLfdPV = absoluteRef("/FB/AT/BGrl/EStLfdPV", {kCur, kCur, 1, 1});
    const ReferenceList estLfdPVOnly{estLfdPV};
    const FieldReference zurechBetraege = relativeRef("EStLfdPV_ZurechBetraege", {kCur, kCur, 1, 1, 1});
    const FieldReference immoZurechBetraege = relativeRef("EStLfdPV_ImmoZurechBetraege", {kCur, kCur, 1, 1, 1});
    const FieldReference absetzungsbetraege = relativeRef("EStLfdPV_Absetzungsbetraege", {kCur, kCur, 1, 1, 1});
    const FieldReference agEderVJ = relativeRef("EStLfdPV_agEderVJ", {kCur, kCur, 1, 1, 1});
    const FieldReference substanzbetraege = relativeRef("EStLfdPV_Substanzbetraege", {kCur, kCur, 1, 1, 1});
    const ReferenceList zeilen193bis197{zurechBetraege, immoZurechBetraege, absetzungsbetraege, agEderVJ, substanzbetraege};
    const StringValueSet werte135 = makeValueSet("1", "3", "5");
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    frame.reportWhere("EStLfdPV_ZurechBetraege", "10689",
                      "Die Zeilen 193 bis 197 dürfen nur im Fall einer Zwischenausschüttung, "
                      "Schlussausschüttung oder Teilausschüttung eingegeben werden ($#0$. Anleger, $#1$. Anlage "
                      "ATV).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, estLfdPVOnly))) return false;
                          if (!holds(ctrl.anyGiven(s, zeilen193bis197))) return false;
                          return holds(ctrl.isNotInList(s, ertragsverwendung, werte135));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_813(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_813", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenATV(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"1", "6", "7", "15"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"1", "6", "7", "15"}), strIs(anlegerart, "3")});
    const FieldReference absetzungsZeilen0 = relativeRef("AusgeschAbsetzungsbetraege", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0);
    const FieldReference absetzungsZeilen1 = relativeRef("AusgeschAbsetzungsbetraege", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1);
    const ReferenceList absetzungsZeilen0Only{absetzungsZeilen0};
    const ReferenceList absetzungsZeilen1Only{absetzungsZeilen1};
    const FieldReference absetzungsbetraege = relativeRef("EStLfdPV_Absetzungsbetraege", {kCur, kCur, 1, 1, 1});
    const ReferenceList absetzungsbetraegeOnly{absetzungsbetraege};
    const StringValueSet werte135 = makeValueSet("1", "3", "5");
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const StringValueSet werte124 = makeValueSet("1", "2", "4");
    const FieldReference ermittlungAbsetzungsbetraege = relativeRef("ErmittlungAbsetzungsbetraege", {1, 1, 1});
    frame.reportWhere("EStLfdPV_Absetzungsbetraege", "10813",
                      "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten "
                      "Einkünften fehlerhaft abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, absetzungsbetraegeOnly))) return false;
                          if (!holds(ctrl.isInList(s, ertragsverwendung, werte135))) return false;
                          if (!holds(ctrl.isInList(s, ermittlungAbsetzungsbetraege, werte124))) return false;
                          if (!holds(ctrl.anyGiven(s, absetzungsZeilen0Only))) return false;
                          return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, absetzungsbetraege), ctrl.summe(s, absetzungsZeilen1Only)));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_813a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_813a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenATV(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"1", "6", "7", "15"}), strIs(anlegerart, "3")});
    const FieldReference absetzungsZeilen0 = relativeRef("AusgeschAbsetzungsbetraege", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0);
    const ReferenceList absetzungsZeilen0Only{absetzungsZeilen0};
    const FieldReference absetzungsbetraege = relativeRef("EStLfdPV_Absetzungsbetraege", {kCur, kCur, 1, 1, 1});
    const ReferenceList absetzungsbetraegeOnly{absetzungsbetraege};
    const StringValueSet werte135 = makeValueSet("1", "3", "5");
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const StringValueSet werte124 = makeValueSet("1", "2", "4");
    const FieldReference ermittlungAbsetzungsbetraege = relativeRef("ErmittlungAbsetzungsbetraege", {1, 1, 1});
    frame.reportWhere("EStLfdPV_Absetzungsbetraege", "10813a",
                      "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allAbsent(s, absetzungsbetraegeOnly))) return false;
                          if (!holds(ctrl.isInList(s, ertragsverwendung, werte135))) return false;
                          if (!holds(ctrl.isInList(s, ermittlungAbsetzungsbetraege, werte124))) return false;
                          return holds(ctrl.anyGiven(s, absetzungsZeilen0Only));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_813b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_813b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenATV(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"1", "6", "7", "15"}), strIs(anlegerart, "3")});
    const FieldReference absetzungsZeilen0 = relativeRef("AusgeschAbsetzungsbetraege", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0);
    const ReferenceList absetzungsZeilen0Only{absetzungsZeilen0};
    const FieldReference absetzungsbetraege = relativeRef("EStLfdPV_Absetzungsbetraege", {kCur, kCur, 1, 1, 1});
    const ReferenceList absetzungsbetraegeOnly{absetzungsbetraege};
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const ReferenceList ertragsverwendungOnly{ertragsverwendung};
    const StringValueSet werte135 = makeValueSet("1", "3", "5");
    const FieldReference ermittlungAbsetzungsbetraege = relativeRef("ErmittlungAbsetzungsbetraege", {1, 1, 1});
    const ReferenceList ermittlungAbsetzungsbetraegeOnly{ermittlungAbsetzungsbetraege};
    const StringValueSet werte124 = makeValueSet("1", "2", "4");
    frame.reportWhere("EStLfdPV_Absetzungsbetraege", "10813b",
                      "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, absetzungsbetraegeOnly))) return false;
                          return (holds(ctrl.allAbsent(s, ertragsverwendungOnly)) ||
                                 holds(ctrl.isNotInList(s, ertragsverwendung, werte135)) ||
                                 holds(ctrl.allAbsent(s, ermittlungAbsetzungsbetraegeOnly)) ||
                                 holds(ctrl.isNotInList(s, ermittlungAbsetzungsbetraege, werte124)) ||
                                 holds(ctrl.allAbsent(s, absetzungsZeilen0Only)));
                      });
}

}  // namespace tazu_invstg51feststellung_4
