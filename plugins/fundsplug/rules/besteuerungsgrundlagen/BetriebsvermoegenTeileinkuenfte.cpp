// The partial-income deductions of the business-asset income: 40 per cent of
// the foreign capital income and of the gains under the partial-income method,
// or 0 where the fund's share gain was determined for no investor.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/besteuerungsgrundlagen/Iterationsraeume.h"
#include "rules/besteuerungsgrundlagen/Meldungstexte.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;

void R_tazu_invstg51feststellung_4::mvk_Regel_371(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_371", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"2", "3"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"2", "3"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"2", "3"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"2", "3"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond4(ctrl, {inList(ertragskategorie, {"2", "3"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond5(ctrl, {inList(ertragskategorie, {"2", "3"}), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_P3Nr40EStG_lfdErtraeVorge =
        relativeRef("EStLfdBV_P3Nr40EStG_lfdErtraeVorge", {kCur, kCur, 1, 1, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference fonds_Aktiengewinn_Anlegerindividuell =
        relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_P3Nr40EStG_lfdErtraeVorge};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2)};
    const ReferenceList sum3{relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    const ReferenceList sum4{relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond4)};
    const ReferenceList sum5{relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond5)};
    frame.reportWhere(
        "EStLfdBV_P3Nr40EStG_lfdErtraeVorge", "10371", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
            if (!holds(ctrl.allGiven(s, given1))) return false;
            if (!(holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, aktiengewinnErmittelt), "1")) ||
                  holds(
                      ctrl.compareStringLiteral(Equal, ctrl.getString(s, fonds_Aktiengewinn_Anlegerindividuell), "1"))))
                return false;
            if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
            const IXORationalNumber factor("0.4");
            const IXORationalNumber derived = ctrl.roundCeiling(ctrl.summe(s, sum3)
                                                                    .multiply(factor)
                                                                    .add(ctrl.summe(s, sum4).multiply(factor))
                                                                    .add(ctrl.summe(s, sum5).multiply(factor)),
                                                                2);
            return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdBV_P3Nr40EStG_lfdErtraeVorge), derived));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_371_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_371_1", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"2", "3"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"2", "3"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"2", "3"}), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_P3Nr40EStG_lfdErtraeVorge =
        relativeRef("EStLfdBV_P3Nr40EStG_lfdErtraeVorge", {kCur, kCur, 1, 1, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference fonds_Aktiengewinn_Anlegerindividuell =
        relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_P3Nr40EStG_lfdErtraeVorge};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2)};
    frame.reportWhere(
        "EStLfdBV_P3Nr40EStG_lfdErtraeVorge", "10371_1", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
            if (!holds(ctrl.allGiven(s, given1))) return false;
            if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, aktiengewinnErmittelt), "2"))) return false;
            if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, fonds_Aktiengewinn_Anlegerindividuell), "2")))
                return false;
            if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
            const IXORationalNumber zero("0");
            return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdBV_P3Nr40EStG_lfdErtraeVorge), zero));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_371a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_371a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"2", "3"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"2", "3"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"2", "3"}), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_P3Nr40EStG_lfdErtraeVorge =
        relativeRef("EStLfdBV_P3Nr40EStG_lfdErtraeVorge", {kCur, kCur, 1, 1, 1});
    const ReferenceList allAbsent1{eStLfdBV_P3Nr40EStG_lfdErtraeVorge};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2)};
    frame.reportWhere("EStLfdBV_P3Nr40EStG_lfdErtraeVorge", "10371a", kTextMussAngegebenWerden,
                      [&](const IterationState& s) {
                          return holds(ctrl.allAbsent(s, allAbsent1)) && holds(ctrl.anyGiven(s, anyGiven2));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_371b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_371b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"2", "3"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"2", "3"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"2", "3"}), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_P3Nr40EStG_lfdErtraeVorge =
        relativeRef("EStLfdBV_P3Nr40EStG_lfdErtraeVorge", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_P3Nr40EStG_lfdErtraeVorge};
    const ReferenceList allAbsent2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2)};
    frame.reportWhere("EStLfdBV_P3Nr40EStG_lfdErtraeVorge", "10371b", kTextDarfNichtAngegebenWerden,
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allAbsent(s, allAbsent2));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_372(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_372", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"10", "10a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"10a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"10a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"10"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond4(ctrl, {inList(ertragskategorie, {"10", "10a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond5(ctrl, {inList(ertragskategorie, {"10a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond6(ctrl, {inList(ertragskategorie, {"10a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond7(ctrl, {inList(ertragskategorie, {"10"}), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_P3Nr40EStG_VG = relativeRef("EStLfdBV_P3Nr40EStG_VG", {kCur, kCur, 1, 1, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference fonds_Aktiengewinn_Anlegerindividuell =
        relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_P3Nr40EStG_VG};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    const ReferenceList sum3{relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4),
                             relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond5),
                             relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond6),
                             relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond7)};
    frame.reportWhere("EStLfdBV_P3Nr40EStG_VG", "10372", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!(holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, aktiengewinnErmittelt), "1")) ||
              holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, fonds_Aktiengewinn_Anlegerindividuell), "1"))))
            return false;
        if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
        const IXORationalNumber factor("0.4");
        const IXORationalNumber derived = ctrl.roundCeiling(ctrl.summe(s, sum3).multiply(factor), 2);
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdBV_P3Nr40EStG_VG), derived));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_372_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_372_1", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"10", "10a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"10a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"10a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"10"}), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_P3Nr40EStG_VG = relativeRef("EStLfdBV_P3Nr40EStG_VG", {kCur, kCur, 1, 1, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference fonds_Aktiengewinn_Anlegerindividuell =
        relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_P3Nr40EStG_VG};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    frame.reportWhere("EStLfdBV_P3Nr40EStG_VG", "10372_1", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, aktiengewinnErmittelt), "2"))) return false;
        if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, fonds_Aktiengewinn_Anlegerindividuell), "2")))
            return false;
        if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
        const IXORationalNumber zero("0");
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdBV_P3Nr40EStG_VG), zero));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_372a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_372a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"10", "10a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"10a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"10a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"10"}), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_P3Nr40EStG_VG = relativeRef("EStLfdBV_P3Nr40EStG_VG", {kCur, kCur, 1, 1, 1});
    const ReferenceList allAbsent1{eStLfdBV_P3Nr40EStG_VG};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    frame.reportWhere("EStLfdBV_P3Nr40EStG_VG", "10372a", kTextMussAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allAbsent(s, allAbsent1)) && holds(ctrl.anyGiven(s, anyGiven2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_372b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_372b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"10", "10a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {inList(ertragskategorie, {"10a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {inList(ertragskategorie, {"10a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(ctrl, {inList(ertragskategorie, {"10"}), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_P3Nr40EStG_VG = relativeRef("EStLfdBV_P3Nr40EStG_VG", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_P3Nr40EStG_VG};
    const ReferenceList allAbsent2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    frame.reportWhere("EStLfdBV_P3Nr40EStG_VG", "10372b", kTextDarfNichtAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allAbsent(s, allAbsent2));
    });
}

}  // namespace tazu_invstg51feststellung_4
