#ifndef TAZU_IXO2_RULESET_RULECATALOG_H
#define TAZU_IXO2_RULESET_RULECATALOG_H

#include <cstddef>
#include <vector>

#include "ruleruntime/core/RuleFrame.h"

namespace morvelrules_48_0 {
class IValidatorIntern;
class MainValidatorController;
}  // namespace morvelrules_48_0

// The tables from which a data type's rule set is made. A data type states
// each rule once in its catalog (in the rule model's order), binds the rule
// bodies it has written, and names the rules of each run list; the kit's
// TableRuleSet builds run lists, preliminary check and partial-validation
// checkers from them. All tables are static data of the plug-in and are
// only read.
namespace tazu::ixo2 {

using RuleIndexes = std::vector<long>;

// A read-only view of a static table.
template <class T>
struct TableSpan {
    const T* data = nullptr;
    std::size_t size = 0;

    constexpr TableSpan() = default;
    constexpr TableSpan(const T* data, std::size_t size) : data(data), size(size) {}
    template <std::size_t N>
    constexpr TableSpan(const T (&array)[N]) : data(array), size(N) {}  // NOLINT: tables convert implicitly

    const T* begin() const { return data; }
    const T* end() const { return data + size; }
};

// A mandatory-field rule needs no body: where the field's group is present
// the field must be given. Its space, caps and references follow from the
// field's path in the meta model.
struct MandatoryField {
    const char* uniqueName;  // the mandatory field, also the reported field
};

// One rule of the data type, as the rule model lists it.
struct RuleDeclaration {
    const char* method;  // "mvk_Regel_222"; the name of the timing trace
    const char* path;    // "/FB/Teilwert/Regel_222", as the body names itself
    morvelrules_48_0::RuleKind kind;
};

// Calls one rule method on the rule-set object.
using RuleInvoker = void (*)(const morvelrules_48_0::IValidatorIntern& rules,
                             morvelrules_48_0::MainValidatorController& ctrl, const RuleIndexes& indexes);

template <class R, void (R::*Method)(morvelrules_48_0::MainValidatorController&, const RuleIndexes&) const>
void invokeRule(const morvelrules_48_0::IValidatorIntern& rules, morvelrules_48_0::MainValidatorController& ctrl,
                const RuleIndexes& indexes)
{
    (static_cast<const R&>(rules).*Method)(ctrl, indexes);
}

// A written rule: the row that stands beside its body, found by its method
// name in the catalog. Either invoke or mandatory is set.
struct RuleBinding {
    const char* method;
    RuleInvoker invoke;
    const char* hitField;  // unique name of the field the rule reports on
    bool ownsFilters;      // the rule returns at once in a partial validation
    const MandatoryField* mandatory;
};

// TAZU_BIND_RULE(R_x, Regel_1, "Steuernummer_1") binds R_x::mvk_Regel_1,
// which reports on Steuernummer_1; TAZU_BIND_FILTERED_RULE a rule that owns
// row filters.
#define TAZU_BIND_RULE(RuleSet, name, hitField)                                                                  \
    ::tazu::ixo2::RuleBinding                                                                                   \
    {                                                                                                           \
        "mvk_" #name, &::tazu::ixo2::invokeRule<RuleSet, &RuleSet::mvk_##name>, hitField, false, nullptr        \
    }
#define TAZU_BIND_FILTERED_RULE(RuleSet, name, hitField)                                                         \
    ::tazu::ixo2::RuleBinding                                                                                   \
    {                                                                                                           \
        "mvk_" #name, &::tazu::ixo2::invokeRule<RuleSet, &RuleSet::mvk_##name>, hitField, true, nullptr         \
    }

// A mandatory-field rule, run by the kit.
constexpr RuleBinding mandatoryRule(const char* method, const MandatoryField& field)
{
    return RuleBinding{method, nullptr, field.uniqueName, false, &field};
}

// The method names of one run list, in running order.
using RunList = TableSpan<const char*>;

// A list run once per existing instance of a top-level form element.
struct ElementLoop {
    const char* element;  // bare element name, as elementExists takes it
    int upperBound;       // indexes 1 to upperBound are tried
    RunList fehler;
    RunList hinweis;
    RunList info;
};

struct RuleSetTables {
    TableSpan<RuleDeclaration> catalog;         // every rule, in the rule model's order
    TableSpan<TableSpan<RuleBinding>> bindings;  // the rule bodies, in any order
    RunList globalFehler;
    RunList globalHinweis;
    RunList globalInfo;
    TableSpan<ElementLoop> loops;
    // Runs before every full validation with the index vector {0}; in a
    // partial validation each of these rules runs for the field it
    // reports on, before the rules of the chosen kind.
    RunList preliminary;
};

}  // namespace tazu::ixo2

#endif
