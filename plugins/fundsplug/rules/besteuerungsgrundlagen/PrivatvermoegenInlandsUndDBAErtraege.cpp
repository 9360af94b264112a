// The domestic participation and real-estate income and the treaty-exempt
// income of the private-asset investors, derived from the income rows.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/besteuerungsgrundlagen/Iterationsraeume.h"
#include "rules/besteuerungsgrundlagen/Meldungstexte.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;

void R_tazu_invstg51feststellung_4::mvk_Regel_385(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_385", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragskategorie, "5"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "5"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"5"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond3(ctrl, {strIs(ertragskategorie, "5"), strIs(anlegerart, "3")});
    const FieldReference eStLfdPV_inlBetEin = relativeRef("EStLfdPV_inlBetEin", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdPV_inlBetEin};
    const ReferenceList anyGiven2{
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    const ReferenceList sum3{
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2),
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    frame.reportWhere("EStLfdPV_inlBetEin", "10385", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
        const IXORationalNumber factor("0.6");
        const IXORationalNumber derived = ctrl.roundCeiling(ctrl.summe(s, sum3).multiply(factor), 2);
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdPV_inlBetEin), derived));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_385a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_385a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragskategorie, "5"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "5"), strIs(anlegerart, "3")});
    const FieldReference eStLfdPV_inlBetEin = relativeRef("EStLfdPV_inlBetEin", {kCur, kCur, 1, 1, 1});
    const ReferenceList allAbsent1{eStLfdPV_inlBetEin};
    const ReferenceList anyGiven2{
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    frame.reportWhere("EStLfdPV_inlBetEin", "10385a", kTextMussAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allAbsent(s, allAbsent1)) && holds(ctrl.anyGiven(s, anyGiven2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_385b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_385b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragskategorie, "5"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "5"), strIs(anlegerart, "3")});
    const FieldReference eStLfdPV_inlBetEin = relativeRef("EStLfdPV_inlBetEin", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdPV_inlBetEin};
    const ReferenceList allAbsent2{
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    frame.reportWhere("EStLfdPV_inlBetEin", "10385b", kTextDarfNichtAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allAbsent(s, allAbsent2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_386(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_386", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragskategorie, "6"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "6"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(ctrl, {strIs(ertragskategorie, "6"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond3(ctrl, {strIs(ertragskategorie, "6"), strIs(anlegerart, "3")});
    const FieldReference eStLfdPV_inlImmoErt = relativeRef("EStLfdPV_inlImmoErt", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdPV_inlImmoErt};
    const ReferenceList anyGiven2{
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    const ReferenceList sum3{
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2),
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    frame.reportWhere("EStLfdPV_inlImmoErt", "10386", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
        const IXORationalNumber factor("0.2");
        const IXORationalNumber derived = ctrl.roundCeiling(ctrl.summe(s, sum3).multiply(factor), 2);
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdPV_inlImmoErt), derived));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_386a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_386a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragskategorie, "6"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "6"), strIs(anlegerart, "3")});
    const FieldReference eStLfdPV_inlImmoErt = relativeRef("EStLfdPV_inlImmoErt", {kCur, kCur, 1, 1, 1});
    const ReferenceList allAbsent1{eStLfdPV_inlImmoErt};
    const ReferenceList anyGiven2{
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    frame.reportWhere("EStLfdPV_inlImmoErt", "10386a", kTextMussAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allAbsent(s, allAbsent1)) && holds(ctrl.anyGiven(s, anyGiven2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_386b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_386b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragskategorie, "6"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "6"), strIs(anlegerart, "3")});
    const FieldReference eStLfdPV_inlImmoErt = relativeRef("EStLfdPV_inlImmoErt", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdPV_inlImmoErt};
    const ReferenceList allAbsent2{
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    frame.reportWhere("EStLfdPV_inlImmoErt", "10386b", kTextDarfNichtAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allAbsent(s, allAbsent2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_387(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_387", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond3(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond4(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond5(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "3")});
    const FieldReference eStLfdPV_DBAsteuerfrei = relativeRef("EStLfdPV_DBAsteuerfrei", {kCur, kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference fonds_Abkommensgewinn_Anlegerindividuell =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdPV_DBAsteuerfrei};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2)};
    const ReferenceList sum3{relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3),
                             relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond4),
                             relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond5)};
    frame.reportWhere("EStLfdPV_DBAsteuerfrei", "10387", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!(holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, abkommensgewinnErmittelt), "1")) ||
              holds(
                  ctrl.compareStringLiteral(Equal, ctrl.getString(s, fonds_Abkommensgewinn_Anlegerindividuell), "1"))))
            return false;
        if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
        const IXORationalNumber derived = ctrl.summe(s, sum3);
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdPV_DBAsteuerfrei), derived));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_387_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_387_1", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "3")});
    const FieldReference eStLfdPV_DBAsteuerfrei = relativeRef("EStLfdPV_DBAsteuerfrei", {kCur, kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference fonds_Abkommensgewinn_Anlegerindividuell =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdPV_DBAsteuerfrei};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2)};
    frame.reportWhere("EStLfdPV_DBAsteuerfrei", "10387_1", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, abkommensgewinnErmittelt), "2"))) return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, fonds_Abkommensgewinn_Anlegerindividuell), "2")))
            return false;
        if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
        const IXORationalNumber zero("0");
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdPV_DBAsteuerfrei), zero));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_387a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_387a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "3")});
    const FieldReference eStLfdPV_DBAsteuerfrei = relativeRef("EStLfdPV_DBAsteuerfrei", {kCur, kCur, 1, 1, 1});
    const ReferenceList allAbsent1{eStLfdPV_DBAsteuerfrei};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2)};
    frame.reportWhere("EStLfdPV_DBAsteuerfrei", "10387a", kTextMussAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allAbsent(s, allAbsent1)) && holds(ctrl.anyGiven(s, anyGiven2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_387b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_387b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "3")});
    const FieldReference eStLfdPV_DBAsteuerfrei = relativeRef("EStLfdPV_DBAsteuerfrei", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdPV_DBAsteuerfrei};
    const ReferenceList allAbsent2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2)};
    frame.reportWhere("EStLfdPV_DBAsteuerfrei", "10387b", kTextDarfNichtAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allAbsent(s, allAbsent2));
    });
}

}  // namespace tazu_invstg51feststellung_4
