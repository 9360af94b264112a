// The income from equity and mixed investment funds held as private assets:
// the exempt share of the rows of the two fund kinds, by whether the
// partial-exemption gain was determined.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/besteuerungsgrundlagen/Iterationsraeume.h"
#include "rules/besteuerungsgrundlagen/Meldungstexte.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;

void R_tazu_invstg51feststellung_4::mvk_Regel_388(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_388", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"11", "16"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "16"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(ctrl, {strIs(ertragskategorie, "16"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond3(ctrl, {strIs(ertragskategorie, "11"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond4(ctrl, {inList(ertragskategorie, {"11", "16"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond5(ctrl, {strIs(ertragskategorie, "16"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond6(ctrl, {strIs(ertragskategorie, "16"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond7(ctrl, {strIs(ertragskategorie, "11"), strIs(anlegerart, "3")});
    const FieldReference eStLfdPV_IF_Ertraege_Aktienfonds =
        relativeRef("EStLfdPV_IF_Ertraege_Aktienfonds", {kCur, kCur, 1, 1, 1});
    const FieldReference tFG = relativeRef("TFG", {1, 1, 1});
    const FieldReference fonds_Teilfreistellungsgewinn_Anlegerindividuell =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdPV_IF_Ertraege_Aktienfonds};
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
        "EStLfdPV_IF_Ertraege_Aktienfonds", "10388", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
            if (!holds(ctrl.allGiven(s, given1))) return false;
            if (!(holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, tFG), "1")) ||
                  holds(ctrl.compareStringLiteral(
                      Equal, ctrl.getString(s, fonds_Teilfreistellungsgewinn_Anlegerindividuell), "1"))))
                return false;
            if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
            const IXORationalNumber factor("0.3");
            const IXORationalNumber derived = ctrl.roundCeiling(ctrl.summe(s, sum3).multiply(factor), 2);
            return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdPV_IF_Ertraege_Aktienfonds), derived));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_388_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_388_1", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"11", "16"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "16"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(ctrl, {strIs(ertragskategorie, "16"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond3(ctrl, {strIs(ertragskategorie, "11"), strIs(anlegerart, "3")});
    const FieldReference eStLfdPV_IF_Ertraege_Aktienfonds =
        relativeRef("EStLfdPV_IF_Ertraege_Aktienfonds", {kCur, kCur, 1, 1, 1});
    const FieldReference tFG = relativeRef("TFG", {1, 1, 1});
    const FieldReference fonds_Teilfreistellungsgewinn_Anlegerindividuell =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdPV_IF_Ertraege_Aktienfonds};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    frame.reportWhere(
        "EStLfdPV_IF_Ertraege_Aktienfonds", "10388_1", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
            if (!holds(ctrl.allGiven(s, given1))) return false;
            if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, tFG), "2"))) return false;
            if (!holds(ctrl.compareStringLiteral(
                    Equal, ctrl.getString(s, fonds_Teilfreistellungsgewinn_Anlegerindividuell), "2")))
                return false;
            if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
            const IXORationalNumber zero("0");
            return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdPV_IF_Ertraege_Aktienfonds), zero));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_388a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_388a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"11", "16"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "16"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(ctrl, {strIs(ertragskategorie, "16"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond3(ctrl, {strIs(ertragskategorie, "11"), strIs(anlegerart, "3")});
    const FieldReference eStLfdPV_IF_Ertraege_Aktienfonds =
        relativeRef("EStLfdPV_IF_Ertraege_Aktienfonds", {kCur, kCur, 1, 1, 1});
    const ReferenceList allAbsent1{eStLfdPV_IF_Ertraege_Aktienfonds};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    frame.reportWhere("EStLfdPV_IF_Ertraege_Aktienfonds", "10388a", kTextMussAngegebenWerden,
                      [&](const IterationState& s) {
                          return holds(ctrl.allAbsent(s, allAbsent1)) && holds(ctrl.anyGiven(s, anyGiven2));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_388b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_388b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"11", "16"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "16"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(ctrl, {strIs(ertragskategorie, "16"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond3(ctrl, {strIs(ertragskategorie, "11"), strIs(anlegerart, "3")});
    const FieldReference eStLfdPV_IF_Ertraege_Aktienfonds =
        relativeRef("EStLfdPV_IF_Ertraege_Aktienfonds", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdPV_IF_Ertraege_Aktienfonds};
    const ReferenceList allAbsent2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    frame.reportWhere("EStLfdPV_IF_Ertraege_Aktienfonds", "10388b", kTextDarfNichtAngegebenWerden,
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allAbsent(s, allAbsent2));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_389(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_389", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"12", "17"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "17"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(ctrl, {strIs(ertragskategorie, "17"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond3(ctrl, {strIs(ertragskategorie, "12"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond4(ctrl, {inList(ertragskategorie, {"12", "17"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond5(ctrl, {strIs(ertragskategorie, "17"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond6(ctrl, {strIs(ertragskategorie, "17"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond7(ctrl, {strIs(ertragskategorie, "12"), strIs(anlegerart, "3")});
    const FieldReference eStLfdPV_IF_Ertraege_Mischfonds =
        relativeRef("EStLfdPV_IF_Ertraege_Mischfonds", {kCur, kCur, 1, 1, 1});
    const FieldReference tFG = relativeRef("TFG", {1, 1, 1});
    const FieldReference fonds_Teilfreistellungsgewinn_Anlegerindividuell =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdPV_IF_Ertraege_Mischfonds};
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
        "EStLfdPV_IF_Ertraege_Mischfonds", "10389", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
            if (!holds(ctrl.allGiven(s, given1))) return false;
            if (!(holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, tFG), "1")) ||
                  holds(ctrl.compareStringLiteral(
                      Equal, ctrl.getString(s, fonds_Teilfreistellungsgewinn_Anlegerindividuell), "1"))))
                return false;
            if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
            const IXORationalNumber factor("0.15");
            const IXORationalNumber derived = ctrl.roundCeiling(ctrl.summe(s, sum3).multiply(factor), 2);
            return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdPV_IF_Ertraege_Mischfonds), derived));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_389_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_389_1", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"12", "17"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "17"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(ctrl, {strIs(ertragskategorie, "17"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond3(ctrl, {strIs(ertragskategorie, "12"), strIs(anlegerart, "3")});
    const FieldReference eStLfdPV_IF_Ertraege_Mischfonds =
        relativeRef("EStLfdPV_IF_Ertraege_Mischfonds", {kCur, kCur, 1, 1, 1});
    const FieldReference tFG = relativeRef("TFG", {1, 1, 1});
    const FieldReference fonds_Teilfreistellungsgewinn_Anlegerindividuell =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdPV_IF_Ertraege_Mischfonds};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    frame.reportWhere(
        "EStLfdPV_IF_Ertraege_Mischfonds", "10389_1", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
            if (!holds(ctrl.allGiven(s, given1))) return false;
            if (!holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, tFG), "2"))) return false;
            if (!holds(ctrl.compareStringLiteral(
                    Equal, ctrl.getString(s, fonds_Teilfreistellungsgewinn_Anlegerindividuell), "2")))
                return false;
            if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
            const IXORationalNumber zero("0");
            return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, eStLfdPV_IF_Ertraege_Mischfonds), zero));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_389a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_389a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"12", "17"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "17"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(ctrl, {strIs(ertragskategorie, "17"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond3(ctrl, {strIs(ertragskategorie, "12"), strIs(anlegerart, "3")});
    const FieldReference eStLfdPV_IF_Ertraege_Mischfonds =
        relativeRef("EStLfdPV_IF_Ertraege_Mischfonds", {kCur, kCur, 1, 1, 1});
    const ReferenceList allAbsent1{eStLfdPV_IF_Ertraege_Mischfonds};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    frame.reportWhere("EStLfdPV_IF_Ertraege_Mischfonds", "10389a", kTextMussAngegebenWerden,
                      [&](const IterationState& s) {
                          return holds(ctrl.allAbsent(s, allAbsent1)) && holds(ctrl.anyGiven(s, anyGiven2));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_389b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/BGrl/EStLfdPV/Regel_389b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {inList(ertragskategorie, {"12", "17"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragskategorie, "17"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(ctrl, {strIs(ertragskategorie, "17"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond3(ctrl, {strIs(ertragskategorie, "12"), strIs(anlegerart, "3")});
    const FieldReference eStLfdPV_IF_Ertraege_Mischfonds =
        relativeRef("EStLfdPV_IF_Ertraege_Mischfonds", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{eStLfdPV_IF_Ertraege_Mischfonds};
    const ReferenceList allAbsent2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    frame.reportWhere("EStLfdPV_IF_Ertraege_Mischfonds", "10389b", kTextDarfNichtAngegebenWerden,
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allAbsent(s, allAbsent2));
                      });
}

}  // namespace tazu_invstg51feststellung_4
