#ifndef TAZU_IXO2_RULESET_TABLERULESET_H
#define TAZU_IXO2_RULESET_TABLERULESET_H

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ruleruntime/meta/ITeilValidierungChecker.h"
#include "ruleruntime/meta/IValidatorIntern.h"
#include "tazuixo2/ruleset/RuleCatalog.h"

namespace morvelrules_48_0 {
class IMetaDataValidierung;
}

namespace tazu::ixo2 {

class MandatoryFieldPlan;
class TableRuleSet;

// One rule ready to run: its declaration and either its bound body or the
// plan of a mandatory-field rule.
struct CompiledRule {
    const RuleDeclaration* declaration = nullptr;
    const RuleBinding* binding = nullptr;
    RuleInvoker invoke = nullptr;
    std::shared_ptr<const MandatoryFieldPlan> plan;
    int feldnummer = -1;  // internal number of the hit field

    bool isRunnable() const { return invoke != nullptr || plan != nullptr; }
};

// Runs, for one internal field number, the rules of one kind filed under
// it (or, for the all checker, those of every kind in the order error,
// hint, info), each timed like a run-list entry.
class TableChecker : public morvelrules_48_0::ITeilValidierungChecker {
public:
    enum class Scope { Fehler, Hinweis, Info, Alle, Preliminary };

    TableChecker(const TableRuleSet& rules, Scope scope) : rules(&rules), scope(scope) {}

    void check(morvelrules_48_0::MainValidatorController& ctrl, int feldnummer,
               const std::vector<int>& indexes) const override;

private:
    const TableRuleSet* rules;
    Scope scope;
};

// The rule set of a data type, made from its tables. Construction checks
// the tables against each other and against the meta model: a binding or a
// run-list entry without declaration, a rule declared or bound twice, or a
// hit field the meta model does not hold raises std::logic_error naming
// the rule. A declared rule without binding is unbound: it stands in no
// list and no checker (unboundRules() names them).
//
// Read-only after construction; every validation run brings its own
// controller, so one object serves all threads.
class TableRuleSet : public morvelrules_48_0::IValidatorIntern {
public:
    TableRuleSet(const RuleSetTables& tables, const morvelrules_48_0::IMetaDataValidierung& meta);
    ~TableRuleSet() override;
    TableRuleSet(const TableRuleSet&) = delete;
    TableRuleSet& operator=(const TableRuleSet&) = delete;

    void checkPreliminary(morvelrules_48_0::MainValidatorController& ctrl) const override;
    void checkAll(morvelrules_48_0::MainValidatorController& ctrl,
                  const morvelrules_48_0::ValidierungsModus& modus) const override;
    void checkPartial(morvelrules_48_0::MainValidatorController& ctrl,
                      const morvelrules_48_0::ValidierungsModus& modus,
                      const std::map<std::string, morvelrules_48_0::RtInternalIdentifier>& felder) const override;

    // Runs one rule between the controller's rule-timer calls.
    void runTimed(morvelrules_48_0::MainValidatorController& ctrl, const CompiledRule& rule,
                  const RuleIndexes& indexes) const;

    // The rules filed under a field number for a checker scope (not Alle).
    const std::vector<const CompiledRule*>& filed(TableChecker::Scope scope, int feldnummer) const;

    // Inspection for tests and tools.
    const std::vector<CompiledRule>& rules() const { return compiled; }
    std::vector<std::string> unboundRules() const;
    const CompiledRule* find(const std::string& method) const;

private:
    using List = std::vector<const CompiledRule*>;
    struct Loop {
        std::string element;
        int upperBound;
        List fehler, hinweis, info, alle;
    };

    List resolve(const RunList& names, const char* listName) const;
    void runList(morvelrules_48_0::MainValidatorController& ctrl, const List& list, const RuleIndexes& indexes) const;
    void runScope(morvelrules_48_0::MainValidatorController& ctrl, int regelart) const;

    const morvelrules_48_0::IMetaDataValidierung& meta;
    std::vector<CompiledRule> compiled;
    std::map<std::string, std::size_t> byMethod;
    List globalFehler, globalHinweis, globalInfo, globalAlle, preliminary;
    std::vector<Loop> loops;
    std::map<int, List> filedFehler, filedHinweis, filedInfo, filedPreliminary;
};

}  // namespace tazu::ixo2

#endif
