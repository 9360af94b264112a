// The determinations for limited-taxable investors (KbP, one field per
// Anlegerart) and for fund investors (KIFoDSPIF): each the sum of the §33
// income rows of its Anlegerart, given exactly when such a row has an amount.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/besteuerungsgrundlagen/Iterationsraeume.h"
#include "rules/besteuerungsgrundlagen/Meldungstexte.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;

void R_tazu_invstg51feststellung_4::mvk_Regel_364(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KbP/Regel_364", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond4(
        ctrl, {inList(ertragskategorie, {"7"}), strIs(unterkategorie, "6"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond5(
        ctrl, {inList(ertragskategorie, {"7"}), strIs(unterkategorie, "6"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond6(
        ctrl, {inList(ertragskategorie, {"7"}), strIs(unterkategorie, "6"), strIs(anlegerart, "1")});
    const FieldReference beschrStpflEK1 = relativeRef("BeschrStpflEK1", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{beschrStpflEK1};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    const ReferenceList sum3{relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4),
                             relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond5),
                             relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond6)};
    frame.reportWhere("BeschrStpflEK1", "10364", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
        const IXORationalNumber derived = ctrl.summe(s, sum3);
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, beschrStpflEK1), derived));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_364a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KbP/Regel_364a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {strIs(anlegerart, "1")});
    const FieldReference beschrStpflEK1 = relativeRef("BeschrStpflEK1", {kCur, kCur, 1, 1, 1});
    const ReferenceList allAbsent1{beschrStpflEK1};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    frame.reportWhere("BeschrStpflEK1", "10364a", kTextMussAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allAbsent(s, allAbsent1)) && holds(ctrl.anyGiven(s, anyGiven2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_364b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KbP/Regel_364b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {strIs(anlegerart, "1")});
    const FieldReference beschrStpflEK1 = relativeRef("BeschrStpflEK1", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{beschrStpflEK1};
    const ReferenceList allAbsent2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    frame.reportWhere("BeschrStpflEK1", "10364b", kTextDarfNichtAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allAbsent(s, allAbsent2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_365(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KbP/Regel_365", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(ctrl, {strIs(anlegerart, "2")});
    const DataFilter FP_filterCond4(
        ctrl, {inList(ertragskategorie, {"7"}), strIs(unterkategorie, "6"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond5(
        ctrl, {inList(ertragskategorie, {"7"}), strIs(unterkategorie, "6"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond6(
        ctrl, {inList(ertragskategorie, {"7"}), strIs(unterkategorie, "6"), strIs(anlegerart, "2")});
    const FieldReference beschrStpflEK2 = relativeRef("BeschrStpflEK2", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{beschrStpflEK2};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    const ReferenceList sum3{relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4),
                             relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond5),
                             relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond6)};
    frame.reportWhere("BeschrStpflEK2", "10365", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
        const IXORationalNumber derived = ctrl.summe(s, sum3);
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, beschrStpflEK2), derived));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_365a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KbP/Regel_365a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(ctrl, {strIs(anlegerart, "2")});
    const FieldReference beschrStpflEK2 = relativeRef("BeschrStpflEK2", {kCur, kCur, 1, 1, 1});
    const ReferenceList allAbsent1{beschrStpflEK2};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    frame.reportWhere("BeschrStpflEK2", "10365a", kTextMussAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allAbsent(s, allAbsent1)) && holds(ctrl.anyGiven(s, anyGiven2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_365b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KbP/Regel_365b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(ctrl, {strIs(anlegerart, "2")});
    const FieldReference beschrStpflEK2 = relativeRef("BeschrStpflEK2", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{beschrStpflEK2};
    const ReferenceList allAbsent2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    frame.reportWhere("BeschrStpflEK2", "10365b", kTextDarfNichtAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allAbsent(s, allAbsent2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_366(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KbP/Regel_366", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(ctrl, {strIs(anlegerart, "3")});
    const DataFilter FP_filterCond3(ctrl, {strIs(anlegerart, "3")});
    const DataFilter FP_filterCond4(
        ctrl, {inList(ertragskategorie, {"7"}), strIs(unterkategorie, "6"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond5(
        ctrl, {inList(ertragskategorie, {"7"}), strIs(unterkategorie, "6"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond6(
        ctrl, {inList(ertragskategorie, {"7"}), strIs(unterkategorie, "6"), strIs(anlegerart, "3")});
    const FieldReference beschrStpflEK3 = relativeRef("BeschrStpflEK3", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{beschrStpflEK3};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    const ReferenceList sum3{relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4),
                             relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond5),
                             relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond6)};
    frame.reportWhere("BeschrStpflEK3", "10366", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
        const IXORationalNumber derived = ctrl.summe(s, sum3);
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, beschrStpflEK3), derived));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_366a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KbP/Regel_366a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(ctrl, {strIs(anlegerart, "3")});
    const DataFilter FP_filterCond3(ctrl, {strIs(anlegerart, "3")});
    const FieldReference beschrStpflEK3 = relativeRef("BeschrStpflEK3", {kCur, kCur, 1, 1, 1});
    const ReferenceList allAbsent1{beschrStpflEK3};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    frame.reportWhere("BeschrStpflEK3", "10366a", kTextMussAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allAbsent(s, allAbsent1)) && holds(ctrl.anyGiven(s, anyGiven2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_366b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KbP/Regel_366b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(ctrl, {strIs(anlegerart, "3")});
    const DataFilter FP_filterCond3(ctrl, {strIs(anlegerart, "3")});
    const FieldReference beschrStpflEK3 = relativeRef("BeschrStpflEK3", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{beschrStpflEK3};
    const ReferenceList allAbsent2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    frame.reportWhere("BeschrStpflEK3", "10366b", kTextDarfNichtAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allAbsent(s, allAbsent2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_367(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KIFoDSPIF/Regel_367", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond4(
        ctrl, {inList(ertragskategorie, {"7"}), strIs(unterkategorie, "6"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond5(
        ctrl, {inList(ertragskategorie, {"7"}), strIs(unterkategorie, "6"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond6(
        ctrl, {inList(ertragskategorie, {"7"}), strIs(unterkategorie, "6"), strIs(anlegerart, "1")});
    const FieldReference iF_StpflEK = relativeRef("IF_StpflEK", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{iF_StpflEK};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    const ReferenceList sum3{relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4),
                             relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond5),
                             relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond6)};
    frame.reportWhere("IF_StpflEK", "10367", kTextFehlerhaftAbgeleitet, [&](const IterationState& s) {
        if (!holds(ctrl.allGiven(s, given1))) return false;
        if (!holds(ctrl.anyGiven(s, anyGiven2))) return false;
        const IXORationalNumber derived = ctrl.summe(s, sum3);
        return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, iF_StpflEK), derived));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_367a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KIFoDSPIF/Regel_367a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {strIs(anlegerart, "1")});
    const FieldReference iF_StpflEK = relativeRef("IF_StpflEK", {kCur, kCur, 1, 1, 1});
    const ReferenceList allAbsent1{iF_StpflEK};
    const ReferenceList anyGiven2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    frame.reportWhere("IF_StpflEK", "10367a", kTextMussAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allAbsent(s, allAbsent1)) && holds(ctrl.anyGiven(s, anyGiven2));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_367b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KIFoDSPIF/Regel_367b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlegerUndAnlagen(frame, indexes)) return;
    const FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {strIs(anlegerart, "1")});
    const FieldReference iF_StpflEK = relativeRef("IF_StpflEK", {kCur, kCur, 1, 1, 1});
    const ReferenceList given1{iF_StpflEK};
    const ReferenceList allAbsent2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3)};
    frame.reportWhere("IF_StpflEK", "10367b", kTextDarfNichtAngegebenWerden, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, given1)) && holds(ctrl.allAbsent(s, allAbsent2));
    });
}

}  // namespace tazu_invstg51feststellung_4
