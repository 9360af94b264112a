#ifndef TAZU_KAPESTINVSTG_JAHRESVERS_2024_R_H
#define TAZU_KAPESTINVSTG_JAHRESVERS_2024_R_H

#include <vector>

#include "ruleruntime/core/MainValidatorController.h"
#include "ruleruntime/core/RuleFrame.h"
#include "tazuixo2/ruleset/TableRuleSet.h"

namespace morvelrules_48_0 {
class IMetaDataValidierung;
}

namespace tazu_kapestinvstg_jahresvers_2024 {

class Meta_tazu_kapestinvstg_jahresvers_2024;

// The rule set of KapEStInvStG_Jahresvers 2024: 114 rules, each a method of
// this class with one binding row beside its body (the two mandatory-field
// rules are catalog rows run by the kit). Four rules run once per payload,
// the others once for the single KapEStInvStG element.
class R_tazu_kapestinvstg_jahresvers_2024 : public tazu::ixo2::TableRuleSet {
public:
    using Indizes = std::vector<long>;

    explicit R_tazu_kapestinvstg_jahresvers_2024(const Meta_tazu_kapestinvstg_jahresvers_2024& meta);

    // The model's validation part, from which the rules take field paths
    // and the data type's year.
    const morvelrules_48_0::IMetaDataValidierung& validierung() const { return modell; }

#define TAZU_KAPEST_RULE(name) \
    void mvk_##name(morvelrules_48_0::MainValidatorController& ctrl, const Indizes& indexes) const;
#include "rules/RegelMethoden.inc"
#undef TAZU_KAPEST_RULE

private:
    const morvelrules_48_0::IMetaDataValidierung& modell;
};

// The partial-validation checkers by the names a reader looks for; one
// implementation behind them, chosen by the rule kind.
using TVCheckFehler_tazu_kapestinvstg_jahresvers_2024 = tazu::ixo2::TableChecker;
using TVCheckHinweis_tazu_kapestinvstg_jahresvers_2024 = tazu::ixo2::TableChecker;
using TVCheckInfo_tazu_kapestinvstg_jahresvers_2024 = tazu::ixo2::TableChecker;
using TVCheckAlle_tazu_kapestinvstg_jahresvers_2024 = tazu::ixo2::TableChecker;
using TVCheckPreliminary_tazu_kapestinvstg_jahresvers_2024 = tazu::ixo2::TableChecker;

// The tables (rules/RegelKatalog.cpp, rules/Lauflisten.cpp).
tazu::ixo2::TableSpan<tazu::ixo2::RuleDeclaration> regelKatalog();
tazu::ixo2::RuleSetTables regelTabellen();

// The binding rows of each source of rule bodies.
tazu::ixo2::TableSpan<tazu::ixo2::RuleBinding> bindungenAbzugsbetraege();
tazu::ixo2::TableSpan<tazu::ixo2::RuleBinding> bindungenAusschuettungsdaten();
tazu::ixo2::TableSpan<tazu::ixo2::RuleBinding> bindungenBemessungsgrundlagen();
tazu::ixo2::TableSpan<tazu::ixo2::RuleBinding> bindungenSolidaritaetszuschlag();
tazu::ixo2::TableSpan<tazu::ixo2::RuleBinding> bindungenZeilenbetraege();
tazu::ixo2::TableSpan<tazu::ixo2::RuleBinding> bindungenGeschaeftsjahr();
tazu::ixo2::TableSpan<tazu::ixo2::RuleBinding> bindungenFondsdaten();
tazu::ixo2::TableSpan<tazu::ixo2::RuleBinding> bindungenAnmeldungsart();
tazu::ixo2::TableSpan<tazu::ixo2::RuleBinding> bindungenZahlung36a();
tazu::ixo2::TableSpan<tazu::ixo2::RuleBinding> bindungenSteuernummern();
tazu::ixo2::TableSpan<tazu::ixo2::RuleBinding> bindungenZwischenausschuettung();
tazu::ixo2::TableSpan<tazu::ixo2::RuleBinding> bindungenErgaenzendeAngaben();
tazu::ixo2::TableSpan<tazu::ixo2::RuleBinding> bindungenPflichtfelder();

}  // namespace tazu_kapestinvstg_jahresvers_2024

#endif
