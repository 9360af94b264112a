// The base amounts of the current private-asset income (BGrl/EStLfdPV): the
// distributed and deemed-distributed income of the rows of Anlegerart "3",
// their total, the income after corrections, and the cap of the previous
// years' deemed-distributed income.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/besteuerungsgrundlagen/Iterationsraeume.h"
#include "rules/besteuerungsgrundlagen/Meldungstexte.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;

void R_tazu_invstg51feststellung_4::mvk_Regel_336(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_336", kFehlerRegel);
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference eStLfdPVGruppe = absoluteRef("/FB/AT/BGrl/EStLfdPV", {kCur, kCur, 1, 1});
    const FieldReference eStLfdPV_agEderVJ = relativeRef("EStLfdPV_agEderVJ", {kCur, kCur, 1, 1, 1});
    const FieldReference nPPV_VJ = relativeRef("NPPV_VJ", {kCur, 1, 1, 1, 1, 1});
    const ReferenceList given1{eStLfdPVGruppe};
    const ReferenceList given2{eStLfdPV_agEderVJ};
    const ReferenceList given3{nPPV_VJ};
    frame.reportWhere("EStLfdPV_agEderVJ", "10336",
                      "Die ausgeschütteten ausschüttungsgleichen Erträge der Vorjahre können maximal der Summe der "
                      "noch nicht zur Ausschüttung verwendeten ausschüttungsgleichen Erträge zum Ende des "
                      "vorangegangenen Geschäftsjahres (Zeile 73) entsprechen ($#0$. Anleger, $#1$. Anlage ATV).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allGiven(s, given2)) &&
                                 holds(ctrl.allGiven(s, given3)) &&
                                 holds(ctrl.compareNumbers(Greater, ctrl.getNumber(s, eStLfdPV_agEderVJ),
                                                           ctrl.getNumber(s, nPPV_VJ)));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_340(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_340", kFehlerRegel);
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference eStLfdPV_SPIF_Ertraege = relativeRef("EStLfdPV_SPIF_Ertraege", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdPV_SPIF_ErtraegeVorKorr =
        relativeRef("EStLfdPV_SPIF_ErtraegeVorKorr", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdPV_inlBetEin = relativeRef("EStLfdPV_inlBetEin", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdPV_inlImmoErt = relativeRef("EStLfdPV_inlImmoErt", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdPV_DBAsteuerfrei = relativeRef("EStLfdPV_DBAsteuerfrei", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdPV_IF_Ertraege_Aktienfonds =
        relativeRef("EStLfdPV_IF_Ertraege_Aktienfonds", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdPV_IF_Ertraege_Mischfonds =
        relativeRef("EStLfdPV_IF_Ertraege_Mischfonds", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdPV_IF_Ertraege_Immofonds =
        relativeRef("EStLfdPV_IF_Ertraege_Immofonds", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdPV_IF_Ertraege_AuslImmofonds =
        relativeRef("EStLfdPV_IF_Ertraege_AuslImmofonds", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdPV_AbkG_TFG = relativeRef("EStLfdPV_AbkG_TFG", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdPV_AbzFaehigeAuslSt = relativeRef("EStLfdPV_AbzFaehigeAuslSt", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdPV_SPIF_Ertraege};
    const ReferenceList given2{eStLfdPV_SPIF_ErtraegeVorKorr};
    frame.reportWhere("EStLfdPV_SPIF_Ertraege", "10340", kTextFalschBerechnet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!holds(ctrl.allGiven(s, given2))) return false;
        const IXORationalNumber derived = ctrl.getNumber(s, eStLfdPV_SPIF_ErtraegeVorKorr)
                                              .subtract(ctrl.getNumber(s, eStLfdPV_inlBetEin))
                                              .subtract(ctrl.getNumber(s, eStLfdPV_inlImmoErt))
                                              .subtract(ctrl.getNumber(s, eStLfdPV_DBAsteuerfrei))
                                              .subtract(ctrl.getNumber(s, eStLfdPV_IF_Ertraege_Aktienfonds))
                                              .subtract(ctrl.getNumber(s, eStLfdPV_IF_Ertraege_Mischfonds))
                                              .subtract(ctrl.getNumber(s, eStLfdPV_IF_Ertraege_Immofonds))
                                              .subtract(ctrl.getNumber(s, eStLfdPV_IF_Ertraege_AuslImmofonds))
                                              .subtract(ctrl.getNumber(s, eStLfdPV_AbkG_TFG))
                                              .subtract(ctrl.getNumber(s, eStLfdPV_AbzFaehigeAuslSt));
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdPV_SPIF_Ertraege), derived));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_340a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_340a", kFehlerRegel);
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference eStLfdPV_SPIF_Ertraege = relativeRef("EStLfdPV_SPIF_Ertraege", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdPV_SPIF_ErtraegeVorKorr =
        relativeRef("EStLfdPV_SPIF_ErtraegeVorKorr", {kCur, kCur, 1, 1, 1});
    const ReferenceList allAbsent1{eStLfdPV_SPIF_Ertraege};
    const ReferenceList given2{eStLfdPV_SPIF_ErtraegeVorKorr};
    frame.reportWhere("EStLfdPV_SPIF_Ertraege", "10340a", kTextMussAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allAbsent(s, allAbsent1)) && holds(ctrl.allGiven(s, given2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_340b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_340b", kFehlerRegel);
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference eStLfdPV_SPIF_Ertraege = relativeRef("EStLfdPV_SPIF_Ertraege", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdPV_SPIF_ErtraegeVorKorr =
        relativeRef("EStLfdPV_SPIF_ErtraegeVorKorr", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdPV_SPIF_Ertraege};
    const ReferenceList allAbsent2{eStLfdPV_SPIF_ErtraegeVorKorr};
    frame.reportWhere("EStLfdPV_SPIF_Ertraege", "10340b", kTextDarfNichtAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allAbsent(s, allAbsent2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_382(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_382", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {strIs(anlegerart, "3")});
    const FieldReference eStLfdPV_ausgeschuetteteE = relativeRef("EStLfdPV_ausgeschuetteteE", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdPV_ausgeschuetteteE};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    const ReferenceList sum3{relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    frame.reportWhere("EStLfdPV_ausgeschuetteteE", "10382", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
        const IXORationalNumber derived = ctrl.summe(s, sum3);
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdPV_ausgeschuetteteE), derived));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_382a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_382a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "3")});
    const FieldReference eStLfdPV_ausgeschuetteteE = relativeRef("EStLfdPV_ausgeschuetteteE", {kCur, kCur, 1, 1, 1});
    const ReferenceList allAbsent1{eStLfdPV_ausgeschuetteteE};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    frame.reportWhere("EStLfdPV_ausgeschuetteteE", "10382a", kTextMussAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allAbsent(s, allAbsent1)) && holds(ctrl.anyGiven(s, anyGiven2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_382b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_382b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "3")});
    const FieldReference eStLfdPV_ausgeschuetteteE = relativeRef("EStLfdPV_ausgeschuetteteE", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdPV_ausgeschuetteteE};
    const ReferenceList allAbsent2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    frame.reportWhere("EStLfdPV_ausgeschuetteteE", "10382b", kTextDarfNichtAngegebenWerden,
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allAbsent(s, allAbsent2));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_383(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_383", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(ctrl, {strIs(anlegerart, "3")});
    const DataFilter FP_filterCond3(ctrl, {strIs(anlegerart, "3")});
    const DataFilter FP_filterCond4(ctrl, {strIs(anlegerart, "3")});
    const DataFilter FP_filterCond5(ctrl, {strIs(anlegerart, "3")});
    const FieldReference eStLfdPV_agE = relativeRef("EStLfdPV_agE", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdPV_agE};
    const ReferenceList anyGiven2{
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond0),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2)};
    const ReferenceList sum3{relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3),
                             relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond4),
                             relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond5)};
    frame.reportWhere("EStLfdPV_agE", "10383", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
        const IXORationalNumber derived = ctrl.summe(s, sum3);
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdPV_agE), derived));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_383a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_383a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(ctrl, {strIs(anlegerart, "3")});
    const FieldReference eStLfdPV_agE = relativeRef("EStLfdPV_agE", {kCur, kCur, 1, 1, 1});
    const ReferenceList allAbsent1{eStLfdPV_agE};
    const ReferenceList anyGiven2{
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond0),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2)};
    frame.reportWhere("EStLfdPV_agE", "10383a", kTextMussAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allAbsent(s, allAbsent1)) && holds(ctrl.anyGiven(s, anyGiven2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_383b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_383b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(ctrl, {strIs(anlegerart, "3")});
    const FieldReference eStLfdPV_agE = relativeRef("EStLfdPV_agE", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdPV_agE};
    const ReferenceList allAbsent2{
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond0),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2)};
    frame.reportWhere("EStLfdPV_agE", "10383b", kTextDarfNichtAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allAbsent(s, allAbsent2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_384(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_384", kFehlerRegel);
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference eStLfdPV_SPIF_ErtraegeVorKorr =
        relativeRef("EStLfdPV_SPIF_ErtraegeVorKorr", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdPV_ausgeschuetteteE = relativeRef("EStLfdPV_ausgeschuetteteE", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdPV_agE = relativeRef("EStLfdPV_agE", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdPV_SPIF_ErtraegeVorKorr};
    const ReferenceList anyGiven2{eStLfdPV_ausgeschuetteteE, eStLfdPV_agE};
    const ReferenceList sum3{eStLfdPV_ausgeschuetteteE, eStLfdPV_agE};
    frame.reportWhere("EStLfdPV_SPIF_ErtraegeVorKorr", "10384", kTextFalschBerechnet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
        const IXORationalNumber derived = ctrl.summe(s, sum3);
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdPV_SPIF_ErtraegeVorKorr), derived));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_384a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_384a", kFehlerRegel);
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference eStLfdPV_SPIF_ErtraegeVorKorr =
        relativeRef("EStLfdPV_SPIF_ErtraegeVorKorr", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdPV_ausgeschuetteteE = relativeRef("EStLfdPV_ausgeschuetteteE", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdPV_agE = relativeRef("EStLfdPV_agE", {kCur, kCur, 1, 1, 1});
    const ReferenceList allAbsent1{eStLfdPV_SPIF_ErtraegeVorKorr};
    const ReferenceList anyGiven2{eStLfdPV_ausgeschuetteteE, eStLfdPV_agE};
    frame.reportWhere("EStLfdPV_SPIF_ErtraegeVorKorr", "10384a", kTextMussAngegebenWerden,
                      [&](const IterationState& s) {
                          return holds(ctrl.allAbsent(s, allAbsent1)) && holds(ctrl.anyGiven(s, anyGiven2));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_384b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_384b", kFehlerRegel);
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference eStLfdPV_SPIF_ErtraegeVorKorr =
        relativeRef("EStLfdPV_SPIF_ErtraegeVorKorr", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdPV_ausgeschuetteteE = relativeRef("EStLfdPV_ausgeschuetteteE", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdPV_agE = relativeRef("EStLfdPV_agE", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdPV_SPIF_ErtraegeVorKorr};
    const ReferenceList allAbsent2{eStLfdPV_ausgeschuetteteE, eStLfdPV_agE};
    frame.reportWhere("EStLfdPV_SPIF_ErtraegeVorKorr", "10384b", kTextDarfNichtAngegebenWerden,
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allAbsent(s, allAbsent2));
                      });
}

}  // namespace tazu_invstg51feststellung_4
