// The income from domestic and foreign real-estate funds held as business
// assets: the exempt share of the rows of the two fund kinds, by whether the
// partial-exemption gain was determined.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/besteuerungsgrundlagen/Iterationsraeume.h"
#include "rules/besteuerungsgrundlagen/Meldungstexte.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;

void R_tazu_invstg51feststellung_4::mvk_Regel_378(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_378", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"13", "18"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "18"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {strIs(ertragskategorie, "18"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(ctrl, {strIs(ertragskategorie, "13"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond4(ctrl, {inList(ertragskategorie, {"13", "18"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond5(ctrl, {strIs(ertragskategorie, "18"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond6(ctrl, {strIs(ertragskategorie, "18"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond7(ctrl, {strIs(ertragskategorie, "13"), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_IF_Ertraege_Immofonds =
        relativeRef("EStLfdBV_IF_Ertraege_Immofonds", {kCur, kCur, 1, 1, 1});
    const FieldReference tFG = relativeRef("TFG", {1, 1, 1});
    const FieldReference fonds_Teilfreistellungsgewinn_Anlegerindividuell =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_IF_Ertraege_Immofonds};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    const ReferenceList sum3{relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4),
                             relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond5),
                             relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond6),
                             relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond7)};
    frame.reportWhere(
        "EStLfdBV_IF_Ertraege_Immofonds", "10378", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
            if (!holds(ctrl.allGiven(s, given1))) return false;
            if (!(holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, tFG), "1")) ||
                  holds(ctrl.compareStringLiteral(
                      Equal, ctrl.getString(s, fonds_Teilfreistellungsgewinn_Anlegerindividuell), "1"))))
                return false;
            if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
            const IXORationalNumber factor("0.6");
            const IXORationalNumber derived = ctrl.roundCeiling(ctrl.summe(s, sum3).multiply(factor), 2);
            return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdBV_IF_Ertraege_Immofonds), derived));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_378_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_378_1", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"13", "18"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "18"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {strIs(ertragskategorie, "18"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(ctrl, {strIs(ertragskategorie, "13"), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_IF_Ertraege_Immofonds =
        relativeRef("EStLfdBV_IF_Ertraege_Immofonds", {kCur, kCur, 1, 1, 1});
    const FieldReference tFG = relativeRef("TFG", {1, 1, 1});
    const FieldReference fonds_Teilfreistellungsgewinn_Anlegerindividuell =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_IF_Ertraege_Immofonds};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    frame.reportWhere(
        "EStLfdBV_IF_Ertraege_Immofonds", "10378_1", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
            if (!holds(ctrl.allGiven(s, given1))) return false;
            if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, tFG), "2"))) return false;
            if (!holds(ctrl.compareStringLiteral(
                    Equal, ctrl.getString(s, fonds_Teilfreistellungsgewinn_Anlegerindividuell), "2")))
                return false;
            if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
            const IXORationalNumber zero("0");
            return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdBV_IF_Ertraege_Immofonds), zero));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_378a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_378a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"13", "18"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "18"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {strIs(ertragskategorie, "18"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(ctrl, {strIs(ertragskategorie, "13"), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_IF_Ertraege_Immofonds =
        relativeRef("EStLfdBV_IF_Ertraege_Immofonds", {kCur, kCur, 1, 1, 1});
    const ReferenceList allAbsent1{eStLfdBV_IF_Ertraege_Immofonds};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    frame.reportWhere("EStLfdBV_IF_Ertraege_Immofonds", "10378a", kTextMussAngegebenWerden,
                      [&](const IterationState& s) {
                          return holds(ctrl.allAbsent(s, allAbsent1)) && holds(ctrl.anyGiven(s, anyGiven2));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_378b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_378b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"13", "18"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "18"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {strIs(ertragskategorie, "18"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(ctrl, {strIs(ertragskategorie, "13"), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_IF_Ertraege_Immofonds =
        relativeRef("EStLfdBV_IF_Ertraege_Immofonds", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_IF_Ertraege_Immofonds};
    const ReferenceList allAbsent2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    frame.reportWhere("EStLfdBV_IF_Ertraege_Immofonds", "10378b", kTextDarfNichtAngegebenWerden,
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allAbsent(s, allAbsent2));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_379(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_379", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"14", "19"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "19"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {strIs(ertragskategorie, "19"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(ctrl, {strIs(ertragskategorie, "14"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond4(ctrl, {inList(ertragskategorie, {"14", "19"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond5(ctrl, {strIs(ertragskategorie, "19"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond6(ctrl, {strIs(ertragskategorie, "19"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond7(ctrl, {strIs(ertragskategorie, "14"), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_IF_Ertraege_AuslImmofonds =
        relativeRef("EStLfdBV_IF_Ertraege_AuslImmofonds", {kCur, kCur, 1, 1, 1});
    const FieldReference tFG = relativeRef("TFG", {1, 1, 1});
    const FieldReference fonds_Teilfreistellungsgewinn_Anlegerindividuell =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_IF_Ertraege_AuslImmofonds};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    const ReferenceList sum3{relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4),
                             relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond5),
                             relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond6),
                             relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond7)};
    frame.reportWhere(
        "EStLfdBV_IF_Ertraege_AuslImmofonds", "10379", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
            if (!holds(ctrl.allGiven(s, given1))) return false;
            if (!(holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, tFG), "1")) ||
                  holds(ctrl.compareStringLiteral(
                      Equal, ctrl.getString(s, fonds_Teilfreistellungsgewinn_Anlegerindividuell), "1"))))
                return false;
            if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
            const IXORationalNumber factor("0.8");
            const IXORationalNumber derived = ctrl.roundCeiling(ctrl.summe(s, sum3).multiply(factor), 2);
            return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdBV_IF_Ertraege_AuslImmofonds), derived));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_379_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_379_1", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"14", "19"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "19"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {strIs(ertragskategorie, "19"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(ctrl, {strIs(ertragskategorie, "14"), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_IF_Ertraege_AuslImmofonds =
        relativeRef("EStLfdBV_IF_Ertraege_AuslImmofonds", {kCur, kCur, 1, 1, 1});
    const FieldReference tFG = relativeRef("TFG", {1, 1, 1});
    const FieldReference fonds_Teilfreistellungsgewinn_Anlegerindividuell =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_IF_Ertraege_AuslImmofonds};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    frame.reportWhere(
        "EStLfdBV_IF_Ertraege_AuslImmofonds", "10379_1", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
            if (!holds(ctrl.allGiven(s, given1))) return false;
            if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, tFG), "2"))) return false;
            if (!holds(ctrl.compareStringLiteral(
                    Equal, ctrl.getString(s, fonds_Teilfreistellungsgewinn_Anlegerindividuell), "2")))
                return false;
            if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
            const IXORationalNumber zero("0");
            return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdBV_IF_Ertraege_AuslImmofonds), zero));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_379a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_379a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"14", "19"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "19"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {strIs(ertragskategorie, "19"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(ctrl, {strIs(ertragskategorie, "14"), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_IF_Ertraege_AuslImmofonds =
        relativeRef("EStLfdBV_IF_Ertraege_AuslImmofonds", {kCur, kCur, 1, 1, 1});
    const ReferenceList allAbsent1{eStLfdBV_IF_Ertraege_AuslImmofonds};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    frame.reportWhere("EStLfdBV_IF_Ertraege_AuslImmofonds", "10379a", kTextMussAngegebenWerden,
                      [&](const IterationState& s) {
                          return holds(ctrl.allAbsent(s, allAbsent1)) && holds(ctrl.anyGiven(s, anyGiven2));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_379b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdBV/Regel_379b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"14", "19"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "19"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {strIs(ertragskategorie, "19"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(ctrl, {strIs(ertragskategorie, "14"), strIs(anlegerart, "2")});
    const FieldReference eStLfdBV_IF_Ertraege_AuslImmofonds =
        relativeRef("EStLfdBV_IF_Ertraege_AuslImmofonds", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdBV_IF_Ertraege_AuslImmofonds};
    const ReferenceList allAbsent2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    frame.reportWhere("EStLfdBV_IF_Ertraege_AuslImmofonds", "10379b", kTextDarfNichtAngegebenWerden,
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allAbsent(s, allAbsent2));
                      });
}

}  // namespace tazu_invstg51feststellung_4
