// The trade-tax exception of corporate investors: the trade-tax amounts of the
// income rows of investor kind "1" by category and the fund's share gain, and
// the companions.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/gemeinsam/Feststellungsbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace ermittlungen;

void R_tazu_invstg51feststellung_4::mvk_Regel_346(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KjP/Regel_346", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const FieldReference kategorie = zeilenspalte("Ertragskategorie");
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {inList(kategorie, {"3"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond4(ctrl, {inList(kategorie, {"5"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond5(ctrl, {inList(kategorie, {"5"}), strIs(anlegerart, "1")});
    const Schalterpaar aktien = aktiengewinn();
    const ReferenceList vorhanden{
        relativeRef("GewSt8b", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("GewStmit", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1),
        relativeRef("GewStohne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2),
    };
    const ReferenceList summe3{relativeRef("GewSt8b", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    const ReferenceList summe4{relativeRef("GewStmit", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4)};
    const ReferenceList summe5{relativeRef("GewStohne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond5)};
    pruefeAbleitung(
        frame, "KSt_GewSt4512Ausnahme", "10346",
        [&](const IterationState& pos) { return ermittelt(ctrl, pos, aktien); },
        vorhanden,
        [&](const IterationState& pos) {
            const IXORationalNumber t5 = ctrl.summe(pos, summe5);
            const IXORationalNumber t4 = ctrl.summe(pos, summe4).multiply(IXORationalNumber("0.6"));
            const IXORationalNumber t3 = ctrl.summe(pos, summe3).multiply(IXORationalNumber("0.95"));
            return ctrl.roundCeiling(t3.add(t4).add(t5), 2);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_346_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KjP/Regel_346_1", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const FieldReference kategorie = zeilenspalte("Ertragskategorie");
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {inList(kategorie, {"5"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond4(ctrl, {inList(kategorie, {"5"}), strIs(anlegerart, "1")});
    const Schalterpaar aktien = aktiengewinn();
    const ReferenceList vorhanden{
        relativeRef("GewSt8b", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("GewStmit", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1),
        relativeRef("GewStohne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2),
    };
    const ReferenceList summe3{relativeRef("GewStmit", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3)};
    const ReferenceList summe4{relativeRef("GewStohne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond4)};
    pruefeAbleitung(
        frame, "KSt_GewSt4512Ausnahme", "10346_1",
        [&](const IterationState& pos) { return nichtErmittelt(ctrl, pos, aktien); },
        vorhanden,
        [&](const IterationState& pos) {
            const IXORationalNumber t4 = ctrl.summe(pos, summe4);
            const IXORationalNumber t3 = ctrl.summe(pos, summe3).multiply(IXORationalNumber("0.6"));
            return ctrl.roundCeiling(t3.add(t4), 2);
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_346a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KjP/Regel_346a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {strIs(anlegerart, "1")});
    const ReferenceList vorhanden{
        relativeRef("GewSt8b", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("GewStmit", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1),
        relativeRef("GewStohne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2),
    };
    pruefePflicht(frame, "KSt_GewSt4512Ausnahme", "10346a", vorhanden);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_346b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KjP/Regel_346b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {strIs(anlegerart, "1")});
    const ReferenceList vorhanden{
        relativeRef("GewSt8b", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("GewStmit", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1),
        relativeRef("GewStohne", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2),
    };
    pruefeVerbot(frame, "KSt_GewSt4512Ausnahme", "10346b", vorhanden);
}

}  // namespace tazu_invstg51feststellung_4
