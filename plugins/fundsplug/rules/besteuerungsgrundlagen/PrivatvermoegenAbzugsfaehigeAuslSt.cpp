// The deductible foreign tax of the private-asset investors: the tax of the
// rows weighted by income category, one rule for each combination of the
// determined treaty and partial-exemption gains.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/besteuerungsgrundlagen/Iterationsraeume.h"
#include "rules/besteuerungsgrundlagen/Meldungstexte.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;

void R_tazu_invstg51feststellung_4::mvk_Regel_393(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_393", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(
        ctrl, {inList(ertragskategorie, {"1", "2", "3", "4", "8", "8a", "10", "10a"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"11", "16"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"12", "17"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond4(ctrl, {inList(ertragskategorie, {"13", "18"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond5(ctrl, {inList(ertragskategorie, {"14", "19"}), strIs(anlegerart, "3")});
    const FieldReference eStLfdPV_AbzFaehigeAuslSt = relativeRef("EStLfdPV_AbzFaehigeAuslSt", {kCur, kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference fonds_Abkommensgewinn_Anlegerindividuell =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference tFG = relativeRef("TFG", {1, 1, 1});
    const FieldReference fonds_Teilfreistellungsgewinn_Anlegerindividuell =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdPV_AbzFaehigeAuslSt};
    const ReferenceList anyGiven2{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    const ReferenceList sum3{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    const ReferenceList sum4{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2)};
    const ReferenceList sum5{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    const ReferenceList sum6{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4)};
    const ReferenceList sum7{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond5)};
    frame.reportWhere("EStLfdPV_AbzFaehigeAuslSt", "10393", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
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
        const IXORationalNumber factor("0.7");
        const IXORationalNumber factor2("0.85");
        const IXORationalNumber factor3("0.4");
        const IXORationalNumber factor4("0.2");
        const IXORationalNumber derived = ctrl.roundCeiling(ctrl.summe(s, sum3)
                                                                .add(ctrl.summe(s, sum4).multiply(factor))
                                                                .add(ctrl.summe(s, sum5).multiply(factor2))
                                                                .add(ctrl.summe(s, sum6).multiply(factor3))
                                                                .add(ctrl.summe(s, sum7).multiply(factor4)),
                                                            2);
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdPV_AbzFaehigeAuslSt), derived));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_393_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_393_1", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(
        ctrl, {inList(ertragskategorie, {"1", "2", "3", "4", "8", "8a", "10", "10a"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"11", "16"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond4(ctrl, {inList(ertragskategorie, {"12", "17"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond5(ctrl, {inList(ertragskategorie, {"13", "18"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond6(ctrl, {inList(ertragskategorie, {"14", "19"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond7(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "3")});
    const FieldReference eStLfdPV_AbzFaehigeAuslSt = relativeRef("EStLfdPV_AbzFaehigeAuslSt", {kCur, kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference fonds_Abkommensgewinn_Anlegerindividuell =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference tFG = relativeRef("TFG", {1, 1, 1});
    const FieldReference fonds_Teilfreistellungsgewinn_Anlegerindividuell =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdPV_AbzFaehigeAuslSt};
    const ReferenceList anyGiven2{
        relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("AbzFaehige_AuslSt_AbkG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    const ReferenceList sum3{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2)};
    const ReferenceList sum4{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    const ReferenceList sum5{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4)};
    const ReferenceList sum6{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond5)};
    const ReferenceList sum7{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond6)};
    const ReferenceList sum8{relativeRef("AbzFaehige_AuslSt_AbkG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond7)};
    frame.reportWhere("EStLfdPV_AbzFaehigeAuslSt", "10393_1", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, abkommensgewinnErmittelt), "2"))) return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, fonds_Abkommensgewinn_Anlegerindividuell), "2")))
            return false;
        if (!(holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, tFG), "1")) ||
              holds(ctrl.compareStringLiteral(
                  Equal, ctrl.getString(s, fonds_Teilfreistellungsgewinn_Anlegerindividuell), "1"))))
            return false;
        if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
        const IXORationalNumber factor("0.7");
        const IXORationalNumber factor2("0.85");
        const IXORationalNumber factor3("0.4");
        const IXORationalNumber factor4("0.2");
        const IXORationalNumber derived = ctrl.roundCeiling(ctrl.summe(s, sum3)
                                                                .add(ctrl.summe(s, sum4).multiply(factor))
                                                                .add(ctrl.summe(s, sum5).multiply(factor2))
                                                                .add(ctrl.summe(s, sum6).multiply(factor3))
                                                                .add(ctrl.summe(s, sum7).multiply(factor4))
                                                                .add(ctrl.summe(s, sum8)),
                                                            2);
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdPV_AbzFaehigeAuslSt), derived));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_393_2(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_393_2", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"1", "2", "3", "4", "8", "8a", "10", "10a", "11",
                                                                     "12", "13", "14", "16", "17", "18", "19"}),
                                           strIs(anlegerart, "3")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "3")});
    const FieldReference eStLfdPV_AbzFaehigeAuslSt = relativeRef("EStLfdPV_AbzFaehigeAuslSt", {kCur, kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference fonds_Abkommensgewinn_Anlegerindividuell =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference tFG = relativeRef("TFG", {1, 1, 1});
    const FieldReference fonds_Teilfreistellungsgewinn_Anlegerindividuell =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdPV_AbzFaehigeAuslSt};
    const ReferenceList anyGiven2{
        relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("AbzFaehige_AuslSt_TFG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    const ReferenceList sum3{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2)};
    const ReferenceList sum4{relativeRef("AbzFaehige_AuslSt_TFG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    frame.reportWhere("EStLfdPV_AbzFaehigeAuslSt", "10393_2", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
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
        const IXORationalNumber derived = ctrl.roundCeiling(ctrl.summe(s, sum3).add(ctrl.summe(s, sum4)), 2);
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdPV_AbzFaehigeAuslSt), derived));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_393_3(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_393_3", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {notInList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"1", "2", "3", "4", "8", "8a", "10", "10a", "11",
                                                                     "12", "13", "14", "16", "17", "18", "19"}),
                                           strIs(anlegerart, "3")});
    const DataFilter FP_filterCond4(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond5(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "3")});
    const FieldReference eStLfdPV_AbzFaehigeAuslSt = relativeRef("EStLfdPV_AbzFaehigeAuslSt", {kCur, kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference fonds_Abkommensgewinn_Anlegerindividuell =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference tFG = relativeRef("TFG", {1, 1, 1});
    const FieldReference fonds_Teilfreistellungsgewinn_Anlegerindividuell =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdPV_AbzFaehigeAuslSt};
    const ReferenceList anyGiven2{
        relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("AbzFaehige_AuslSt_AbkG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1),
        relativeRef("AbzFaehige_AuslSt_TFG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2)};
    const ReferenceList sum3{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    const ReferenceList sum4{relativeRef("AbzFaehige_AuslSt_AbkG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4)};
    const ReferenceList sum5{relativeRef("AbzFaehige_AuslSt_TFG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond5)};
    frame.reportWhere("EStLfdPV_AbzFaehigeAuslSt", "10393_3", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, abkommensgewinnErmittelt), "2"))) return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, fonds_Abkommensgewinn_Anlegerindividuell), "2")))
            return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, tFG), "2"))) return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, fonds_Teilfreistellungsgewinn_Anlegerindividuell),
                                             "2")))
            return false;
        if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
        const IXORationalNumber derived =
            ctrl.roundCeiling(ctrl.summe(s, sum3).add(ctrl.summe(s, sum4)).add(ctrl.summe(s, sum5)), 2);
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdPV_AbzFaehigeAuslSt), derived));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_393a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_393a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "3")});
    const FieldReference eStLfdPV_AbzFaehigeAuslSt = relativeRef("EStLfdPV_AbzFaehigeAuslSt", {kCur, kCur, 1, 1, 1});
    const ReferenceList allAbsent1{eStLfdPV_AbzFaehigeAuslSt};
    const ReferenceList anyGiven2{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    frame.reportWhere("EStLfdPV_AbzFaehigeAuslSt", "10393a", kTextMussAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allAbsent(s, allAbsent1)) && holds(ctrl.anyGiven(s, anyGiven2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_393b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_393b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "3")});
    const FieldReference eStLfdPV_AbzFaehigeAuslSt = relativeRef("EStLfdPV_AbzFaehigeAuslSt", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdPV_AbzFaehigeAuslSt};
    const ReferenceList allAbsent2{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    frame.reportWhere("EStLfdPV_AbzFaehigeAuslSt", "10393b", kTextDarfNichtAngegebenWerden,
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allAbsent(s, allAbsent2));
                      });
}

}  // namespace tazu_invstg51feststellung_4
