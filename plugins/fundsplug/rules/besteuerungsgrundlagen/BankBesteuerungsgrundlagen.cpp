// The tax bases of banks (group BGrl/Bank): the transfer of the private-asset
// income, the domestic participation and real-estate amounts weighted from the
// income rows, the treaty-exempt income and the remaining income.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/besteuerungsgrundlagen/Iterationsraeume.h"
#include "rules/besteuerungsgrundlagen/Meldungstexte.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;

void R_tazu_invstg51feststellung_4::mvk_Regel_342(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/Bank/Regel_342", kFehlerRegel);
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference bank_SPIF_Ertr = relativeRef("Bank_SPIF_Ertr", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdPV_SPIF_Ertraege = relativeRef("EStLfdPV_SPIF_Ertraege", {kCur, kCur, 1, 1, 1});
    const FieldReference bank_SPIF_ErtraegePV = relativeRef("Bank_SPIF_ErtraegePV", {kCur, kCur, 1, 1, 1});
    const FieldReference bank_InlBetEinOhneAnspruch_Dazu =
        relativeRef("Bank_InlBetEinOhneAnspruch_Dazu", {kCur, kCur, 1, 1, 1});
    const FieldReference bank_InlBetEinOhneAnspruch_Ab =
        relativeRef("Bank_InlBetEinOhneAnspruch_Ab", {kCur, kCur, 1, 1, 1});
    const FieldReference bank_DBA = relativeRef("Bank_DBA", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{bank_SPIF_Ertr};
    const ReferenceList given2{eStLfdPV_SPIF_Ertraege};
    frame.reportWhere("Bank_SPIF_Ertr", "10342", kTextFalschBerechnet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!holds(ctrl.allGiven(s, given2))) return false;
        const IXORationalNumber derived = ctrl.getNumber(s, bank_SPIF_ErtraegePV)
                                              .subtract(ctrl.getNumber(s, bank_InlBetEinOhneAnspruch_Dazu))
                                              .subtract(ctrl.getNumber(s, bank_InlBetEinOhneAnspruch_Ab))
                                              .subtract(ctrl.getNumber(s, bank_DBA));
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, bank_SPIF_Ertr), derived));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_342a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/Bank/Regel_342a", kFehlerRegel);
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference bank_SPIF_Ertr = relativeRef("Bank_SPIF_Ertr", {kCur, kCur, 1, 1, 1});
    const FieldReference bank_SPIF_ErtraegePV = relativeRef("Bank_SPIF_ErtraegePV", {kCur, kCur, 1, 1, 1});
    const ReferenceList allAbsent1{bank_SPIF_Ertr};
    const ReferenceList given2{bank_SPIF_ErtraegePV};
    frame.reportWhere("Bank_SPIF_Ertr", "10342a", kTextMussAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allAbsent(s, allAbsent1)) && holds(ctrl.allGiven(s, given2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_342b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/Bank/Regel_342b", kFehlerRegel);
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference bank_SPIF_ErtraegePV = relativeRef("Bank_SPIF_ErtraegePV", {kCur, kCur, 1, 1, 1});
    const FieldReference bank_SPIF_Ertr = relativeRef("Bank_SPIF_Ertr", {kCur, kCur, 1, 1, 1});
    const ReferenceList allAbsent1{bank_SPIF_ErtraegePV};
    const ReferenceList given2{bank_SPIF_Ertr};
    frame.reportWhere("Bank_SPIF_Ertr", "10342b", kTextDarfNichtAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allAbsent(s, allAbsent1)) && holds(ctrl.allGiven(s, given2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_343(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/Bank/Regel_343", kFehlerRegel);
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference bank_SPIF_ErtraegePV = relativeRef("Bank_SPIF_ErtraegePV", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdPV_SPIF_Ertraege = relativeRef("EStLfdPV_SPIF_Ertraege", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{bank_SPIF_ErtraegePV};
    const ReferenceList given2{eStLfdPV_SPIF_Ertraege};
    frame.reportWhere("Bank_SPIF_ErtraegePV", "10343", kTextFalschBerechnet, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allGiven(s, given2)) &&
               holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, bank_SPIF_ErtraegePV),
                                         ctrl.getNumber(s, eStLfdPV_SPIF_Ertraege)));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_343ab(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/Bank/Regel_343ab", kFehlerRegel);
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference bankGruppe = absoluteRef("/FB/AT/BGrl/Bank", {kCur, kCur, 1, 1});
    const FieldReference bank_SPIF_ErtraegePV = relativeRef("Bank_SPIF_ErtraegePV", {kCur, kCur, 1, 1, 1});
    const FieldReference eStLfdPV_SPIF_Ertraege = relativeRef("EStLfdPV_SPIF_Ertraege", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{bankGruppe};
    const ReferenceList partlyGiven2{bank_SPIF_ErtraegePV, eStLfdPV_SPIF_Ertraege};
    frame.reportWhere("Bank_SPIF_ErtraegePV", "10343ab", kTextUebertrag, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, given1)) && holds(ctrl.partlyGiven(s, partlyGiven2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_394(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/Bank/Regel_394", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragskategorie, "5"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "5"), strIs(anlegerart, "3")});
    const FieldReference bank_InlBetEinOhneAnspruch_Dazu =
        relativeRef("Bank_InlBetEinOhneAnspruch_Dazu", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{bank_InlBetEinOhneAnspruch_Dazu};
    const ReferenceList anyGiven2{
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    const ReferenceList sum3{
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    frame.reportWhere(
        "Bank_InlBetEinOhneAnspruch_Dazu", "10394", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
            if (!holds(ctrl.allGiven(s, given1))) return false;
            if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
            const IXORationalNumber factor("0.4");
            const IXORationalNumber derived = ctrl.roundCeiling(ctrl.summe(s, sum3).multiply(factor), 2);
            return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, bank_InlBetEinOhneAnspruch_Dazu), derived));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_394a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/Bank/Regel_394a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragskategorie, "5"), strIs(anlegerart, "3")});
    const FieldReference bank_InlBetEinOhneAnspruch_Dazu =
        relativeRef("Bank_InlBetEinOhneAnspruch_Dazu", {kCur, kCur, 1, 1, 1});
    const ReferenceList allAbsent1{bank_InlBetEinOhneAnspruch_Dazu};
    const ReferenceList anyGiven2{
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    frame.reportWhere("Bank_InlBetEinOhneAnspruch_Dazu", "10394a", kTextMussAngegebenWerden,
                      [&](const IterationState& s) {
                          return holds(ctrl.allAbsent(s, allAbsent1)) && holds(ctrl.anyGiven(s, anyGiven2));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_394b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/Bank/Regel_394b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragskategorie, "5"), strIs(anlegerart, "3")});
    const FieldReference bank_InlBetEinOhneAnspruch_Dazu =
        relativeRef("Bank_InlBetEinOhneAnspruch_Dazu", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{bank_InlBetEinOhneAnspruch_Dazu};
    const ReferenceList allAbsent2{
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    frame.reportWhere("Bank_InlBetEinOhneAnspruch_Dazu", "10394b", kTextDarfNichtAngegebenWerden,
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allAbsent(s, allAbsent2));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_395(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/Bank/Regel_395", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragskategorie, "6"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "6"), strIs(anlegerart, "3")});
    const FieldReference bank_InlBetEinOhneAnspruch_Ab =
        relativeRef("Bank_InlBetEinOhneAnspruch_Ab", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{bank_InlBetEinOhneAnspruch_Ab};
    const ReferenceList anyGiven2{
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    const ReferenceList sum3{
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    frame.reportWhere(
        "Bank_InlBetEinOhneAnspruch_Ab", "10395", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
            if (!holds(ctrl.allGiven(s, given1))) return false;
            if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
            const IXORationalNumber factor("0.8");
            const IXORationalNumber derived = ctrl.roundCeiling(ctrl.summe(s, sum3).multiply(factor), 2);
            return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, bank_InlBetEinOhneAnspruch_Ab), derived));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_395a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/Bank/Regel_395a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragskategorie, "6"), strIs(anlegerart, "3")});
    const FieldReference bank_InlBetEinOhneAnspruch_Ab =
        relativeRef("Bank_InlBetEinOhneAnspruch_Ab", {kCur, kCur, 1, 1, 1});
    const ReferenceList allAbsent1{bank_InlBetEinOhneAnspruch_Ab};
    const ReferenceList anyGiven2{
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    frame.reportWhere("Bank_InlBetEinOhneAnspruch_Ab", "10395a", kTextMussAngegebenWerden,
                      [&](const IterationState& s) {
                          return holds(ctrl.allAbsent(s, allAbsent1)) && holds(ctrl.anyGiven(s, anyGiven2));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_395b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/Bank/Regel_395b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragskategorie, "6"), strIs(anlegerart, "3")});
    const FieldReference bank_InlBetEinOhneAnspruch_Ab =
        relativeRef("Bank_InlBetEinOhneAnspruch_Ab", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{bank_InlBetEinOhneAnspruch_Ab};
    const ReferenceList allAbsent2{
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    frame.reportWhere("Bank_InlBetEinOhneAnspruch_Ab", "10395b", kTextDarfNichtAngegebenWerden,
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allAbsent(s, allAbsent2));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_396(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/Bank/Regel_396", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "4"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "4"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "4"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond3(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "4"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond4(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "4"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond5(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "4"), strIs(anlegerart, "3")});
    const FieldReference bank_DBA = relativeRef("Bank_DBA", {kCur, kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference fonds_Abkommensgewinn_Anlegerindividuell =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList given1{bank_DBA};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2)};
    const ReferenceList sum3{relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3),
                             relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond4),
                             relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond5)};
    frame.reportWhere("Bank_DBA", "10396", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!(holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, abkommensgewinnErmittelt), "1")) ||
              holds(
                  ctrl.compareStringLiteral(Equal, ctrl.getString(s, fonds_Abkommensgewinn_Anlegerindividuell), "1"))))
            return false;
        if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
        const IXORationalNumber derived = ctrl.summe(s, sum3);
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, bank_DBA), derived));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_396_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/Bank/Regel_396_1", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "4"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "4"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "4"), strIs(anlegerart, "3")});
    const FieldReference bank_DBA = relativeRef("Bank_DBA", {kCur, kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference fonds_Abkommensgewinn_Anlegerindividuell =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList given1{bank_DBA};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2)};
    frame.reportWhere("Bank_DBA", "10396_1", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, abkommensgewinnErmittelt), "2"))) return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, fonds_Abkommensgewinn_Anlegerindividuell), "2")))
            return false;
        if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
        const IXORationalNumber zero("0");
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, bank_DBA), zero));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_396a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/Bank/Regel_396a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "4"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "4"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "4"), strIs(anlegerart, "3")});
    const FieldReference bank_DBA = relativeRef("Bank_DBA", {kCur, kCur, 1, 1, 1});
    const ReferenceList allAbsent1{bank_DBA};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2)};
    frame.reportWhere("Bank_DBA", "10396a", kTextMussAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allAbsent(s, allAbsent1)) && holds(ctrl.anyGiven(s, anyGiven2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_396b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/Bank/Regel_396b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "4"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "4"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "4"), strIs(anlegerart, "3")});
    const FieldReference bank_DBA = relativeRef("Bank_DBA", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{bank_DBA};
    const ReferenceList allAbsent2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2)};
    frame.reportWhere("Bank_DBA", "10396b", kTextDarfNichtAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allAbsent(s, allAbsent2));
    });
}

}  // namespace tazu_invstg51feststellung_4
