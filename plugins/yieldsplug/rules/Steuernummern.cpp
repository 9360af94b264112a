// The tax numbers: the number of the declaration to be changed only for a
// corrected declaration and never equal to the current one; the
// identification number and the tax number not both.
#include "rules/EinzelRegel.h"
#include "rules/R_tazu_kapestinvstg_jahresvers_2024.h"

namespace tazu_kapestinvstg_jahresvers_2024 {

using namespace morvelrules_48_0;
using R = R_tazu_kapestinvstg_jahresvers_2024;

// Reports a previous tax number on a declaration whose kind is "0", which the message describes as
// not marked as changed. The opposite case, a changed declaration without that number, passes this
// rule.
void R::mvk_StNrVorh_BedingtesPflichtfeldInvers(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(), "/KapEStInvStG/StNrVorh_BedingtesPflichtfeldInvers", kFehlerRegel, "StNrVorh");
    const ReferenceList stNrVorh = r.felder({"StNrVorh"});
    const FieldReference bArt = r.feld("BArt");
    r.melde("160085014",
            "Obwohl diese Anmeldung nicht als geänderte Anmeldung markiert wurde, wurde eine Steuernummer der zu "
            "ändernden Anmeldung angegeben.",
            [&](const IterationState& s) {
                // BArt is compared as text, so the literal has to match the stored spelling.
                // Presence is tested on StNrVorh alone, the field that must stay empty here.
                return holds(ctrl.allGiven(s, stNrVorh)) &&
                       holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, bArt), "0"));
            });
}

void R::mvk_Steuernummern_ungleich(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(), "/KapEStInvStG/Steuernummern_ungleich", kFehlerRegel, "StNrVorh");
    const FieldReference stNrVorh = r.feld("StNrVorh");
    const FieldReference stNr = r.feld("StNr");
    // No presence test: an empty value makes the comparison false.
    r.melde("160085059", "Das Feld '$StNrVorh@-2@1@1$' darf nicht identisch sein mit dem Feld '$StNr@-2@1@1$'.",
            [&](const IterationState& s) {
                // Compares the two values as strings, with no normalising in this rule: the same
                // number written in two ways would count as different.
                return holds(ctrl.compareStrings(Equal, ctrl.getString(s, stNrVorh), ctrl.getString(s, stNr)));
            });
}

// Fires only when both fields are filled; one alone, or neither, passes. The message is attached
// to WID, not to StNr.
void R::mvk_WID_BuStNr_Nicht_Gemeinsam(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(), "/KapEStInvStG/WID_BuStNr_Nicht_Gemeinsam", kFehlerRegel, "WID");
    const ReferenceList beide = r.felder({"WID", "StNr"});
    r.melde("160085117", "Die Felder '$WID@-2@1@1$' und '$StNr@-2@1@1$' dürfen nicht gemeinsam ausgefüllt werden.",
            [&](const IterationState& s) { return holds(ctrl.allGiven(s, beide)); });
}

namespace {

// Two rows share StNrVorh, as both rules report there; a field may therefore stand in more than
// one row.
const tazu::ixo2::RuleBinding kBindungen[] = {
    TAZU_BIND_RULE(R, StNrVorh_BedingtesPflichtfeldInvers, "StNrVorh"),
    TAZU_BIND_RULE(R, Steuernummern_ungleich, "StNrVorh"),
    TAZU_BIND_RULE(R, WID_BuStNr_Nicht_Gemeinsam, "WID"),
};

}  // namespace

tazu::ixo2::TableSpan<tazu::ixo2::RuleBinding> bindungenSteuernummern() {
    return kBindungen;
}

}  // namespace tazu_kapestinvstg_jahresvers_2024
