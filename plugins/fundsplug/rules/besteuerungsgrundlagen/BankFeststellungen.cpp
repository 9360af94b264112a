// The determinations for bank investors (group KG): the transfer fields equal
// their sources under KnPPV and stand together with them, and Bank_GewSt451
// follows from the domestic participation income of the income rows.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/besteuerungsgrundlagen/Iterationsraeume.h"
#include "rules/besteuerungsgrundlagen/Meldungstexte.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;

void R_tazu_invstg51feststellung_4::mvk_Regel_359(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KG/Regel_359", kFehlerRegel);
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference bank_AuslEK = relativeRef("Bank_AuslEK", {kCur, kCur, 1, 1, 1});
    const FieldReference nPPV_AuslEK = relativeRef("NPPV_AuslEK", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{bank_AuslEK};
    const ReferenceList given2{nPPV_AuslEK};
    frame.reportWhere("Bank_AuslEK", "10359", kTextFalschBerechnet, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allGiven(s, given2)) &&
               holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, bank_AuslEK), ctrl.getNumber(s, nPPV_AuslEK)));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_359ab(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KG/Regel_359ab", kFehlerRegel);
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlageATV = absoluteRef("/FB/AT", {kCur, kCur});
    const FieldReference bank_AuslEK = relativeRef("Bank_AuslEK", {kCur, kCur, 1, 1, 1});
    const FieldReference nPPV_AuslEK = relativeRef("NPPV_AuslEK", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{anlageATV};
    const ReferenceList partlyGiven2{bank_AuslEK, nPPV_AuslEK};
    frame.reportWhere("Bank_AuslEK", "10359ab", kTextUebertrag, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, given1)) && holds(ctrl.partlyGiven(s, partlyGiven2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_360(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KG/Regel_360", kFehlerRegel);
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference bank_AuslStAnrechnung = relativeRef("Bank_AuslStAnrechnung", {kCur, kCur, 1, 1, 1});
    const FieldReference nPPV_AuslStAnrechnung = relativeRef("NPPV_AuslStAnrechnung", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{bank_AuslStAnrechnung};
    const ReferenceList given2{nPPV_AuslStAnrechnung};
    frame.reportWhere("Bank_AuslStAnrechnung", "10360", kTextFalschBerechnet, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allGiven(s, given2)) &&
               holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, bank_AuslStAnrechnung),
                                         ctrl.getNumber(s, nPPV_AuslStAnrechnung)));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_360ab(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KG/Regel_360ab", kFehlerRegel);
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlageATV = absoluteRef("/FB/AT", {kCur, kCur});
    const FieldReference bank_AuslStAnrechnung = relativeRef("Bank_AuslStAnrechnung", {kCur, kCur, 1, 1, 1});
    const FieldReference nPPV_AuslStAnrechnung = relativeRef("NPPV_AuslStAnrechnung", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{anlageATV};
    const ReferenceList partlyGiven2{bank_AuslStAnrechnung, nPPV_AuslStAnrechnung};
    frame.reportWhere("Bank_AuslStAnrechnung", "10360ab", kTextUebertrag, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, given1)) && holds(ctrl.partlyGiven(s, partlyGiven2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_361(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KG/Regel_361", kFehlerRegel);
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference bank_AuslStAbzug = relativeRef("Bank_AuslStAbzug", {kCur, kCur, 1, 1, 1});
    const FieldReference nPPV_AuslStAbzug = relativeRef("NPPV_AuslStAbzug", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{bank_AuslStAbzug};
    const ReferenceList given2{nPPV_AuslStAbzug};
    frame.reportWhere("Bank_AuslStAbzug", "10361", kTextFalschBerechnet, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allGiven(s, given2)) &&
               holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, bank_AuslStAbzug),
                                         ctrl.getNumber(s, nPPV_AuslStAbzug)));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_361ab(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KG/Regel_361ab", kFehlerRegel);
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlageATV = absoluteRef("/FB/AT", {kCur, kCur});
    const FieldReference bank_AuslStAbzug = relativeRef("Bank_AuslStAbzug", {kCur, kCur, 1, 1, 1});
    const FieldReference nPPV_AuslStAbzug = relativeRef("NPPV_AuslStAbzug", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{anlageATV};
    const ReferenceList partlyGiven2{bank_AuslStAbzug, nPPV_AuslStAbzug};
    frame.reportWhere("Bank_AuslStAbzug", "10361ab", kTextUebertrag, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, given1)) && holds(ctrl.partlyGiven(s, partlyGiven2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_362(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KG/Regel_362", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(
        ctrl, {inList(ertragskategorie, {"5"}), strIs(unterkategorie, "4"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(
        ctrl, {inList(ertragskategorie, {"5"}), strIs(unterkategorie, "4"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(
        ctrl, {inList(ertragskategorie, {"5"}), strIs(unterkategorie, "4"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond3(
        ctrl, {inList(ertragskategorie, {"5"}), strIs(unterkategorie, "4"), strIs(anlegerart, "3")});
    const FieldReference bank_GewSt451 = relativeRef("Bank_GewSt451", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{bank_GewSt451};
    const ReferenceList anyGiven2{
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    const ReferenceList sum3{
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    const ReferenceList sum4{
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2)};
    frame.reportWhere("Bank_GewSt451", "10362", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
        const IXORationalNumber term1 = ctrl.summe(s, sum3);
        const IXORationalNumber factor("0.6");
        const IXORationalNumber derived = ctrl.roundFloor(ctrl.summe(s, sum4).multiply(factor).add(term1), 2);
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, bank_GewSt451), derived));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_362a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KG/Regel_362a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(
        ctrl, {inList(ertragskategorie, {"5"}), strIs(unterkategorie, "4"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(
        ctrl, {inList(ertragskategorie, {"5"}), strIs(unterkategorie, "4"), strIs(anlegerart, "3")});
    const FieldReference bank_GewSt451 = relativeRef("Bank_GewSt451", {kCur, kCur, 1, 1, 1});
    const ReferenceList allAbsent1{bank_GewSt451};
    const ReferenceList anyGiven2{
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    frame.reportWhere("Bank_GewSt451", "10362a", kTextMussAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allAbsent(s, allAbsent1)) && holds(ctrl.anyGiven(s, anyGiven2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_362b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KG/Regel_362b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(
        ctrl, {inList(ertragskategorie, {"5"}), strIs(unterkategorie, "4"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(
        ctrl, {inList(ertragskategorie, {"5"}), strIs(unterkategorie, "4"), strIs(anlegerart, "3")});
    const FieldReference bank_GewSt451 = relativeRef("Bank_GewSt451", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{bank_GewSt451};
    const ReferenceList allAbsent2{
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    frame.reportWhere("Bank_GewSt451", "10362b", kTextDarfNichtAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allAbsent(s, allAbsent2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_363(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KG/Regel_363", kFehlerRegel);
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference bank_GewSt452 = relativeRef("Bank_GewSt452", {kCur, kCur, 1, 1, 1});
    const FieldReference nPPV_GewSt452 = relativeRef("NPPV_GewSt452", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{bank_GewSt452};
    const ReferenceList given2{nPPV_GewSt452};
    frame.reportWhere("Bank_GewSt452", "10363", kTextFalschBerechnet, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allGiven(s, given2)) &&
               holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, bank_GewSt452), ctrl.getNumber(s, nPPV_GewSt452)));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_363ab(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KG/Regel_363ab", kFehlerRegel);
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlageATV = absoluteRef("/FB/AT", {kCur, kCur});
    const FieldReference bank_GewSt452 = relativeRef("Bank_GewSt452", {kCur, kCur, 1, 1, 1});
    const FieldReference nPPV_GewSt452 = relativeRef("NPPV_GewSt452", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{anlageATV};
    const ReferenceList partlyGiven2{bank_GewSt452, nPPV_GewSt452};
    frame.reportWhere("Bank_GewSt452", "10363ab", kTextUebertrag, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, given1)) && holds(ctrl.partlyGiven(s, partlyGiven2));
    });
}

}  // namespace tazu_invstg51feststellung_4
