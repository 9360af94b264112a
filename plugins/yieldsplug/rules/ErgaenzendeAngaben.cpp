// The representative's name and the supplementary information: the yes
// field and its text go together, and a given text is pointed out.
#include "rules/EinzelRegel.h"
#include "rules/R_tazu_kapestinvstg_jahresvers_2024.h"

namespace tazu_kapestinvstg_jahresvers_2024 {

using namespace morvelrules_48_0;
using R = R_tazu_kapestinvstg_jahresvers_2024;

// An empty field is the hit here, so the list holds just the reported field itself. The position
// after $Bezeichnung_0 in the message is written by hand, unlike the one EinzelRegel derives, and
// has to follow if the field moves to another depth.
void R::mvk_Vertreter_Name_Pflichtfeld(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(), "/KapEStInvStG/Allg_Ang/Vertreter/Vertreter_Name_Pflichtfeld", kFehlerRegel,
                  "Bezeichnung_0");
    const ReferenceList name = r.felder({"Bezeichnung_0"});
    r.melde("160085070", "Bitte machen Sie Angaben im Feld '$Bezeichnung_0@-2@1@1@1@1$'.",
            [&](const IterationState& s) { return holds(ctrl.allAbsent(s, name)); });
}

// Both fields given is the hit. With one of the two missing, mvk_weitere_Sachv_gemeinsam reports
// instead, so one set of entries does not trigger both rules.
void R::mvk_weitere_Sachv_Hinweis(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(), "/KapEStInvStG/Erg_Ang/weitere_Sachv_Hinweis", kHinweisRegel,
                  "WeitereSachvAuswahl");
    const ReferenceList angaben = r.felder({"WeitereSachvAuswahl", "WeitereSachvText"});
    r.melde("160085238",
            "Sie haben ergänzende Angaben eingetragen, die das Finanzamt prüfen wird. Diese Eintragung ist nur zu "
            "machen, wenn über die Angaben im Formular hinaus weitere oder abweichende Angaben oder Sachverhalte "
            "berücksichtigt werden sollen.",
            [&](const IterationState& s) { return holds(ctrl.allGiven(s, angaben)); });
}

// A yes without a text hits as well as a text without a yes, since just part of the list is given;
// with both or neither filled in, the rule stays silent.
void R::mvk_weitere_Sachv_gemeinsam(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(), "/KapEStInvStG/Erg_Ang/weitere_Sachv_gemeinsam", kFehlerRegel,
                  "WeitereSachvAuswahl");
    const ReferenceList angaben = r.felder({"WeitereSachvAuswahl", "WeitereSachvText"});
    r.melde("160085227",
            "Es wurde angegeben, dass ergänzende Angaben oder Sachverhalte zur Steueranmeldung zu berücksichtigen "
            "sind. Im dazugehörigen Textfeld wurden jedoch keine weiteren Angaben gemacht, oder umgekehrt. Bitte "
            "prüfen Sie Ihre Eingaben.",
            [&](const IterationState& s) { return holds(ctrl.partlyGiven(s, angaben)); });
}

namespace {

// Each row repeats the reported field that its method passes to EinzelRegel; change the two
// together.
const tazu::ixo2::RuleBinding kBindungen[] = {
    TAZU_BIND_RULE(R, Vertreter_Name_Pflichtfeld, "Bezeichnung_0"),
    TAZU_BIND_RULE(R, weitere_Sachv_Hinweis, "WeitereSachvAuswahl"),
    TAZU_BIND_RULE(R, weitere_Sachv_gemeinsam, "WeitereSachvAuswahl"),
};

}  // namespace

// The array has static storage duration, so a view of it stays valid after the call.
tazu::ixo2::TableSpan<tazu::ixo2::RuleBinding> bindungenErgaenzendeAngaben() {
    return kBindungen;
}

}  // namespace tazu_kapestinvstg_jahresvers_2024
