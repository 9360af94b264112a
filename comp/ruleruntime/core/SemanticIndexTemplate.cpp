/*
 * Turns a literal, a reference text or an existing spec into a template for a semantic index key,
 * and turns the template into a concrete spec once an iteration state is known. A fixed key passes
 * through unchanged, while a reference is resolved anew for each state. Both comparison operators
 * rest on compare, so they agree on equality.
 */
#include "ruleruntime/core/SemanticIndexTemplate.h"

#include "ruleruntime/core/IterationState.h"
#include "ruleruntime/core/RtInternalIdentifier.h"

namespace morvelrules_48_0 {

SemanticIndexTemplate SemanticIndexTemplate::fromLiteral(const std::string& key) {
    return SemanticIndexTemplate(SemanticIndexSpec(key));
}

SemanticIndexTemplate SemanticIndexTemplate::fromText(const std::string& text) {
    if (text.empty()) return fromLiteral(std::string());
    // The first and last characters are cut off, so "\"ab\"" gives ab; a lone quote gives the
    // empty key.
    if (text[0] == '"') return fromLiteral(text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string());
    return SemanticIndexTemplate(FieldReference::parse(text));
}

SemanticIndexTemplate SemanticIndexTemplate::fromSpec(const SemanticIndexSpec& spec) {
    if (spec.isNone()) return SemanticIndexTemplate();
    if (spec.isKey()) return SemanticIndexTemplate(spec);
    if (spec.getIdentifier() == nullptr) return SemanticIndexTemplate();
    return SemanticIndexTemplate(FieldReference::fromIdentifier(*spec.getIdentifier()));
}

SemanticIndexSpec SemanticIndexTemplate::resolve(const IterationState& state) const {
    if (kind == 2) return spec;
    // An empty state has no indexes to offer a reference, so the result is a spec of kind 0, not
    // an error.
    if (kind == 1 && !state.isEmpty()) return SemanticIndexSpec(keyReference.resolve(state));
    return SemanticIndexSpec();
}

int compare(const SemanticIndexTemplate& a, const SemanticIndexTemplate& b) {
    if (a.getKind() != b.getKind()) return a.getKind() < b.getKind() ? -1 : 1;
    if (const int bySpec = compare(a.getSpec(), b.getSpec())) return bySpec;
    return compare(a.getKeyReference(), b.getKeyReference());
}

bool operator<(const SemanticIndexTemplate& a, const SemanticIndexTemplate& b) {
    return compare(a, b) < 0;
}

bool operator==(const SemanticIndexTemplate& a, const SemanticIndexTemplate& b) {
    return compare(a, b) == 0;
}

}  // namespace morvelrules_48_0
