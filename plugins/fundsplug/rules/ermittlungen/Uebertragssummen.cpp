// The three determinations that take over a value the annex ATV already
// states among its tax bases: an equality check reports a transferred value
// that differs from its source, a transfer pair reports a pair of which only
// one side is given. Both report on the target.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/gemeinsam/Feststellungsbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace ermittlungen;

namespace {

void pruefeGleichheit(RuleFrame& frame, const std::vector<long>& indexes, const char* ziel, const char* quelle,
                      const char* id)
{
    if (!anlagenAtv(frame, indexes)) return;
    MainValidatorController& ctrl = frame.controller();
    const FieldReference zielfeld = anlagefeld(ziel);
    const FieldReference quellfeld = anlagefeld(quelle);
    const ReferenceList zielListe{zielfeld};
    const ReferenceList quellListe{quellfeld};
    frame.reportWhere(ziel, id, kTextSumme, [&](const IterationState& pos) {
        if (!holds(ctrl.allGiven(pos, zielListe)) || !holds(ctrl.allGiven(pos, quellListe))) return false;
        const IXORationalNumber uebertragen = ctrl.getNumber(pos, zielfeld);
        const IXORationalNumber angegeben = ctrl.getNumber(pos, quellfeld);
        return holds(ctrl.compareNumbers(NotEqual, uebertragen, angegeben));
    });
}

void pruefeUebertragspaar(RuleFrame& frame, const std::vector<long>& indexes, const char* ziel, const char* quelle,
                          const char* id)
{
    if (!anlagenAtv(frame, indexes)) return;
    MainValidatorController& ctrl = frame.controller();
    // The annex counts as given when a value is stored below it.
    const ReferenceList anlage{absoluteRef("/FB/AT", {kCur, kCur})};
    const ReferenceList paar{anlagefeld(ziel), anlagefeld(quelle)};
    frame.reportWhere(ziel, id, kTextUebertrag, [&](const IterationState& pos) {
        return holds(ctrl.allGiven2(pos, anlage)) && holds(ctrl.partlyGiven(pos, paar));
    });
}

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_339(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KnPBV/Regel_339", kFehlerRegel);
    pruefeGleichheit(frame, indexes, "NPBV_SPIF_Ertraege", "EStLfdBV_SPIF_Ertraege", "10339");
}

void R_tazu_invstg51feststellung_4::mvk_Regel_339ab(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KnPBV/Regel_339ab", kFehlerRegel);
    pruefeUebertragspaar(frame, indexes, "NPBV_SPIF_Ertraege", "EStLfdBV_SPIF_Ertraege", "10339ab");
}

void R_tazu_invstg51feststellung_4::mvk_Regel_341(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KnPPV/Regel_341", kFehlerRegel);
    pruefeGleichheit(frame, indexes, "NPPV_SPIF_Ertraege", "EStLfdPV_SPIF_Ertraege", "10341");
}

void R_tazu_invstg51feststellung_4::mvk_Regel_341ab(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KnPPV/Regel_341ab", kFehlerRegel);
    pruefeUebertragspaar(frame, indexes, "NPPV_SPIF_Ertraege", "EStLfdPV_SPIF_Ertraege", "10341ab");
}

void R_tazu_invstg51feststellung_4::mvk_Regel_344_0(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KG/Regel_344", kFehlerRegel);
    pruefeGleichheit(frame, indexes, "Bank_SPIF_Ertraege", "Bank_SPIF_Ertr", "10344");
}

void R_tazu_invstg51feststellung_4::mvk_Regel_344ab(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/Feststellungen/KG/Regel_344ab", kFehlerRegel);
    pruefeUebertragspaar(frame, indexes, "Bank_SPIF_Ertraege", "Bank_SPIF_Ertr", "10344ab");
}

}  // namespace tazu_invstg51feststellung_4
