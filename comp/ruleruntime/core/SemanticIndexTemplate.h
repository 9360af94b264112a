#ifndef MORVELRULES_CORE_SEMANTICINDEXTEMPLATE_H
#define MORVELRULES_CORE_SEMANTICINDEXTEMPLATE_H

#include <string>
#include <utility>

#include "ruleruntime/core/FieldReference.h"
#include "ruleruntime/core/SemanticIndexDescription.h"

namespace morvelrules_48_0 {

class IterationState;

// Supplies the key of a semantic index: kind 1 the value of another field,
// kind 2 a fixed key.
class SemanticIndexTemplate {
public:
    SemanticIndexTemplate() = default;
    explicit SemanticIndexTemplate(const FieldReference& keyReference) : kind(1), keyReference(keyReference) {}
    explicit SemanticIndexTemplate(FieldReference&& keyReference) : kind(1), keyReference(std::move(keyReference)) {}
    explicit SemanticIndexTemplate(const SemanticIndexSpec& spec) : kind(2), spec(spec) {}
    SemanticIndexTemplate(const SemanticIndexTemplate&) = default;
    SemanticIndexTemplate(SemanticIndexTemplate&&) noexcept = default;
    SemanticIndexTemplate& operator=(const SemanticIndexTemplate&) = default;
    SemanticIndexTemplate& operator=(SemanticIndexTemplate&&) noexcept = default;
    virtual ~SemanticIndexTemplate() = default;

    static SemanticIndexTemplate fromLiteral(const std::string& key);
    // A text that starts with a quote is a literal key (the quotes
    // dropped), an empty one the empty key, any other a reference text.
    static SemanticIndexTemplate fromText(const std::string& text);
    static SemanticIndexTemplate fromSpec(const SemanticIndexSpec& spec);

    int getKind() const { return kind; }
    const SemanticIndexSpec& getSpec() const { return spec; }
    const FieldReference& getKeyReference() const { return keyReference; }
    SemanticIndexSpec resolve(const IterationState& state) const;

private:
    int kind = 0;
    SemanticIndexSpec spec;
    FieldReference keyReference;
};

// Negative, 0 or positive as a orders before, with or after b: kind,
// spec, then key reference, descending the chain of keys once.
int compare(const SemanticIndexTemplate& a, const SemanticIndexTemplate& b);
bool operator<(const SemanticIndexTemplate& a, const SemanticIndexTemplate& b);
bool operator==(const SemanticIndexTemplate& a, const SemanticIndexTemplate& b);

}  // namespace morvelrules_48_0

#endif
