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

// A target in the determinations and its source among the tax bases; each
// pair has its equality rule and its transfer-pair rule.
struct Uebertrag {
    const char* gleichPfad;
    const char* gleichId;
    const char* paarPfad;
    const char* paarId;
    const char* ziel;
    const char* quelle;
};

const Uebertrag kUebertraege[] = {
    {"/FB/AT/Feststellungen/KnPBV/Regel_339", "10339", "/FB/AT/Feststellungen/KnPBV/Regel_339ab", "10339ab",
     "NPBV_SPIF_Ertraege", "EStLfdBV_SPIF_Ertraege"},
    {"/FB/AT/Feststellungen/KnPPV/Regel_341", "10341", "/FB/AT/Feststellungen/KnPPV/Regel_341ab", "10341ab",
     "NPPV_SPIF_Ertraege", "EStLfdPV_SPIF_Ertraege"},
    {"/FB/AT/Feststellungen/KG/Regel_344", "10344", "/FB/AT/Feststellungen/KG/Regel_344ab", "10344ab",
     "Bank_SPIF_Ertraege", "Bank_SPIF_Ertr"},
};

void pruefeGleichheit(MainValidatorController& ctrl, const std::vector<long>& indexes, const Uebertrag& u) {
    RuleFrame frame(ctrl, u.gleichPfad, kFehlerRegel);
    if (!anlagenAtv(frame, indexes)) return;
    const FieldReference zielfeld = anlagefeld(u.ziel);
    const FieldReference quellfeld = anlagefeld(u.quelle);
    const ReferenceList zielListe{zielfeld};
    const ReferenceList quellListe{quellfeld};
    frame.reportWhere(u.ziel, u.gleichId, kTextSumme, [&](const IterationState& pos) {
        if (!holds(ctrl.allGiven(pos, zielListe)) || !holds(ctrl.allGiven(pos, quellListe))) return false;
        const IXORationalNumber uebertragen = ctrl.getNumber(pos, zielfeld);
        const IXORationalNumber angegeben = ctrl.getNumber(pos, quellfeld);
        return holds(ctrl.compareNumbers(NotEqual, uebertragen, angegeben));
    });
}

void pruefeUebertragspaar(MainValidatorController& ctrl, const std::vector<long>& indexes, const Uebertrag& u) {
    RuleFrame frame(ctrl, u.paarPfad, kFehlerRegel);
    if (!anlagenAtv(frame, indexes)) return;
    // The annex counts as given when a value is stored below it.
    const ReferenceList anlage{absoluteRef("/FB/AT", {kCur, kCur})};
    const ReferenceList paar{anlagefeld(u.ziel), anlagefeld(u.quelle)};
    frame.reportWhere(u.ziel, u.paarId, kTextUebertrag, [&](const IterationState& pos) {
        return holds(ctrl.allGiven2(pos, anlage)) && holds(ctrl.partlyGiven(pos, paar));
    });
}

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_339(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeGleichheit(ctrl, indexes, kUebertraege[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_339ab(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeUebertragspaar(ctrl, indexes, kUebertraege[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_341(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeGleichheit(ctrl, indexes, kUebertraege[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_341ab(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeUebertragspaar(ctrl, indexes, kUebertraege[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_344_0(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeGleichheit(ctrl, indexes, kUebertraege[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_344ab(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeUebertragspaar(ctrl, indexes, kUebertraege[2]);
}

}  // namespace tazu_invstg51feststellung_4
