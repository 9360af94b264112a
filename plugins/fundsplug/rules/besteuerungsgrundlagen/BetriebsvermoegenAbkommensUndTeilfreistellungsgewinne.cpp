// The investor treaty and partial-exemption gains of a fund of special funds
// held as business assets, by whether the two gains were determined.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/besteuerungsgrundlagen/Iterationsraeume.h"
#include "rules/besteuerungsgrundlagen/Meldungstexte.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;

void R_tazu_invstg51feststellung_4::mvk_Regel_380(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_380", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_AbkG_TFG = relativeRef("EStLfdBV_AbkG_TFG", {kCur, kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference fonds_Abkommensgewinn_Anlegerindividuell =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference tFG = relativeRef("TFG", {1, 1, 1});
    const FieldReference fonds_Teilfreistellungsgewinn_Anlegerindividuell =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_AbkG_TFG};
    const ReferenceList anyGiven2{
        relativeRef("AnlegerAbkommensgewinne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("AnlegerTeilfreistellungsgewinne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    const ReferenceList sum3{
        relativeRef("AnlegerAbkommensgewinne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2),
        relativeRef("AnlegerTeilfreistellungsgewinne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    frame.reportWhere("EStLfdBV_AbkG_TFG", "10380", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!(holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, abkommensgewinnErmittelt), "1")) ||
              holds(
                  ctrl.compareStringLiteral(Equal, ctrl.getString(s, fonds_Abkommensgewinn_Anlegerindividuell), "1"))))
            return false;
        if (!(holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, tFG), "1")) ||
              holds(ctrl.compareStringLiteral(
                  Equal, ctrl.getString(s, fonds_Teilfreistellungsgewinn_Anlegerindividuell), "1"))))
            return false;
        if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
        const IXORationalNumber derived = ctrl.summe(s, sum3);
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdBV_AbkG_TFG), derived));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_380_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_380_1", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_AbkG_TFG = relativeRef("EStLfdBV_AbkG_TFG", {kCur, kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference fonds_Abkommensgewinn_Anlegerindividuell =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference tFG = relativeRef("TFG", {1, 1, 1});
    const FieldReference fonds_Teilfreistellungsgewinn_Anlegerindividuell =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_AbkG_TFG};
    const ReferenceList anyGiven2{
        relativeRef("AnlegerAbkommensgewinne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("AnlegerTeilfreistellungsgewinne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    const ReferenceList sum3{
        relativeRef("AnlegerTeilfreistellungsgewinne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2)};
    frame.reportWhere("EStLfdBV_AbkG_TFG", "10380_1", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, abkommensgewinnErmittelt), "2"))) return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, fonds_Abkommensgewinn_Anlegerindividuell), "2")))
            return false;
        if (!(holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, tFG), "1")) ||
              holds(ctrl.compareStringLiteral(
                  Equal, ctrl.getString(s, fonds_Teilfreistellungsgewinn_Anlegerindividuell), "1"))))
            return false;
        if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
        const IXORationalNumber derived = ctrl.summe(s, sum3);
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdBV_AbkG_TFG), derived));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_380_2(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_380_2", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_AbkG_TFG = relativeRef("EStLfdBV_AbkG_TFG", {kCur, kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference fonds_Abkommensgewinn_Anlegerindividuell =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference tFG = relativeRef("TFG", {1, 1, 1});
    const FieldReference fonds_Teilfreistellungsgewinn_Anlegerindividuell =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_AbkG_TFG};
    const ReferenceList anyGiven2{
        relativeRef("AnlegerAbkommensgewinne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("AnlegerTeilfreistellungsgewinne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    const ReferenceList sum3{relativeRef("AnlegerAbkommensgewinne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2)};
    frame.reportWhere("EStLfdBV_AbkG_TFG", "10380_2", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!(holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, abkommensgewinnErmittelt), "1")) ||
              holds(
                  ctrl.compareStringLiteral(Equal, ctrl.getString(s, fonds_Abkommensgewinn_Anlegerindividuell), "1"))))
            return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, tFG), "2"))) return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, fonds_Teilfreistellungsgewinn_Anlegerindividuell),
                                             "2")))
            return false;
        if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
        const IXORationalNumber derived = ctrl.summe(s, sum3);
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdBV_AbkG_TFG), derived));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_380_3(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_380_3", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_AbkG_TFG = relativeRef("EStLfdBV_AbkG_TFG", {kCur, kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference fonds_Abkommensgewinn_Anlegerindividuell =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference tFG = relativeRef("TFG", {1, 1, 1});
    const FieldReference fonds_Teilfreistellungsgewinn_Anlegerindividuell =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_AbkG_TFG};
    const ReferenceList anyGiven2{
        relativeRef("AnlegerAbkommensgewinne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("AnlegerTeilfreistellungsgewinne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    frame.reportWhere("EStLfdBV_AbkG_TFG", "10380_3", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, abkommensgewinnErmittelt), "2"))) return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, fonds_Abkommensgewinn_Anlegerindividuell), "2")))
            return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, tFG), "2"))) return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, fonds_Teilfreistellungsgewinn_Anlegerindividuell),
                                             "2")))
            return false;
        if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
        const IXORationalNumber zero("0");
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdBV_AbkG_TFG), zero));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_380a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_380a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "9a"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {strIs(ertragskategorie, "9a"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(ctrl, {strIs(ertragskategorie, "9"), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_AbkG_TFG = relativeRef("EStLfdBV_AbkG_TFG", {kCur, kCur, 1, 1, 1});
    const ReferenceList allAbsent1{eStLfdBV_AbkG_TFG};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    frame.reportWhere("EStLfdBV_AbkG_TFG", "10380a", kTextMussAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allAbsent(s, allAbsent1)) && holds(ctrl.anyGiven(s, anyGiven2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_380b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_380b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "9a"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {strIs(ertragskategorie, "9a"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(ctrl, {strIs(ertragskategorie, "9"), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_AbkG_TFG = relativeRef("EStLfdBV_AbkG_TFG", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_AbkG_TFG};
    const ReferenceList allAbsent2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    frame.reportWhere("EStLfdBV_AbkG_TFG", "10380b", kTextDarfNichtAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allAbsent(s, allAbsent2));
    });
}

}  // namespace tazu_invstg51feststellung_4
