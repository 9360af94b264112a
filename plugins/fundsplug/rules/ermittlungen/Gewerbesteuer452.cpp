// The trade-tax determination GewSt452 of the three investor sections: the
// income from investment-fund shares weighted by the fund kind where the
// partial-exemption gain is determined, zero where it is not, and the
// companions.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/ermittlungen/Feststellungsbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace ermittlungen;

void R_tazu_invstg51feststellung_4::mvk_Regel_347(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KjP/Regel_347", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference kategorie = zeilenspalte("Ertragskategorie");
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const DataFilter FP_filterCond0(
        ctrl, {inList(kategorie, {"9", "9a", "11", "12", "13", "14", "16", "17", "18", "19"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {inList(kategorie, {"9a", "16", "17", "18", "19"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {inList(kategorie, {"9a", "16", "17", "18", "19"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {inList(kategorie, {"9", "11", "12", "13", "14"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond4(ctrl, {inList(kategorie, {"9", "9a"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond5(ctrl, {inList(kategorie, {"11", "14", "16", "19"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond6(ctrl, {inList(kategorie, {"16", "19"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond7(ctrl, {inList(kategorie, {"16", "19"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond8(ctrl, {inList(kategorie, {"11", "14"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond9(ctrl, {inList(kategorie, {"12", "17"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond10(ctrl, {inList(kategorie, {"17"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond11(ctrl, {inList(kategorie, {"17"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond12(ctrl, {inList(kategorie, {"12"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond13(ctrl, {inList(kategorie, {"13", "18"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond14(ctrl, {inList(kategorie, {"18"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond15(ctrl, {inList(kategorie, {"18"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond16(ctrl, {inList(kategorie, {"13"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond17(ctrl, {inList(kategorie, {"9", "9a"}), strIs(anlegerart, "1")});
    const Schalterpaar tfg = teilfreistellungsgewinn();
    const ReferenceList vorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3),
        relativeRef("AnlegerTeilfreistellungsgewinne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4),
    };
    const ReferenceList gruppe1{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond5),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond6),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond7),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond8),
    };
    const ReferenceList gruppe2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond9),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond10),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond11),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond12),
    };
    const ReferenceList gruppe3{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond13),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond14),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond15),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond16),
    };
    const ReferenceList summe17{
        relativeRef("AnlegerTeilfreistellungsgewinne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond17),
    };
    pruefeAbleitung(
        frame, "KSt_GewSt452", "10347",
        [&](const IterationState& pos) { return ermittelt(ctrl, pos, tfg); },
        vorhanden,
        [&](const IterationState& pos) {
            const IXORationalNumber t17 = ctrl.summe(pos, summe17).multiply(IXORationalNumber("0.5"));
            const IXORationalNumber g3 = ctrl.summe(pos, gruppe3).multiply(IXORationalNumber("0.3"));
            const IXORationalNumber g2 = ctrl.summe(pos, gruppe2).multiply(IXORationalNumber("0.2"));
            const IXORationalNumber g1 = ctrl.summe(pos, gruppe1).multiply(IXORationalNumber("0.4"));
            return ctrl.roundFloor(g1.add(g2).add(g3).add(t17), 2);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_347_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KjP/Regel_347_1", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference kategorie = zeilenspalte("Ertragskategorie");
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const DataFilter FP_filterCond0(
        ctrl, {inList(kategorie, {"9", "9a", "11", "12", "13", "14", "16", "17", "18", "19"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {inList(kategorie, {"9a", "16", "17", "18", "19"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {inList(kategorie, {"9a", "16", "17", "18", "19"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {inList(kategorie, {"9", "11", "12", "13", "14"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond4(ctrl, {inList(kategorie, {"9", "9a"}), strIs(anlegerart, "1")});
    const Schalterpaar tfg = teilfreistellungsgewinn();
    const ReferenceList vorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3),
        relativeRef("AnlegerTeilfreistellungsgewinne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4),
    };
    pruefeAbleitung(
        frame, "KSt_GewSt452", "10347_1",
        [&](const IterationState& pos) { return nichtErmittelt(ctrl, pos, tfg); },
        vorhanden,
        [](const IterationState&) { return IXORationalNumber("0"); });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_347a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KjP/Regel_347a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference kategorie = zeilenspalte("Ertragskategorie");
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const DataFilter FP_filterCond0(
        ctrl, {inList(kategorie, {"11", "12", "13", "14", "16", "17", "18", "19"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {inList(kategorie, {"16", "17", "18", "19"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {inList(kategorie, {"16", "17", "18", "19"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {inList(kategorie, {"11", "12", "13", "14"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond4(ctrl, {inList(kategorie, {"9", "9a"}), strIs(anlegerart, "1")});
    const ReferenceList vorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3),
        relativeRef("AnlegerTeilfreistellungsgewinne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4),
    };
    pruefePflicht(frame, "KSt_GewSt452", "10347a", vorhanden);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_347b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KjP/Regel_347b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference kategorie = zeilenspalte("Ertragskategorie");
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const DataFilter FP_filterCond0(
        ctrl, {inList(kategorie, {"11", "12", "13", "14", "16", "17", "18", "19"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {inList(kategorie, {"16", "17", "18", "19"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {inList(kategorie, {"16", "17", "18", "19"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {inList(kategorie, {"11", "12", "13", "14"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond4(ctrl, {inList(kategorie, {"9", "9a"}), strIs(anlegerart, "1")});
    const ReferenceList vorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3),
        relativeRef("AnlegerTeilfreistellungsgewinne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4),
    };
    pruefeVerbot(frame, "KSt_GewSt452", "10347b", vorhanden);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_353(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KnPBV/Regel_353", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference kategorie = zeilenspalte("Ertragskategorie");
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const DataFilter FP_filterCond0(
        ctrl, {inList(kategorie, {"9", "9a", "11", "12", "13", "14", "16", "17", "18", "19"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {inList(kategorie, {"9a", "16", "17", "18", "19"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {inList(kategorie, {"9a", "16", "17", "18", "19"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(ctrl, {inList(kategorie, {"9", "11", "12", "13", "14"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond4(ctrl, {inList(kategorie, {"9", "9a"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond5(ctrl, {inList(kategorie, {"11", "13", "16", "18"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond6(ctrl, {inList(kategorie, {"16", "18"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond7(ctrl, {inList(kategorie, {"16", "18"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond8(ctrl, {inList(kategorie, {"11", "13"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond9(ctrl, {inList(kategorie, {"12", "17"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond10(ctrl, {inList(kategorie, {"17"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond11(ctrl, {inList(kategorie, {"17"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond12(ctrl, {inList(kategorie, {"12"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond13(ctrl, {inList(kategorie, {"14", "19"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond14(ctrl, {inList(kategorie, {"19"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond15(ctrl, {inList(kategorie, {"19"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond16(ctrl, {inList(kategorie, {"14"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond17(ctrl, {inList(kategorie, {"9", "9a"}), strIs(anlegerart, "2")});
    const Schalterpaar tfg = teilfreistellungsgewinn();
    const ReferenceList vorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3),
        relativeRef("AnlegerTeilfreistellungsgewinne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4),
    };
    const ReferenceList gruppe1{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond5),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond6),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond7),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond8),
    };
    const ReferenceList gruppe2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond9),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond10),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond11),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond12),
    };
    const ReferenceList gruppe3{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond13),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond14),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond15),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond16),
    };
    const ReferenceList summe17{
        relativeRef("AnlegerTeilfreistellungsgewinne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond17),
    };
    pruefeAbleitung(
        frame, "NPBV_GewSt452", "10353",
        [&](const IterationState& pos) { return ermittelt(ctrl, pos, tfg); },
        vorhanden,
        [&](const IterationState& pos) {
            const IXORationalNumber t17 = ctrl.summe(pos, summe17).multiply(IXORationalNumber("0.5"));
            const IXORationalNumber g3 = ctrl.summe(pos, gruppe3).multiply(IXORationalNumber("0.4"));
            const IXORationalNumber g2 = ctrl.summe(pos, gruppe2).multiply(IXORationalNumber("0.15"));
            const IXORationalNumber g1 = ctrl.summe(pos, gruppe1).multiply(IXORationalNumber("0.3"));
            return ctrl.roundFloor(g1.add(g2).add(g3).add(t17), 2);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_353_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KnPBV/Regel_353_1", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference kategorie = zeilenspalte("Ertragskategorie");
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const DataFilter FP_filterCond0(
        ctrl, {inList(kategorie, {"9", "9a", "11", "12", "13", "14", "16", "17", "18", "19"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {inList(kategorie, {"9a", "16", "17", "18", "19"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {inList(kategorie, {"9a", "16", "17", "18", "19"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(ctrl, {inList(kategorie, {"9", "11", "12", "13", "14"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond4(ctrl, {inList(kategorie, {"9", "9a"}), strIs(anlegerart, "2")});
    const Schalterpaar tfg = teilfreistellungsgewinn();
    const ReferenceList vorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3),
        relativeRef("AnlegerTeilfreistellungsgewinne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4),
    };
    pruefeAbleitung(
        frame, "NPBV_GewSt452", "10353_1",
        [&](const IterationState& pos) { return nichtErmittelt(ctrl, pos, tfg); },
        vorhanden,
        [](const IterationState&) { return IXORationalNumber("0"); });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_353a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KnPBV/Regel_353a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference kategorie = zeilenspalte("Ertragskategorie");
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const DataFilter FP_filterCond0(
        ctrl, {inList(kategorie, {"11", "12", "13", "14", "16", "17", "18", "19"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {inList(kategorie, {"16", "17", "18", "19"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {inList(kategorie, {"16", "17", "18", "19"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(ctrl, {inList(kategorie, {"11", "12", "13", "14"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond4(ctrl, {inList(kategorie, {"9", "9a"}), strIs(anlegerart, "2")});
    const ReferenceList vorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3),
        relativeRef("AnlegerTeilfreistellungsgewinne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4),
    };
    pruefePflicht(frame, "NPBV_GewSt452", "10353a", vorhanden);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_353b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KnPBV/Regel_353b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference kategorie = zeilenspalte("Ertragskategorie");
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const DataFilter FP_filterCond0(
        ctrl, {inList(kategorie, {"11", "12", "13", "14", "16", "17", "18", "19"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {inList(kategorie, {"16", "17", "18", "19"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {inList(kategorie, {"16", "17", "18", "19"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(ctrl, {inList(kategorie, {"11", "12", "13", "14"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond4(ctrl, {inList(kategorie, {"9", "9a"}), strIs(anlegerart, "2")});
    const ReferenceList vorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3),
        relativeRef("AnlegerTeilfreistellungsgewinne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4),
    };
    pruefeVerbot(frame, "NPBV_GewSt452", "10353b", vorhanden);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_358(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KnPPV/Regel_358", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference kategorie = zeilenspalte("Ertragskategorie");
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const DataFilter FP_filterCond0(
        ctrl, {inList(kategorie, {"9", "9a", "11", "12", "13", "14", "16", "17", "18", "19"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {inList(kategorie, {"9a", "16", "17", "18", "19"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(ctrl, {inList(kategorie, {"9a", "16", "17", "18", "19"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond3(ctrl, {inList(kategorie, {"9", "11", "12", "13", "14"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond4(ctrl, {inList(kategorie, {"9", "9a"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond5(ctrl, {inList(kategorie, {"11", "16"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond6(ctrl, {inList(kategorie, {"16"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond7(ctrl, {inList(kategorie, {"16"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond8(ctrl, {inList(kategorie, {"11"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond9(ctrl, {inList(kategorie, {"12", "17"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond10(ctrl, {inList(kategorie, {"17"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond11(ctrl, {inList(kategorie, {"17"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond12(ctrl, {inList(kategorie, {"12"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond13(ctrl, {inList(kategorie, {"13", "18"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond14(ctrl, {inList(kategorie, {"18"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond15(ctrl, {inList(kategorie, {"18"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond16(ctrl, {inList(kategorie, {"13"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond17(ctrl, {inList(kategorie, {"14", "19"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond18(ctrl, {inList(kategorie, {"19"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond19(ctrl, {inList(kategorie, {"19"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond20(ctrl, {inList(kategorie, {"14"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond21(ctrl, {inList(kategorie, {"9", "9a"}), strIs(anlegerart, "3")});
    const Schalterpaar tfg = teilfreistellungsgewinn();
    const ReferenceList vorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3),
        relativeRef("AnlegerTeilfreistellungsgewinne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4),
    };
    const ReferenceList gruppe1{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond5),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond6),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond7),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond8),
    };
    const ReferenceList gruppe2{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond9),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond10),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond11),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond12),
    };
    const ReferenceList gruppe3{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond13),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond14),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond15),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond16),
    };
    const ReferenceList gruppe4{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond17),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond18),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond19),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond20),
    };
    const ReferenceList summe21{
        relativeRef("AnlegerTeilfreistellungsgewinne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond21),
    };
    pruefeAbleitung(
        frame, "NPPV_GewSt452", "10358",
        [&](const IterationState& pos) { return ermittelt(ctrl, pos, tfg); },
        vorhanden,
        [&](const IterationState& pos) {
            const IXORationalNumber t21 = ctrl.summe(pos, summe21).multiply(IXORationalNumber("0.5"));
            const IXORationalNumber g4 = ctrl.summe(pos, gruppe4).multiply(IXORationalNumber("0.4"));
            const IXORationalNumber g3 = ctrl.summe(pos, gruppe3).multiply(IXORationalNumber("0.3"));
            const IXORationalNumber g2 = ctrl.summe(pos, gruppe2).multiply(IXORationalNumber("0.075"));
            const IXORationalNumber g1 = ctrl.summe(pos, gruppe1).multiply(IXORationalNumber("0.15"));
            return ctrl.roundFloor(g1.add(g2).add(g3).add(g4).add(t21), 2);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_358_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KnPPV/Regel_358_1", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference kategorie = zeilenspalte("Ertragskategorie");
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const DataFilter FP_filterCond0(
        ctrl, {inList(kategorie, {"9", "9a", "11", "12", "13", "14", "16", "17", "18", "19"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {inList(kategorie, {"9a", "16", "17", "18", "19"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(ctrl, {inList(kategorie, {"9a", "16", "17", "18", "19"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond3(ctrl, {inList(kategorie, {"9", "11", "12", "13", "14"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond4(ctrl, {inList(kategorie, {"9", "9a"}), strIs(anlegerart, "3")});
    const Schalterpaar tfg = teilfreistellungsgewinn();
    const ReferenceList vorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3),
        relativeRef("AnlegerTeilfreistellungsgewinne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4),
    };
    pruefeAbleitung(
        frame, "NPPV_GewSt452", "10358_1",
        [&](const IterationState& pos) { return nichtErmittelt(ctrl, pos, tfg); },
        vorhanden,
        [](const IterationState&) { return IXORationalNumber("0"); });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_358a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KnPPV/Regel_358a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference kategorie = zeilenspalte("Ertragskategorie");
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const DataFilter FP_filterCond0(
        ctrl, {inList(kategorie, {"11", "12", "13", "14", "16", "17", "18", "19"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {inList(kategorie, {"16", "17", "18", "19"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(ctrl, {inList(kategorie, {"16", "17", "18", "19"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond3(ctrl, {inList(kategorie, {"11", "12", "13", "14"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond4(ctrl, {inList(kategorie, {"9", "9a"}), strIs(anlegerart, "3")});
    const ReferenceList vorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3),
        relativeRef("AnlegerTeilfreistellungsgewinne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4),
    };
    pruefePflicht(frame, "NPPV_GewSt452", "10358a", vorhanden);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_358b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KnPPV/Regel_358b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference kategorie = zeilenspalte("Ertragskategorie");
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const DataFilter FP_filterCond0(
        ctrl, {inList(kategorie, {"11", "12", "13", "14", "16", "17", "18", "19"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {inList(kategorie, {"16", "17", "18", "19"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(ctrl, {inList(kategorie, {"16", "17", "18", "19"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond3(ctrl, {inList(kategorie, {"11", "12", "13", "14"}), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond4(ctrl, {inList(kategorie, {"9", "9a"}), strIs(anlegerart, "3")});
    const ReferenceList vorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("Zufluss15", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond3),
        relativeRef("AnlegerTeilfreistellungsgewinne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4),
    };
    pruefeVerbot(frame, "NPPV_GewSt452", "10358b", vorhanden);
}

}  // namespace tazu_invstg51feststellung_4
