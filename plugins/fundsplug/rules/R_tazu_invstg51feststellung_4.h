#ifndef TAZU_INVSTG51FESTSTELLUNG_4_R_H
#define TAZU_INVSTG51FESTSTELLUNG_4_R_H

#include <vector>

#include "ruleruntime/core/DataFilter.h"
#include "ruleruntime/core/MainValidatorController.h"
#include "ruleruntime/core/RuleFrame.h"
#include "tazuixo2/ruleset/TableRuleSet.h"

namespace tazu_invstg51feststellung_4 {

class Meta_tazu_invstg51feststellung_4;

// The rule set of InvStG51Feststellung version 4: 768 rules, each a method
// of this class with one binding row beside its body. The kit runs them
// from the catalog, the run lists and the bindings.
class R_tazu_invstg51feststellung_4 : public tazu::ixo2::TableRuleSet {
public:
    using Indizes = std::vector<long>;

    explicit R_tazu_invstg51feststellung_4(const Meta_tazu_invstg51feststellung_4& meta);

#define TAZU_FUND_RULE(name) \
    void mvk_##name(morvelrules_48_0::MainValidatorController& ctrl, const Indizes& indexes) const;
#include "rules/RegelMethoden.inc"
#undef TAZU_FUND_RULE
};

// The partial-validation checkers by the names a reader looks for; one
// implementation behind them, chosen by the rule kind.
using TVCheckFehler_tazu_invstg51feststellung_4 = tazu::ixo2::TableChecker;
using TVCheckHinweis_tazu_invstg51feststellung_4 = tazu::ixo2::TableChecker;
using TVCheckInfo_tazu_invstg51feststellung_4 = tazu::ixo2::TableChecker;
using TVCheckAlle_tazu_invstg51feststellung_4 = tazu::ixo2::TableChecker;
using TVCheckPreliminary_tazu_invstg51feststellung_4 = tazu::ixo2::TableChecker;

// The tables (rules/RegelKatalog.cpp, rules/Lauflisten.cpp,
// rules/RegelBindungen.cpp).
tazu::ixo2::TableSpan<tazu::ixo2::RuleDeclaration> regelKatalog();
tazu::ixo2::TableSpan<tazu::ixo2::TableSpan<tazu::ixo2::RuleBinding>> regelBindungen();
tazu::ixo2::RuleSetTables regelTabellen();

// The bindings of each group of rule sources, one function per folder.
tazu::ixo2::TableSpan<tazu::ixo2::RuleBinding> bindungenHauptformular();
tazu::ixo2::TableSpan<tazu::ixo2::RuleBinding> bindungenAnlegerdaten();
tazu::ixo2::TableSpan<tazu::ixo2::RuleBinding> bindungenErmittlungen();
tazu::ixo2::TableSpan<tazu::ixo2::RuleBinding> bindungenBesteuerungsgrundlagen();
tazu::ixo2::TableSpan<tazu::ixo2::RuleBinding> bindungenErtraegeAnhaenge();

}  // namespace tazu_invstg51feststellung_4

#endif
