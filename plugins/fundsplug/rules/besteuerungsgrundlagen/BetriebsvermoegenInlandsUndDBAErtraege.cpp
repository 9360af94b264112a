// The domestic participation and real-estate income and the treaty-exempt
// income of the business-asset investors, derived from the income rows.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/besteuerungsgrundlagen/Iterationsraeume.h"
#include "rules/besteuerungsgrundlagen/Meldungstexte.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;

void R_tazu_invstg51feststellung_4::mvk_Regel_373(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_373", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragskategorie, "5"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "5"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {strIs(ertragskategorie, "5"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(ctrl, {strIs(ertragskategorie, "5"), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_inlBetEin = relativeRef("EStLfdBV_inlBetEin", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_inlBetEin};
    const ReferenceList anyGiven2{
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    const ReferenceList sum3{
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2)};
    const ReferenceList sum4{
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    frame.reportWhere("EStLfdBV_inlBetEin", "10373", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
        const IXORationalNumber factor("0.6");
        const IXORationalNumber derived =
            ctrl.roundCeiling(ctrl.summe(s, sum3).multiply(factor).add(ctrl.summe(s, sum4).multiply(factor)), 2);
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdBV_inlBetEin), derived));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_373a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_373a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragskategorie, "5"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "5"), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_inlBetEin = relativeRef("EStLfdBV_inlBetEin", {kCur, kCur, 1, 1, 1});
    const ReferenceList allAbsent1{eStLfdBV_inlBetEin};
    const ReferenceList anyGiven2{
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    frame.reportWhere("EStLfdBV_inlBetEin", "10373a", kTextMussAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allAbsent(s, allAbsent1)) && holds(ctrl.anyGiven(s, anyGiven2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_373b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_373b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragskategorie, "5"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "5"), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_inlBetEin = relativeRef("EStLfdBV_inlBetEin", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_inlBetEin};
    const ReferenceList allAbsent2{
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    frame.reportWhere("EStLfdBV_inlBetEin", "10373b", kTextDarfNichtAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allAbsent(s, allAbsent2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_374(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_374", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragskategorie, "6"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "6"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {strIs(ertragskategorie, "6"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(ctrl, {strIs(ertragskategorie, "6"), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_inlImmoErt = relativeRef("EStLfdBV_inlImmoErt", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_inlImmoErt};
    const ReferenceList anyGiven2{
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    const ReferenceList sum3{
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2)};
    const ReferenceList sum4{
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    frame.reportWhere("EStLfdBV_inlImmoErt", "10374", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
        const IXORationalNumber factor("0.2");
        const IXORationalNumber derived =
            ctrl.roundCeiling(ctrl.summe(s, sum3).multiply(factor).add(ctrl.summe(s, sum4).multiply(factor)), 2);
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdBV_inlImmoErt), derived));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_374a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_374a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragskategorie, "6"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "6"), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_inlImmoErt = relativeRef("EStLfdBV_inlImmoErt", {kCur, kCur, 1, 1, 1});
    const ReferenceList allAbsent1{eStLfdBV_inlImmoErt};
    const ReferenceList anyGiven2{
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    frame.reportWhere("EStLfdBV_inlImmoErt", "10374a", kTextMussAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allAbsent(s, allAbsent1)) && holds(ctrl.anyGiven(s, anyGiven2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_374b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_374b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragskategorie, "6"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "6"), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_inlImmoErt = relativeRef("EStLfdBV_inlImmoErt", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_inlImmoErt};
    const ReferenceList allAbsent2{
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    frame.reportWhere("EStLfdBV_inlImmoErt", "10374b", kTextDarfNichtAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allAbsent(s, allAbsent2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_375(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_375", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond4(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond5(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_DBAsteuerfrei = relativeRef("EStLfdBV_DBAsteuerfrei", {kCur, kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference fonds_Abkommensgewinn_Anlegerindividuell =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_DBAsteuerfrei};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2)};
    const ReferenceList sum3{relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3),
                             relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond4),
                             relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond5)};
    frame.reportWhere("EStLfdBV_DBAsteuerfrei", "10375", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!(holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, abkommensgewinnErmittelt), "1")) ||
              holds(
                  ctrl.compareStringLiteral(Equal, ctrl.getString(s, fonds_Abkommensgewinn_Anlegerindividuell), "1"))))
            return false;
        if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
        const IXORationalNumber derived = ctrl.summe(s, sum3);
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdBV_DBAsteuerfrei), derived));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_375_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_375_1", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_DBAsteuerfrei = relativeRef("EStLfdBV_DBAsteuerfrei", {kCur, kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference fonds_Abkommensgewinn_Anlegerindividuell =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_DBAsteuerfrei};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2)};
    frame.reportWhere("EStLfdBV_DBAsteuerfrei", "10375_1", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, abkommensgewinnErmittelt), "2"))) return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, fonds_Abkommensgewinn_Anlegerindividuell), "2")))
            return false;
        if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
        const IXORationalNumber zero("0");
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdBV_DBAsteuerfrei), zero));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_375a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_375a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_DBAsteuerfrei = relativeRef("EStLfdBV_DBAsteuerfrei", {kCur, kCur, 1, 1, 1});
    const ReferenceList allAbsent1{eStLfdBV_DBAsteuerfrei};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2)};
    frame.reportWhere("EStLfdBV_DBAsteuerfrei", "10375a", kTextMussAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allAbsent(s, allAbsent1)) && holds(ctrl.anyGiven(s, anyGiven2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_375b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_375b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(
        ctrl, {strIs(ertragskategorie, "15"), strIs(unterkategorie, "5"), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_DBAsteuerfrei = relativeRef("EStLfdBV_DBAsteuerfrei", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_DBAsteuerfrei};
    const ReferenceList allAbsent2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2)};
    frame.reportWhere("EStLfdBV_DBAsteuerfrei", "10375b", kTextDarfNichtAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allAbsent(s, allAbsent2));
    });
}

}  // namespace tazu_invstg51feststellung_4
