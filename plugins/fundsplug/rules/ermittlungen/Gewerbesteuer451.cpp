// The trade-tax determination GewSt451 of the three investor sections: the
// distributed, sold and deemed income of foreign capital income and the
// domestic real-estate participation income, rounded down, and the companions.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/gemeinsam/Feststellungsbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace ermittlungen;

void R_tazu_invstg51feststellung_4::mvk_Regel_348(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KjP/Regel_348", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference kategorie = zeilenspalte("Ertragskategorie");
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const FieldReference unterkategorie = zeilenspalte("Unterkategorie");
    const DataFilter FP_filterCond0(ctrl, {inList(kategorie, {"3"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {inList(kategorie, {"3"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {inList(kategorie, {"3"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(
        ctrl, {inList(kategorie, {"5"}), strIs(unterkategorie, "4"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond4(
        ctrl, {inList(kategorie, {"5"}), strIs(unterkategorie, "4"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond5(ctrl, {inList(kategorie, {"3"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond6(ctrl, {inList(kategorie, {"3"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond7(ctrl, {inList(kategorie, {"3"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond8(
        ctrl, {inList(kategorie, {"5"}), strIs(unterkategorie, "4"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond9(
        ctrl, {inList(kategorie, {"5"}), strIs(unterkategorie, "4"), strIs(anlegerart, "1")});
    const Schalterpaar aktien = aktiengewinn();
    const ReferenceList vorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3),
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4),
    };
    const ReferenceList summe5{relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond5)};
    const ReferenceList summe6{
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond6),
    };
    const ReferenceList summe7{relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond7)};
    const ReferenceList summe8{
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond8),
    };
    const ReferenceList summe9{
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond9),
    };
    pruefeAbleitung(
        frame, "KSt_GewSt451", "10348",
        [&](const IterationState& pos) { return ermittelt(ctrl, pos, aktien); },
        vorhanden,
        [&](const IterationState& pos) {
            const IXORationalNumber t9 = ctrl.summe(pos, summe9);
            const IXORationalNumber t8 = ctrl.summe(pos, summe8).multiply(IXORationalNumber("0.6"));
            const IXORationalNumber t7 = ctrl.summe(pos, summe7).multiply(IXORationalNumber("0.95"));
            const IXORationalNumber t6 = ctrl.summe(pos, summe6).multiply(IXORationalNumber("0.95"));
            const IXORationalNumber t5 = ctrl.summe(pos, summe5).multiply(IXORationalNumber("0.95"));
            return ctrl.roundFloor(t5.add(t6).add(t7).add(t8).add(t9), 2);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_348_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KjP/Regel_348_1", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference kategorie = zeilenspalte("Ertragskategorie");
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const FieldReference unterkategorie = zeilenspalte("Unterkategorie");
    const DataFilter FP_filterCond0(ctrl, {inList(kategorie, {"3"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {inList(kategorie, {"3"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {inList(kategorie, {"3"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(
        ctrl, {inList(kategorie, {"5"}), strIs(unterkategorie, "4"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond4(
        ctrl, {inList(kategorie, {"5"}), strIs(unterkategorie, "4"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond5(
        ctrl, {inList(kategorie, {"5"}), strIs(unterkategorie, "4"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond6(
        ctrl, {inList(kategorie, {"5"}), strIs(unterkategorie, "4"), strIs(anlegerart, "1")});
    const Schalterpaar aktien = aktiengewinn();
    const ReferenceList vorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3),
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4),
    };
    const ReferenceList summe5{
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond5),
    };
    const ReferenceList summe6{
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond6),
    };
    pruefeAbleitung(
        frame, "KSt_GewSt451", "10348_1",
        [&](const IterationState& pos) { return nichtErmittelt(ctrl, pos, aktien); },
        vorhanden,
        [&](const IterationState& pos) {
            const IXORationalNumber t6 = ctrl.summe(pos, summe6);
            const IXORationalNumber t5 = ctrl.summe(pos, summe5).multiply(IXORationalNumber("0.6"));
            return ctrl.roundFloor(t5.add(t6), 2);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_348a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KjP/Regel_348a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference kategorie = zeilenspalte("Ertragskategorie");
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const FieldReference unterkategorie = zeilenspalte("Unterkategorie");
    const DataFilter FP_filterCond0(ctrl, {inList(kategorie, {"3"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {inList(kategorie, {"3"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {inList(kategorie, {"3"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(
        ctrl, {inList(kategorie, {"5"}), strIs(unterkategorie, "4"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond4(
        ctrl, {inList(kategorie, {"5"}), strIs(unterkategorie, "4"), strIs(anlegerart, "1")});
    const ReferenceList vorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3),
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4),
    };
    pruefePflicht(frame, "KSt_GewSt451", "10348a", vorhanden);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_348b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KjP/Regel_348b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference kategorie = zeilenspalte("Ertragskategorie");
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const FieldReference unterkategorie = zeilenspalte("Unterkategorie");
    const DataFilter FP_filterCond0(ctrl, {inList(kategorie, {"3"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {inList(kategorie, {"3"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {inList(kategorie, {"3"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(
        ctrl, {inList(kategorie, {"5"}), strIs(unterkategorie, "4"), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond4(
        ctrl, {inList(kategorie, {"5"}), strIs(unterkategorie, "4"), strIs(anlegerart, "1")});
    const ReferenceList vorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3),
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4),
    };
    pruefeVerbot(frame, "KSt_GewSt451", "10348b", vorhanden);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_352(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KnPBV/Regel_352", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference kategorie = zeilenspalte("Ertragskategorie");
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const FieldReference unterkategorie = zeilenspalte("Unterkategorie");
    const DataFilter FP_filterCond0(ctrl, {inList(kategorie, {"2", "3"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {inList(kategorie, {"2", "3"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {inList(kategorie, {"2", "3"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(
        ctrl, {inList(kategorie, {"5"}), strIs(unterkategorie, "4"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond4(
        ctrl, {inList(kategorie, {"5"}), strIs(unterkategorie, "4"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond5(ctrl, {inList(kategorie, {"2", "3"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond6(ctrl, {inList(kategorie, {"2", "3"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond7(ctrl, {inList(kategorie, {"2", "3"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond8(
        ctrl, {inList(kategorie, {"5"}), strIs(unterkategorie, "4"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond9(
        ctrl, {inList(kategorie, {"5"}), strIs(unterkategorie, "4"), strIs(anlegerart, "2")});
    const Schalterpaar aktien = aktiengewinn();
    const ReferenceList vorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3),
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4),
    };
    const ReferenceList summe5{relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond5)};
    const ReferenceList summe6{
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond6),
    };
    const ReferenceList summe7{relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond7)};
    const ReferenceList summe8{
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond8),
    };
    const ReferenceList summe9{
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond9),
    };
    pruefeAbleitung(
        frame, "NPBV_GewSt451", "10352",
        [&](const IterationState& pos) { return ermittelt(ctrl, pos, aktien); },
        vorhanden,
        [&](const IterationState& pos) {
            const IXORationalNumber t9 = ctrl.summe(pos, summe9).multiply(IXORationalNumber("0.6"));
            const IXORationalNumber t8 = ctrl.summe(pos, summe8).multiply(IXORationalNumber("0.6"));
            const IXORationalNumber t7 = ctrl.summe(pos, summe7).multiply(IXORationalNumber("0.4"));
            const IXORationalNumber t6 = ctrl.summe(pos, summe6).multiply(IXORationalNumber("0.4"));
            const IXORationalNumber t5 = ctrl.summe(pos, summe5).multiply(IXORationalNumber("0.4"));
            return ctrl.roundFloor(t5.add(t6).add(t7).add(t8).add(t9), 2);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_352_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KnPBV/Regel_352_1", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference kategorie = zeilenspalte("Ertragskategorie");
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const FieldReference unterkategorie = zeilenspalte("Unterkategorie");
    const DataFilter FP_filterCond0(ctrl, {inList(kategorie, {"2", "3"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {inList(kategorie, {"2", "3"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {inList(kategorie, {"2", "3"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(
        ctrl, {inList(kategorie, {"5"}), strIs(unterkategorie, "4"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond4(
        ctrl, {inList(kategorie, {"5"}), strIs(unterkategorie, "4"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond5(
        ctrl, {inList(kategorie, {"5"}), strIs(unterkategorie, "4"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond6(
        ctrl, {inList(kategorie, {"5"}), strIs(unterkategorie, "4"), strIs(anlegerart, "2")});
    const Schalterpaar aktien = aktiengewinn();
    const ReferenceList vorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3),
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4),
    };
    const ReferenceList summe5{
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond5),
    };
    const ReferenceList summe6{
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond6),
    };
    pruefeAbleitung(
        frame, "NPBV_GewSt451", "10352_1",
        [&](const IterationState& pos) { return nichtErmittelt(ctrl, pos, aktien); },
        vorhanden,
        [&](const IterationState& pos) {
            const IXORationalNumber t6 = ctrl.summe(pos, summe6);
            const IXORationalNumber t5 = ctrl.summe(pos, summe5).multiply(IXORationalNumber("0.6"));
            return ctrl.roundFloor(t5.add(t6), 2);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_352a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KnPBV/Regel_352a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference kategorie = zeilenspalte("Ertragskategorie");
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const FieldReference unterkategorie = zeilenspalte("Unterkategorie");
    const DataFilter FP_filterCond0(ctrl, {inList(kategorie, {"2", "3"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {inList(kategorie, {"2", "3"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {inList(kategorie, {"2", "3"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(
        ctrl, {inList(kategorie, {"5"}), strIs(unterkategorie, "4"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond4(
        ctrl, {inList(kategorie, {"5"}), strIs(unterkategorie, "4"), strIs(anlegerart, "2")});
    const ReferenceList vorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3),
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4),
    };
    pruefePflicht(frame, "NPBV_GewSt451", "10352a", vorhanden);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_352b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KnPBV/Regel_352b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference kategorie = zeilenspalte("Ertragskategorie");
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const FieldReference unterkategorie = zeilenspalte("Unterkategorie");
    const DataFilter FP_filterCond0(ctrl, {inList(kategorie, {"2", "3"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {inList(kategorie, {"2", "3"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {inList(kategorie, {"2", "3"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(
        ctrl, {inList(kategorie, {"5"}), strIs(unterkategorie, "4"), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond4(
        ctrl, {inList(kategorie, {"5"}), strIs(unterkategorie, "4"), strIs(anlegerart, "2")});
    const ReferenceList vorhanden{
        relativeRef("AusgeschuettetErtrag", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("VeraeusserungZufluss", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond1),
        relativeRef("AglE", {kCur, kCur, 1, {1, 180}, 1, 1, 1}, &FP_filterCond2),
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3),
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4),
    };
    pruefeVerbot(frame, "NPBV_GewSt451", "10352b", vorhanden);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_357(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KnPPV/Regel_357", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference kategorie = zeilenspalte("Ertragskategorie");
    const FieldReference unterkategorie = zeilenspalte("Unterkategorie");
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const DataFilter FP_filterCond0(ctrl, {strIs(kategorie, "5"), strIs(unterkategorie, "4"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {strIs(kategorie, "5"), strIs(unterkategorie, "4"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(ctrl, {strIs(kategorie, "5"), strIs(anlegerart, "3"), strIs(unterkategorie, "4")});
    const DataFilter FP_filterCond3(ctrl, {strIs(kategorie, "5"), strIs(anlegerart, "3"), strIs(unterkategorie, "4")});
    const ReferenceList vorhanden{
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1),
    };
    const ReferenceList summe2{
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2),
    };
    const ReferenceList summe3{
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3),
    };
    pruefeAbleitung(
        frame, "NPPV_GewSt451", "10357",
        ohneSchalter,
        vorhanden,
        [&](const IterationState& pos) {
            const IXORationalNumber t3 = ctrl.summe(pos, summe3).multiply(IXORationalNumber("0.6"));
            const IXORationalNumber t2 = ctrl.summe(pos, summe2).multiply(IXORationalNumber("0.6"));
            return ctrl.roundFloor(t2.add(t3), 2);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_357a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KnPPV/Regel_357a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference kategorie = zeilenspalte("Ertragskategorie");
    const FieldReference unterkategorie = zeilenspalte("Unterkategorie");
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const DataFilter FP_filterCond0(ctrl, {strIs(kategorie, "5"), strIs(unterkategorie, "4"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {strIs(kategorie, "5"), strIs(unterkategorie, "4"), strIs(anlegerart, "3")});
    const ReferenceList vorhanden{
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1),
    };
    pruefePflicht(frame, "NPPV_GewSt451", "10357a", vorhanden);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_357b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KnPPV/Regel_357b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference kategorie = zeilenspalte("Ertragskategorie");
    const FieldReference unterkategorie = zeilenspalte("Unterkategorie");
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const DataFilter FP_filterCond0(ctrl, {strIs(kategorie, "5"), strIs(unterkategorie, "4"), strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {strIs(kategorie, "5"), strIs(unterkategorie, "4"), strIs(anlegerart, "3")});
    const ReferenceList vorhanden{
        relativeRef("InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1),
    };
    pruefeVerbot(frame, "NPPV_GewSt451", "10357b", vorhanden);
}

}  // namespace tazu_invstg51feststellung_4
