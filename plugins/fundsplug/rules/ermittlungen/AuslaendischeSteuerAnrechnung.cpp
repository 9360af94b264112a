// The credit of foreign tax in the three investor sections: the sum of the foreign
// taxes and the fictitious withholding taxes of the section's income rows, and
// the companions that demand or forbid the credit with its basis.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/gemeinsam/Feststellungsbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace ermittlungen;

void R_tazu_invstg51feststellung_4::mvk_Regel_344_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KjP/Regel_344", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const FieldReference kategorie = zeilenspalte("Ertragskategorie");
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond2(ctrl, {notInList(kategorie, {"5", "6", "7", "15"}), strIs(anlegerart, "1")});
    const DataFilter FP_filterCond3(ctrl, {notInList(kategorie, {"5", "6", "7", "15"}), strIs(anlegerart, "1")});
    const ReferenceList vorhanden{
        relativeRef("AuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("QST_FIKTIV", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1),
    };
    const ReferenceList summe{
        relativeRef("AuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2),
        relativeRef("QST_FIKTIV", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3),
    };
    pruefeAbleitung(
        frame, "KSt_AuslStAnrechnung", "10344",
        ohneSchalter,
        vorhanden,
        [&](const IterationState& pos) { return ctrl.summe(pos, summe); });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_344a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KjP/Regel_344a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {strIs(anlegerart, "1")});
    const ReferenceList vorhanden{
        relativeRef("AuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("QST_FIKTIV", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1),
    };
    pruefePflicht(frame, "KSt_AuslStAnrechnung", "10344a", vorhanden);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_344b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KjP/Regel_344b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "1")});
    const DataFilter FP_filterCond1(ctrl, {strIs(anlegerart, "1")});
    const ReferenceList vorhanden{
        relativeRef("AuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("QST_FIKTIV", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1),
    };
    pruefeVerbot(frame, "KSt_AuslStAnrechnung", "10344b", vorhanden);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_350(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KnPBV/Regel_350", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const FieldReference kategorie = zeilenspalte("Ertragskategorie");
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {strIs(anlegerart, "2")});
    const DataFilter FP_filterCond2(ctrl, {notInList(kategorie, {"5", "6", "7", "15"}), strIs(anlegerart, "2")});
    const DataFilter FP_filterCond3(ctrl, {notInList(kategorie, {"5", "6", "7", "15"}), strIs(anlegerart, "2")});
    const ReferenceList vorhanden{
        relativeRef("AuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("QST_FIKTIV", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1),
    };
    const ReferenceList summe{
        relativeRef("AuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2),
        relativeRef("QST_FIKTIV", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3),
    };
    pruefeAbleitung(
        frame, "NPBV_AuslStAnrechnung", "10350",
        ohneSchalter,
        vorhanden,
        [&](const IterationState& pos) { return ctrl.summe(pos, summe); });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_350a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KnPBV/Regel_350a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {strIs(anlegerart, "2")});
    const ReferenceList vorhanden{
        relativeRef("AuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("QST_FIKTIV", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1),
    };
    pruefePflicht(frame, "NPBV_AuslStAnrechnung", "10350a", vorhanden);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_350b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KnPBV/Regel_350b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "2")});
    const DataFilter FP_filterCond1(ctrl, {strIs(anlegerart, "2")});
    const ReferenceList vorhanden{
        relativeRef("AuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("QST_FIKTIV", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1),
    };
    pruefeVerbot(frame, "NPBV_AuslStAnrechnung", "10350b", vorhanden);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_355(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KnPPV/Regel_355", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {strIs(anlegerart, "3")});
    const DataFilter FP_filterCond2(ctrl, {strIs(anlegerart, "3")});
    const DataFilter FP_filterCond3(ctrl, {strIs(anlegerart, "3")});
    const ReferenceList vorhanden{
        relativeRef("AuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("QST_FIKTIV", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1),
    };
    const ReferenceList summe{
        relativeRef("AuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond2),
        relativeRef("QST_FIKTIV", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond3),
    };
    pruefeAbleitung(
        frame, "NPPV_AuslStAnrechnung", "10355",
        ohneSchalter,
        vorhanden,
        [&](const IterationState& pos) { return ctrl.summe(pos, summe); });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_355a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KnPPV/Regel_355a", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {strIs(anlegerart, "3")});
    const ReferenceList vorhanden{
        relativeRef("AuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("QST_FIKTIV", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1),
    };
    pruefePflicht(frame, "NPPV_AuslStAnrechnung", "10355a", vorhanden);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_355b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KnPPV/Regel_355b", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference anlegerart = zeilenspalte("Anlegerart");
    const DataFilter FP_filterCond0(ctrl, {strIs(anlegerart, "3")});
    const DataFilter FP_filterCond1(ctrl, {strIs(anlegerart, "3")});
    const ReferenceList vorhanden{
        relativeRef("AuslSt", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond0),
        relativeRef("QST_FIKTIV", {kCur, kCur, 1, {1, 180}, 1, 1}, &FP_filterCond1),
    };
    pruefeVerbot(frame, "NPPV_AuslStAnrechnung", "10355b", vorhanden);
}

}  // namespace tazu_invstg51feststellung_4
