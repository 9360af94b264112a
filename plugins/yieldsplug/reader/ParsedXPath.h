#ifndef TAZU_IXO2_PARSEDXPATH_H
#define TAZU_IXO2_PARSEDXPATH_H

#include <string>
#include <vector>

namespace tazu::ixo2 {

// The index of one XPath step: a fixed index n (n >= 1), the wildcard "*"
// (number 0), or a placeholder "%n" that stands for the n-th index of a
// field identifier.
struct IndexSpec {
    bool placeholder = false;
    int number = 1;

    bool isWildcard() const { return !placeholder && number == 0; }
};

// An XPath of the mapping's syntax: element steps "/name[index]", each
// index a number, "*" or "%n", and at most one attribute step "/@name" at
// the end (its index is a fixed 1, never written). Names are ASCII letters,
// digits, '_' and '-'; attribute names take the letters A to T only among
// the capitals. A value type, read-only after construction.
class ParsedXPath {
public:
    // Throws InvalidXPathSyntax "Ungueltiger XPath: " + the text with its
    // names cut as messages quote them.
    explicit ParsedXPath(const std::string& text);

    // The XPath without its index brackets: "/A/B/@c".
    const std::string& getStepPath() const { return stepPath; }
    const std::vector<std::string>& getNames() const { return names; }
    const std::vector<IndexSpec>& getSpecs() const { return specs; }
    // The last step is an attribute.
    bool hasAttribute() const { return attribute; }
    // Every index fixed and not 0.
    bool isConcrete() const;
    // Whether a name is one of the syntax (an attribute's or an element's).
    static bool isStepName(const std::string& name, bool attribute);

private:
    std::string stepPath;
    std::vector<std::string> names;
    std::vector<IndexSpec> specs;
    bool attribute = false;
};

}  // namespace tazu::ixo2

#endif
