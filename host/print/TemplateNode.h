#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tazu::print2::engine {

// One element of a print template as the engine walks it.
struct TemplateNode {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text; // the element's own character data, concatenated
    std::vector<std::unique_ptr<TemplateNode>> children;

    // Empty when the attribute is absent.
    std::string attribute(const std::string& key) const;
    bool hasAttribute(const std::string& key) const;
    const TemplateNode* child(const std::string& childName) const;
    std::vector<const TemplateNode*> childrenNamed(const std::string& childName) const;
};

// How deep the elements of a template nest at most, the root being the
// first level; also the bound on the nesting that references to format
// templates build up while a template is rendered. A real form nests a
// handful of levels; the bound keeps the recursive walks of the tree, its
// rendering and its destruction, far from the end of a thread's stack.
constexpr std::size_t kMaxTemplateNesting = 256;

// Parses template text into a tree, element by element without recursion.
// Refuses a document with a DOCTYPE and expands no entity, and refuses a
// template whose elements nest deeper than kMaxTemplateNesting as soon as
// the reader meets the first element too deep; on failure answers null and
// sets error. name is what the template is known by (its file), named in
// the refusal of a deep template; empty for one without a name.
std::unique_ptr<TemplateNode> parseTemplate(const std::string& text, std::string& error,
                                            const std::string& name = std::string());

} // namespace tazu::print2::engine
