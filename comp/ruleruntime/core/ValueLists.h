#ifndef MORVELRULES_CORE_VALUELISTS_H
#define MORVELRULES_CORE_VALUELISTS_H

#include <string>

#include "ruleruntime/core/IXOString.h"
#include "ruleruntime/core/RuntimeController.h"

namespace morvelrules_48_0 {

// Value lists written as literals in a rule: one plain IXOString per
// literal, equal literals collapse. Rules pass 1 to 18 literals.
template <typename... Literals>
StringValueSet makeValueSet(const Literals&... literals) {
    static_assert(sizeof...(Literals) >= 1 && sizeof...(Literals) <= 18, "a value list holds 1 to 18 literals");
    return StringValueSet{IXOString(std::string(literals), false, false)...};
}

// The field's text at the state is one of the literals. The text is read
// once and held against each literal; no value set is made per position.
template <typename... Literals>
ValidationResultType isInList(const RuntimeController& controller, const IterationState& state,
                              const FieldReference& reference, const Literals&... literals) {
    static_assert(sizeof...(Literals) >= 1 && sizeof...(Literals) <= 18, "a value list holds 1 to 18 literals");
    const IXOString value = controller.getString(state, reference);
    const std::string& text = value.getText();
    return !text.empty() && ((text == literals) || ...) ? ResultTrue : ResultFalse;
}

// The field has a text and it is none of the literals.
template <typename... Literals>
ValidationResultType isNotInList(const RuntimeController& controller, const IterationState& state,
                                 const FieldReference& reference, const Literals&... literals) {
    static_assert(sizeof...(Literals) >= 1 && sizeof...(Literals) <= 18, "a value list holds 1 to 18 literals");
    const IXOString value = controller.getString(state, reference);
    const std::string& text = value.getText();
    return !text.empty() && !((text == literals) || ...) ? ResultTrue : ResultFalse;
}

}  // namespace morvelrules_48_0

#endif
