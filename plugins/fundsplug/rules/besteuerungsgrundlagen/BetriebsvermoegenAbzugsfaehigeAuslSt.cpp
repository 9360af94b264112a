// The deductible foreign tax of the business-asset investors: the tax of the
// rows weighted by income category, one rule for each combination of the
// determined equity, treaty and partial-exemption gains.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/besteuerungsgrundlagen/Iterationsraeume.h"
#include "rules/besteuerungsgrundlagen/Meldungstexte.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;

void R_tazu_invstg51feststellung_4::mvk_Regel_381(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_381", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"1", "4", "8", "8a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"2", "3", "10", "10a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"11", "13", "16", "18"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond4(ctrl, {inList(ertragskategorie, {"12", "17"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond5(ctrl, {inList(ertragskategorie, {"14", "19"}), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_AbzFaehigeAuslSt = relativeRef("EStLfdBV_AbzFaehigeAuslSt", {kCur, kCur, 1, 1, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference fonds_Aktiengewinn_Anlegerindividuell =
        relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference fonds_Abkommensgewinn_Anlegerindividuell =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference tFG = relativeRef("TFG", {1, 1, 1});
    const FieldReference fonds_Teilfreistellungsgewinn_Anlegerindividuell =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_AbzFaehigeAuslSt};
    const ReferenceList anyGiven2{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    const ReferenceList sum3{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    const ReferenceList sum4{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2)};
    const ReferenceList sum5{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    const ReferenceList sum6{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4)};
    const ReferenceList sum7{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond5)};
    frame.reportWhere("EStLfdBV_AbzFaehigeAuslSt", "10381", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!(holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, aktiengewinnErmittelt), "1")) ||
              holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, fonds_Aktiengewinn_Anlegerindividuell), "1"))))
            return false;
        if (!(holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, abkommensgewinnErmittelt), "1")) ||
              holds(
                  ctrl.compareStringLiteral(Equal, ctrl.getString(s, fonds_Abkommensgewinn_Anlegerindividuell), "1"))))
            return false;
        if (!(holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, tFG), "1")) ||
              holds(ctrl.compareStringLiteral(
                  Equal, ctrl.getString(s, fonds_Teilfreistellungsgewinn_Anlegerindividuell), "1"))))
            return false;
        if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
        const IXORationalNumber factor("0.6");
        const IXORationalNumber factor2("0.4");
        const IXORationalNumber factor3("0.7");
        const IXORationalNumber factor4("0.2");
        const IXORationalNumber derived = ctrl.roundCeiling(ctrl.summe(s, sum3)
                                                                .add(ctrl.summe(s, sum4).multiply(factor))
                                                                .add(ctrl.summe(s, sum5).multiply(factor2))
                                                                .add(ctrl.summe(s, sum6).multiply(factor3))
                                                                .add(ctrl.summe(s, sum7).multiply(factor4)),
                                                            2);
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdBV_AbzFaehigeAuslSt), derived));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_381_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_381_1", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(
        ctrl, {inList(ertragskategorie, {"1", "2", "3", "4", "8", "8a", "10", "10a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"11", "13", "16", "18"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"12", "17"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond4(ctrl, {inList(ertragskategorie, {"14", "19"}), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_AbzFaehigeAuslSt = relativeRef("EStLfdBV_AbzFaehigeAuslSt", {kCur, kCur, 1, 1, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference fonds_Aktiengewinn_Anlegerindividuell =
        relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference fonds_Abkommensgewinn_Anlegerindividuell =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference tFG = relativeRef("TFG", {1, 1, 1});
    const FieldReference fonds_Teilfreistellungsgewinn_Anlegerindividuell =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_AbzFaehigeAuslSt};
    const ReferenceList anyGiven2{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    const ReferenceList sum3{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    const ReferenceList sum4{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2)};
    const ReferenceList sum5{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    const ReferenceList sum6{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4)};
    frame.reportWhere("EStLfdBV_AbzFaehigeAuslSt", "10381_1", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, aktiengewinnErmittelt), "2"))) return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, fonds_Aktiengewinn_Anlegerindividuell), "2")))
            return false;
        if (!(holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, abkommensgewinnErmittelt), "1")) ||
              holds(
                  ctrl.compareStringLiteral(Equal, ctrl.getString(s, fonds_Abkommensgewinn_Anlegerindividuell), "1"))))
            return false;
        if (!(holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, tFG), "1")) ||
              holds(ctrl.compareStringLiteral(
                  Equal, ctrl.getString(s, fonds_Teilfreistellungsgewinn_Anlegerindividuell), "1"))))
            return false;
        if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
        const IXORationalNumber factor("0.4");
        const IXORationalNumber factor2("0.7");
        const IXORationalNumber factor3("0.2");
        const IXORationalNumber derived = ctrl.roundCeiling(ctrl.summe(s, sum3)
                                                                .add(ctrl.summe(s, sum4).multiply(factor))
                                                                .add(ctrl.summe(s, sum5).multiply(factor2))
                                                                .add(ctrl.summe(s, sum6).multiply(factor3)),
                                                            2);
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdBV_AbzFaehigeAuslSt), derived));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_381_2(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_381_2", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"1", "4", "8", "8a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond4(ctrl, {inList(ertragskategorie, {"2", "3", "10", "10a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond5(ctrl, {inList(ertragskategorie, {"11", "13", "16", "18"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond6(ctrl, {inList(ertragskategorie, {"12", "17"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond7(ctrl, {inList(ertragskategorie, {"14", "19"}), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_AbzFaehigeAuslSt = relativeRef("EStLfdBV_AbzFaehigeAuslSt", {kCur, kCur, 1, 1, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference fonds_Aktiengewinn_Anlegerindividuell =
        relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference fonds_Abkommensgewinn_Anlegerindividuell =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference tFG = relativeRef("TFG", {1, 1, 1});
    const FieldReference fonds_Teilfreistellungsgewinn_Anlegerindividuell =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_AbzFaehigeAuslSt};
    const ReferenceList anyGiven2{
        relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("AbzFaehige_AuslSt_AbkG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    const ReferenceList sum3{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2)};
    const ReferenceList sum4{relativeRef("AbzFaehige_AuslSt_AbkG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    const ReferenceList sum5{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4)};
    const ReferenceList sum6{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond5)};
    const ReferenceList sum7{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond6)};
    const ReferenceList sum8{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond7)};
    frame.reportWhere("EStLfdBV_AbzFaehigeAuslSt", "10381_2", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!(holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, aktiengewinnErmittelt), "1")) ||
              holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, fonds_Aktiengewinn_Anlegerindividuell), "1"))))
            return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, abkommensgewinnErmittelt), "2"))) return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, fonds_Abkommensgewinn_Anlegerindividuell), "2")))
            return false;
        if (!(holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, tFG), "1")) ||
              holds(ctrl.compareStringLiteral(
                  Equal, ctrl.getString(s, fonds_Teilfreistellungsgewinn_Anlegerindividuell), "1"))))
            return false;
        if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
        const IXORationalNumber factor("0.6");
        const IXORationalNumber factor2("0.4");
        const IXORationalNumber factor3("0.7");
        const IXORationalNumber factor4("0.2");
        const IXORationalNumber derived = ctrl.roundCeiling(ctrl.summe(s, sum3)
                                                                .add(ctrl.summe(s, sum4))
                                                                .add(ctrl.summe(s, sum5).multiply(factor))
                                                                .add(ctrl.summe(s, sum6).multiply(factor2))
                                                                .add(ctrl.summe(s, sum7).multiply(factor3))
                                                                .add(ctrl.summe(s, sum8).multiply(factor4)),
                                                            2);
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdBV_AbzFaehigeAuslSt), derived));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_381_3(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_381_3", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(
        ctrl, {inList(ertragskategorie, {"1", "4", "8", "8a", "11", "12", "13", "14", "16", "17", "18", "19"}),
               strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond4(ctrl, {inList(ertragskategorie, {"2", "3", "10", "10a"}), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_AbzFaehigeAuslSt = relativeRef("EStLfdBV_AbzFaehigeAuslSt", {kCur, kCur, 1, 1, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference fonds_Aktiengewinn_Anlegerindividuell =
        relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference fonds_Abkommensgewinn_Anlegerindividuell =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference tFG = relativeRef("TFG", {1, 1, 1});
    const FieldReference fonds_Teilfreistellungsgewinn_Anlegerindividuell =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_AbzFaehigeAuslSt};
    const ReferenceList anyGiven2{
        relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("AbzFaehige_AuslSt_TFG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    const ReferenceList sum3{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2)};
    const ReferenceList sum4{relativeRef("AbzFaehige_AuslSt_TFG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    const ReferenceList sum5{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4)};
    frame.reportWhere("EStLfdBV_AbzFaehigeAuslSt", "10381_3", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!(holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, aktiengewinnErmittelt), "1")) ||
              holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, fonds_Aktiengewinn_Anlegerindividuell), "1"))))
            return false;
        if (!(holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, abkommensgewinnErmittelt), "1")) ||
              holds(
                  ctrl.compareStringLiteral(Equal, ctrl.getString(s, fonds_Abkommensgewinn_Anlegerindividuell), "1"))))
            return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, tFG), "2"))) return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, fonds_Teilfreistellungsgewinn_Anlegerindividuell),
                                             "2")))
            return false;
        if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
        const IXORationalNumber factor("0.6");
        const IXORationalNumber derived = ctrl.roundCeiling(
            ctrl.summe(s, sum3).add(ctrl.summe(s, sum4)).add(ctrl.summe(s, sum5).multiply(factor)), 2);
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdBV_AbzFaehigeAuslSt), derived));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_381_4(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_381_4", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(
        ctrl, {inList(ertragskategorie, {"1", "2", "3", "4", "8", "8a", "10", "10a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond4(ctrl, {inList(ertragskategorie, {"11", "13", "16", "18"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond5(ctrl, {inList(ertragskategorie, {"12", "17"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond6(ctrl, {inList(ertragskategorie, {"14", "19"}), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_AbzFaehigeAuslSt = relativeRef("EStLfdBV_AbzFaehigeAuslSt", {kCur, kCur, 1, 1, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference fonds_Aktiengewinn_Anlegerindividuell =
        relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference fonds_Abkommensgewinn_Anlegerindividuell =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference tFG = relativeRef("TFG", {1, 1, 1});
    const FieldReference fonds_Teilfreistellungsgewinn_Anlegerindividuell =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_AbzFaehigeAuslSt};
    const ReferenceList anyGiven2{
        relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("AbzFaehige_AuslSt_AbkG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    const ReferenceList sum3{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2)};
    const ReferenceList sum4{relativeRef("AbzFaehige_AuslSt_AbkG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    const ReferenceList sum5{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4)};
    const ReferenceList sum6{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond5)};
    const ReferenceList sum7{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond6)};
    frame.reportWhere("EStLfdBV_AbzFaehigeAuslSt", "10381_4", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, aktiengewinnErmittelt), "2"))) return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, fonds_Aktiengewinn_Anlegerindividuell), "2")))
            return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, abkommensgewinnErmittelt), "2"))) return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, fonds_Abkommensgewinn_Anlegerindividuell), "2")))
            return false;
        if (!(holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, tFG), "1")) ||
              holds(ctrl.compareStringLiteral(
                  Equal, ctrl.getString(s, fonds_Teilfreistellungsgewinn_Anlegerindividuell), "1"))))
            return false;
        if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
        const IXORationalNumber factor("0.4");
        const IXORationalNumber factor2("0.7");
        const IXORationalNumber factor3("0.2");
        const IXORationalNumber derived = ctrl.roundCeiling(ctrl.summe(s, sum3)
                                                                .add(ctrl.summe(s, sum4))
                                                                .add(ctrl.summe(s, sum5).multiply(factor))
                                                                .add(ctrl.summe(s, sum6).multiply(factor2))
                                                                .add(ctrl.summe(s, sum7).multiply(factor3)),
                                                            2);
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdBV_AbzFaehigeAuslSt), derived));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_381_5(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_381_5", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"1", "2", "3", "4", "8", "8a", "10", "10a", "11",
                                                                     "12", "13", "14", "16", "17", "18", "19"}),
                                           strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_AbzFaehigeAuslSt = relativeRef("EStLfdBV_AbzFaehigeAuslSt", {kCur, kCur, 1, 1, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference fonds_Aktiengewinn_Anlegerindividuell =
        relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference fonds_Abkommensgewinn_Anlegerindividuell =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference tFG = relativeRef("TFG", {1, 1, 1});
    const FieldReference fonds_Teilfreistellungsgewinn_Anlegerindividuell =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_AbzFaehigeAuslSt};
    const ReferenceList anyGiven2{
        relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("AbzFaehige_AuslSt_TFG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    const ReferenceList sum3{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2)};
    const ReferenceList sum4{relativeRef("AbzFaehige_AuslSt_TFG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    frame.reportWhere("EStLfdBV_AbzFaehigeAuslSt", "10381_5", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, aktiengewinnErmittelt), "2"))) return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, fonds_Aktiengewinn_Anlegerindividuell), "2")))
            return false;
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
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdBV_AbzFaehigeAuslSt), derived));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_381_6(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_381_6", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {notInList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(
        ctrl, {inList(ertragskategorie, {"1", "4", "8", "8a", "11", "12", "13", "14", "16", "17", "18", "19"}),
               strIs(anlegerart, "2")});
    const DataFilter FP_filterCond4(ctrl, {inList(ertragskategorie, {"2", "3", "10", "10a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond5(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond6(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_AbzFaehigeAuslSt = relativeRef("EStLfdBV_AbzFaehigeAuslSt", {kCur, kCur, 1, 1, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference fonds_Aktiengewinn_Anlegerindividuell =
        relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference fonds_Abkommensgewinn_Anlegerindividuell =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference tFG = relativeRef("TFG", {1, 1, 1});
    const FieldReference fonds_Teilfreistellungsgewinn_Anlegerindividuell =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_AbzFaehigeAuslSt};
    const ReferenceList anyGiven2{
        relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("AbzFaehige_AuslSt_AbkG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1),
        relativeRef("AbzFaehige_AuslSt_TFG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2)};
    const ReferenceList sum3{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    const ReferenceList sum4{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4)};
    const ReferenceList sum5{relativeRef("AbzFaehige_AuslSt_AbkG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond5)};
    const ReferenceList sum6{relativeRef("AbzFaehige_AuslSt_TFG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond6)};
    frame.reportWhere("EStLfdBV_AbzFaehigeAuslSt", "10381_6", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!(holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, aktiengewinnErmittelt), "1")) ||
              holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, fonds_Aktiengewinn_Anlegerindividuell), "1"))))
            return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, abkommensgewinnErmittelt), "2"))) return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, fonds_Abkommensgewinn_Anlegerindividuell), "2")))
            return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, tFG), "2"))) return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, fonds_Teilfreistellungsgewinn_Anlegerindividuell),
                                             "2")))
            return false;
        if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
        const IXORationalNumber factor("0.6");
        const IXORationalNumber derived = ctrl.roundCeiling(ctrl.summe(s, sum3)
                                                                .add(ctrl.summe(s, sum4).multiply(factor))
                                                                .add(ctrl.summe(s, sum5))
                                                                .add(ctrl.summe(s, sum6)),
                                                            2);
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdBV_AbzFaehigeAuslSt), derived));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_381_7(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_381_7", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {notInList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"1", "2", "3", "4", "8", "8a", "10", "10a", "11",
                                                                     "12", "13", "14", "16", "17", "18", "19"}),
                                           strIs(anlegerart, "2")});
    const DataFilter FP_filterCond4(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond5(ctrl, {inList(ertragskategorie, {"9", "9a"}), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_AbzFaehigeAuslSt = relativeRef("EStLfdBV_AbzFaehigeAuslSt", {kCur, kCur, 1, 1, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference fonds_Aktiengewinn_Anlegerindividuell =
        relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference fonds_Abkommensgewinn_Anlegerindividuell =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference tFG = relativeRef("TFG", {1, 1, 1});
    const FieldReference fonds_Teilfreistellungsgewinn_Anlegerindividuell =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_AbzFaehigeAuslSt};
    const ReferenceList anyGiven2{
        relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("AbzFaehige_AuslSt_AbkG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1),
        relativeRef("AbzFaehige_AuslSt_TFG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2)};
    const ReferenceList sum3{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    const ReferenceList sum4{relativeRef("AbzFaehige_AuslSt_AbkG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4)};
    const ReferenceList sum5{relativeRef("AbzFaehige_AuslSt_TFG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond5)};
    frame.reportWhere("EStLfdBV_AbzFaehigeAuslSt", "10381_7", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, aktiengewinnErmittelt), "2"))) return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, fonds_Aktiengewinn_Anlegerindividuell), "2")))
            return false;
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
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdBV_AbzFaehigeAuslSt), derived));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_381a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_381a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_AbzFaehigeAuslSt = relativeRef("EStLfdBV_AbzFaehigeAuslSt", {kCur, kCur, 1, 1, 1});
    const ReferenceList allAbsent1{eStLfdBV_AbzFaehigeAuslSt};
    const ReferenceList anyGiven2{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    frame.reportWhere("EStLfdBV_AbzFaehigeAuslSt", "10381a", kTextMussAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allAbsent(s, allAbsent1)) && holds(ctrl.anyGiven(s, anyGiven2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_381b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_381b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_AbzFaehigeAuslSt = relativeRef("EStLfdBV_AbzFaehigeAuslSt", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_AbzFaehigeAuslSt};
    const ReferenceList allAbsent2{relativeRef("AbzFaehigeAuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    frame.reportWhere("EStLfdBV_AbzFaehigeAuslSt", "10381b", kTextDarfNichtAngegebenWerden,
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allAbsent(s, allAbsent2));
                      });
}

}  // namespace tazu_invstg51feststellung_4
