// The base amounts of the current business-asset income (BGrl/EStLfdBV): the
// distributed and deemed-distributed income of the rows of Anlegerart "2",
// their total, the income after corrections and the deduction amounts.
#include "ruleruntime/core/ValueLists.h"
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/besteuerungsgrundlagen/Iterationsraeume.h"
#include "rules/besteuerungsgrundlagen/Meldungstexte.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;

void R_tazu_invstg51feststellung_4::mvk_Regel_338(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_338", kFehlerRegel);
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference eStLfdBV_SPIF_Ertraege = relativeRef("EStLfdBV_SPIF_Ertraege", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdBV_SPIF_ErtraegeVorKorr =
        relativeRef("EStLfdBV_SPIF_ErtraegeVorKorr", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdBV_P3Nr40EStG_lfdErtraeVorge =
        relativeRef("EStLfdBV_P3Nr40EStG_lfdErtraeVorge", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdBV_P3Nr40EStG_VG = relativeRef("EStLfdBV_P3Nr40EStG_VG", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdBV_inlBetEin = relativeRef("EStLfdBV_inlBetEin", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdBV_inlImmoErt = relativeRef("EStLfdBV_inlImmoErt", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdBV_DBAsteuerfrei = relativeRef("EStLfdBV_DBAsteuerfrei", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdBV_IF_Ertraege_Aktienfonds =
        relativeRef("EStLfdBV_IF_Ertraege_Aktienfonds", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdBV_IF_Ertraege_Mischfonds =
        relativeRef("EStLfdBV_IF_Ertraege_Mischfonds", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdBV_IF_Ertraege_Immofonds =
        relativeRef("EStLfdBV_IF_Ertraege_Immofonds", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdBV_IF_Ertraege_AuslImmofonds =
        relativeRef("EStLfdBV_IF_Ertraege_AuslImmofonds", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdBV_AbkG_TFG = relativeRef("EStLfdBV_AbkG_TFG", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdBV_AbzFaehigeAuslSt = relativeRef("EStLfdBV_AbzFaehigeAuslSt", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_SPIF_Ertraege};
    const ReferenceList given2{eStLfdBV_SPIF_ErtraegeVorKorr};
    frame.reportWhere("EStLfdBV_SPIF_Ertraege", "10338", kTextFalschBerechnet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!holds(ctrl.allGiven(s, given2))) return false;
        const IXORationalNumber derived = ctrl.getNumber(s, eStLfdBV_SPIF_ErtraegeVorKorr)
                                              .subtract(ctrl.getNumber(s, eStLfdBV_P3Nr40EStG_lfdErtraeVorge))
                                              .subtract(ctrl.getNumber(s, eStLfdBV_P3Nr40EStG_VG))
                                              .subtract(ctrl.getNumber(s, eStLfdBV_inlBetEin))
                                              .subtract(ctrl.getNumber(s, eStLfdBV_inlImmoErt))
                                              .subtract(ctrl.getNumber(s, eStLfdBV_DBAsteuerfrei))
                                              .subtract(ctrl.getNumber(s, eStLfdBV_IF_Ertraege_Aktienfonds))
                                              .subtract(ctrl.getNumber(s, eStLfdBV_IF_Ertraege_Mischfonds))
                                              .subtract(ctrl.getNumber(s, eStLfdBV_IF_Ertraege_Immofonds))
                                              .subtract(ctrl.getNumber(s, eStLfdBV_IF_Ertraege_AuslImmofonds))
                                              .subtract(ctrl.getNumber(s, eStLfdBV_AbkG_TFG))
                                              .subtract(ctrl.getNumber(s, eStLfdBV_AbzFaehigeAuslSt));
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdBV_SPIF_Ertraege), derived));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_338a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_338a", kFehlerRegel);
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference eStLfdBV_SPIF_Ertraege = relativeRef("EStLfdBV_SPIF_Ertraege", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdBV_SPIF_ErtraegeVorKorr =
        relativeRef("EStLfdBV_SPIF_ErtraegeVorKorr", {kCur, kCur, 1, 1, 1});
    const ReferenceList allAbsent1{eStLfdBV_SPIF_Ertraege};
    const ReferenceList given2{eStLfdBV_SPIF_ErtraegeVorKorr};
    frame.reportWhere("EStLfdBV_SPIF_Ertraege", "10338a", kTextMussAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allAbsent(s, allAbsent1)) && holds(ctrl.allGiven(s, given2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_338b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_338b", kFehlerRegel);
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference eStLfdBV_SPIF_Ertraege = relativeRef("EStLfdBV_SPIF_Ertraege", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdBV_SPIF_ErtraegeVorKorr =
        relativeRef("EStLfdBV_SPIF_ErtraegeVorKorr", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_SPIF_Ertraege};
    const ReferenceList allAbsent2{eStLfdBV_SPIF_ErtraegeVorKorr};
    frame.reportWhere("EStLfdBV_SPIF_Ertraege", "10338b", kTextDarfNichtAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allAbsent(s, allAbsent2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_368(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_368", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_ausgeschuetteteE = relativeRef("EStLfdBV_ausgeschuetteteE", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_ausgeschuetteteE};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    const ReferenceList sum3{relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    frame.reportWhere("EStLfdBV_ausgeschuetteteE", "10368", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
        const IXORationalNumber derived = ctrl.summe(s, sum3);
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdBV_ausgeschuetteteE), derived));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_368a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_368a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_ausgeschuetteteE = relativeRef("EStLfdBV_ausgeschuetteteE", {kCur, kCur, 1, 1, 1});
    const ReferenceList allAbsent1{eStLfdBV_ausgeschuetteteE};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    frame.reportWhere("EStLfdBV_ausgeschuetteteE", "10368a", kTextMussAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allAbsent(s, allAbsent1)) && holds(ctrl.anyGiven(s, anyGiven2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_368b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_368b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_ausgeschuetteteE = relativeRef("EStLfdBV_ausgeschuetteteE", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_ausgeschuetteteE};
    const ReferenceList allAbsent2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    frame.reportWhere("EStLfdBV_ausgeschuetteteE", "10368b", kTextDarfNichtAngegebenWerden,
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allAbsent(s, allAbsent2));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_369(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_369", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(ctrl, {strIs(anlegerart, "2")});
    const DataFilter FP_filterCond4(ctrl, {strIs(anlegerart, "2")});
    const DataFilter FP_filterCond5(ctrl, {strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_agE = relativeRef("EStLfdBV_agE", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_agE};
    const ReferenceList anyGiven2{
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond0),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2)};
    const ReferenceList sum3{relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3),
                             relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond4),
                             relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond5)};
    frame.reportWhere("EStLfdBV_agE", "10369", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
        const IXORationalNumber derived = ctrl.summe(s, sum3);
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdBV_agE), derived));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_369a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_369a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_agE = relativeRef("EStLfdBV_agE", {kCur, kCur, 1, 1, 1});
    const ReferenceList allAbsent1{eStLfdBV_agE};
    const ReferenceList anyGiven2{
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond0),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2)};
    frame.reportWhere("EStLfdBV_agE", "10369a", kTextMussAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allAbsent(s, allAbsent1)) && holds(ctrl.anyGiven(s, anyGiven2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_369b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_369b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_agE = relativeRef("EStLfdBV_agE", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_agE};
    const ReferenceList allAbsent2{
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond0),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2)};
    frame.reportWhere("EStLfdBV_agE", "10369b", kTextDarfNichtAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allAbsent(s, allAbsent2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_370(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_370", kFehlerRegel);
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference eStLfdBV_SPIF_ErtraegeVorKorr =
        relativeRef("EStLfdBV_SPIF_ErtraegeVorKorr", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdBV_ausgeschuetteteE = relativeRef("EStLfdBV_ausgeschuetteteE", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdBV_agE = relativeRef("EStLfdBV_agE", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_SPIF_ErtraegeVorKorr};
    const ReferenceList anyGiven2{eStLfdBV_ausgeschuetteteE, eStLfdBV_agE};
    const ReferenceList sum3{eStLfdBV_ausgeschuetteteE, eStLfdBV_agE};
    frame.reportWhere("EStLfdBV_SPIF_ErtraegeVorKorr", "10370", kTextFalschBerechnet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
        const IXORationalNumber derived = ctrl.summe(s, sum3);
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdBV_SPIF_ErtraegeVorKorr), derived));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_370a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_370a", kFehlerRegel);
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference eStLfdBV_SPIF_ErtraegeVorKorr =
        relativeRef("EStLfdBV_SPIF_ErtraegeVorKorr", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdBV_ausgeschuetteteE = relativeRef("EStLfdBV_ausgeschuetteteE", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdBV_agE = relativeRef("EStLfdBV_agE", {kCur, kCur, 1, 1, 1});
    const ReferenceList allAbsent1{eStLfdBV_SPIF_ErtraegeVorKorr};
    const ReferenceList anyGiven2{eStLfdBV_ausgeschuetteteE, eStLfdBV_agE};
    frame.reportWhere("EStLfdBV_SPIF_ErtraegeVorKorr", "10370a", kTextMussAngegebenWerden,
                      [&](const IterationState& s) {
                          return holds(ctrl.allAbsent(s, allAbsent1)) && holds(ctrl.anyGiven(s, anyGiven2));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_370b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_370b", kFehlerRegel);
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference eStLfdBV_SPIF_ErtraegeVorKorr =
        relativeRef("EStLfdBV_SPIF_ErtraegeVorKorr", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdBV_ausgeschuetteteE = relativeRef("EStLfdBV_ausgeschuetteteE", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdBV_agE = relativeRef("EStLfdBV_agE", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_SPIF_ErtraegeVorKorr};
    const ReferenceList allAbsent2{eStLfdBV_ausgeschuetteteE, eStLfdBV_agE};
    frame.reportWhere("EStLfdBV_SPIF_ErtraegeVorKorr", "10370b", kTextDarfNichtAngegebenWerden,
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allAbsent(s, allAbsent2));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_812(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_812", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"1", "6", "7", "15"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"1", "6", "7", "15"}), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_Absetzungsbetraege =
        relativeRef("EStLfdBV_Absetzungsbetraege", {kCur, kCur, 1, 1, 1});
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference ermittlungAbsetzungsbetraege = relativeRef("ErmittlungAbsetzungsbetraege", {1, 1, 1});
    const ReferenceList given1{eStLfdBV_Absetzungsbetraege};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschAbsetzungsbetraege", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    const ReferenceList sum3{
        relativeRef("AusgeschAbsetzungsbetraege", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    frame.reportWhere("EStLfdBV_Absetzungsbetraege", "10812", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!holds(isInList(ctrl, s, ertragsverwendung, "1", "3", "5"))) return false;
        if (!holds(isInList(ctrl, s, ermittlungAbsetzungsbetraege, "1", "2", "4"))) return false;
        if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
        const IXORationalNumber derived = ctrl.summe(s, sum3);
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdBV_Absetzungsbetraege), derived));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_812a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_812a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"1", "6", "7", "15"}), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_Absetzungsbetraege =
        relativeRef("EStLfdBV_Absetzungsbetraege", {kCur, kCur, 1, 1, 1});
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference ermittlungAbsetzungsbetraege = relativeRef("ErmittlungAbsetzungsbetraege", {1, 1, 1});
    const ReferenceList allAbsent1{eStLfdBV_Absetzungsbetraege};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschAbsetzungsbetraege", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    frame.reportWhere("EStLfdBV_Absetzungsbetraege", "10812a", kTextMussAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allAbsent(s, allAbsent1)) && holds(isInList(ctrl, s, ertragsverwendung, "1", "3", "5")) &&
               holds(isInList(ctrl, s, ermittlungAbsetzungsbetraege, "1", "2", "4")) &&
               holds(ctrl.anyGiven(s, anyGiven2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_812b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_812b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"1", "6", "7", "15"}), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_Absetzungsbetraege =
        relativeRef("EStLfdBV_Absetzungsbetraege", {kCur, kCur, 1, 1, 1});
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference ermittlungAbsetzungsbetraege = relativeRef("ErmittlungAbsetzungsbetraege", {1, 1, 1});
    const ReferenceList given1{eStLfdBV_Absetzungsbetraege};
    const ReferenceList allAbsent2{ertragsverwendung};
    const ReferenceList allAbsent3{ermittlungAbsetzungsbetraege};
    const ReferenceList allAbsent4{
        relativeRef("AusgeschAbsetzungsbetraege", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    frame.reportWhere("EStLfdBV_Absetzungsbetraege", "10812b", kTextDarfNichtAngegebenWerden,
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, given1)) &&
                                 (holds(ctrl.allAbsent(s, allAbsent2)) ||
                                  holds(isNotInList(ctrl, s, ertragsverwendung, "1", "3", "5")) ||
                                  holds(ctrl.allAbsent(s, allAbsent3)) ||
                                  holds(isNotInList(ctrl, s, ermittlungAbsetzungsbetraege, "1", "2", "4")) ||
                                  holds(ctrl.allAbsent(s, allAbsent4)));
                      });
}

}  // namespace tazu_invstg51feststellung_4
