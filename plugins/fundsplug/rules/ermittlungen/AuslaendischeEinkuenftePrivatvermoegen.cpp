// The foreign income of natural persons holding the shares as private assets:
// the foreign income of the income rows of investor kind "3" weighted by
// category under the four combinations of the treaty gain and the partial-
// exemption gain, and the companions.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/ermittlungen/Feststellungsbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace ermittlungen;

void R_tazu_invstg51feststellung_4::mvk_Regel_354(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KnPPV/Regel_354", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const FieldReference kategorie = zeilenspalte("Ertragskategorie");
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(
        ctrl, {inList(kategorie, {"1", "2", "3", "4", "8", "8a", "10", "10a"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(ctrl, {inList(kategorie, {"11", "16"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond3(ctrl, {inList(kategorie, {"12", "17"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond4(ctrl, {inList(kategorie, {"13", "18"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond5(ctrl, {inList(kategorie, {"14", "19"}), strIs(anlegerart, "3")});
    const Schalterpaar abkommen = abkommensgewinn();
    const Schalterpaar tfg = teilfreistellungsgewinn();
    const ReferenceList vorhanden{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    const ReferenceList summe1{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1)};
    const ReferenceList summe2{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2)};
    const ReferenceList summe3{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    const ReferenceList summe4{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4)};
    const ReferenceList summe5{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond5)};
    pruefeAbleitung(
        frame, "NPPV_AuslEK", "10354",
        [&](const IterationState& pos) { return ermittelt(ctrl, pos, abkommen) && ermittelt(ctrl, pos, tfg); },
        vorhanden,
        [&](const IterationState& pos) {
            const IXORationalNumber t5 = ctrl.summe(pos, summe5).multiply(IXORationalNumber("0.2"));
            const IXORationalNumber t4 = ctrl.summe(pos, summe4).multiply(IXORationalNumber("0.4"));
            const IXORationalNumber t3 = ctrl.summe(pos, summe3).multiply(IXORationalNumber("0.85"));
            const IXORationalNumber t2 = ctrl.summe(pos, summe2).multiply(IXORationalNumber("0.7"));
            const IXORationalNumber t1 = ctrl.summe(pos, summe1);
            return ctrl.roundCeiling(t1.add(t2).add(t3).add(t4).add(t5), 2);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_354_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KnPPV/Regel_354_1", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const FieldReference kategorie = zeilenspalte("Ertragskategorie");
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {inList(kategorie, {"9", "9a"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(
        ctrl, {inList(kategorie, {"1", "2", "3", "4", "8", "8a", "10", "10a"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond3(ctrl, {inList(kategorie, {"9", "9a"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond4(ctrl, {inList(kategorie, {"11", "16"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond5(ctrl, {inList(kategorie, {"12", "17"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond6(ctrl, {inList(kategorie, {"13", "18"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond7(ctrl, {inList(kategorie, {"14", "19"}), strIs(anlegerart, "3")});
    const Schalterpaar abkommen = abkommensgewinn();
    const Schalterpaar tfg = teilfreistellungsgewinn();
    const ReferenceList vorhanden{
        relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("AuslEK_AbkG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1),
    };
    const ReferenceList summe2{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2)};
    const ReferenceList summe3{relativeRef("AuslEK_AbkG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    const ReferenceList summe4{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4)};
    const ReferenceList summe5{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond5)};
    const ReferenceList summe6{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond6)};
    const ReferenceList summe7{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond7)};
    pruefeAbleitung(
        frame, "NPPV_AuslEK", "10354_1",
        [&](const IterationState& pos) { return nichtErmittelt(ctrl, pos, abkommen) && ermittelt(ctrl, pos, tfg); },
        vorhanden,
        [&](const IterationState& pos) {
            const IXORationalNumber t7 = ctrl.summe(pos, summe7).multiply(IXORationalNumber("0.2"));
            const IXORationalNumber t6 = ctrl.summe(pos, summe6).multiply(IXORationalNumber("0.4"));
            const IXORationalNumber t5 = ctrl.summe(pos, summe5).multiply(IXORationalNumber("0.85"));
            const IXORationalNumber t4 = ctrl.summe(pos, summe4).multiply(IXORationalNumber("0.7"));
            const IXORationalNumber t3 = ctrl.summe(pos, summe3);
            const IXORationalNumber t2 = ctrl.summe(pos, summe2);
            return ctrl.roundCeiling(t2.add(t3).add(t4).add(t5).add(t6).add(t7), 2);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_354_2(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KnPPV/Regel_354_2", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const FieldReference kategorie = zeilenspalte("Ertragskategorie");
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {inList(kategorie, {"9", "9a"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(
        ctrl, {inList(kategorie, {"1", "2", "3", "4", "8", "8a", "10", "10a",
                                  "11", "12", "13", "14", "16", "17", "18", "19"}),
               strIs(anlegerart, "3")});
    const DataFilter FP_filterCond3(ctrl, {inList(kategorie, {"9", "9a"}), strIs(anlegerart, "3")});
    const Schalterpaar abkommen = abkommensgewinn();
    const Schalterpaar tfg = teilfreistellungsgewinn();
    const ReferenceList vorhanden{
        relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("AuslEK_TFG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1),
    };
    const ReferenceList summe2{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2)};
    const ReferenceList summe3{relativeRef("AuslEK_TFG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    pruefeAbleitung(
        frame, "NPPV_AuslEK", "10354_2",
        [&](const IterationState& pos) { return ermittelt(ctrl, pos, abkommen) && nichtErmittelt(ctrl, pos, tfg); },
        vorhanden,
        [&](const IterationState& pos) {
            const IXORationalNumber t3 = ctrl.summe(pos, summe3);
            const IXORationalNumber t2 = ctrl.summe(pos, summe2);
            return ctrl.roundCeiling(t2.add(t3), 2);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_354_3(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KnPPV/Regel_354_3", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference kategorie = zeilenspalte("Ertragskategorie");
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const DataFilter FP_filterCond0(ctrl, {notInList(kategorie, {"9", "9a"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {inList(kategorie, {"9", "9a"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(ctrl, {inList(kategorie, {"9", "9a"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond3(
        ctrl, {inList(kategorie, {"1", "2", "3", "4", "8", "8a", "10", "10a",
                                  "11", "12", "13", "14", "16", "17", "18", "19"}),
               strIs(anlegerart, "3")});
    const DataFilter FP_filterCond4(ctrl, {inList(kategorie, {"9", "9a"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond5(ctrl, {inList(kategorie, {"9", "9a"}), strIs(anlegerart, "3")});
    const Schalterpaar abkommen = abkommensgewinn();
    const Schalterpaar tfg = teilfreistellungsgewinn();
    const ReferenceList vorhanden{
        relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("AuslEK_AbkG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1),
        relativeRef("AuslEK_TFG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2),
    };
    const ReferenceList summe3{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    const ReferenceList summe4{relativeRef("AuslEK_AbkG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4)};
    const ReferenceList summe5{relativeRef("AuslEK_TFG", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond5)};
    pruefeAbleitung(
        frame, "NPPV_AuslEK", "10354_3",
        [&](const IterationState& pos) {
            return nichtErmittelt(ctrl, pos, abkommen) && nichtErmittelt(ctrl, pos, tfg);
        },
        vorhanden,
        [&](const IterationState& pos) {
            const IXORationalNumber t5 = ctrl.summe(pos, summe5);
            const IXORationalNumber t4 = ctrl.summe(pos, summe4);
            const IXORationalNumber t3 = ctrl.summe(pos, summe3);
            return ctrl.roundCeiling(t3.add(t4).add(t5), 2);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_354a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KnPPV/Regel_354a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "3")});
    const ReferenceList vorhanden{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    pruefePflicht(frame, "NPPV_AuslEK", "10354a", vorhanden);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_354b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KnPPV/Regel_354b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "3")});
    const ReferenceList vorhanden{relativeRef("AuslEK", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0)};
    pruefeVerbot(frame, "NPPV_AuslEK", "10354b", vorhanden);
}

}  // namespace tazu_invstg51feststellung_4
