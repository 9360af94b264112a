#pragma once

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

// Parses template text. Refuses a document with a DOCTYPE and expands no
// entity; on failure answers null and sets error.
std::unique_ptr<TemplateNode> parseTemplate(const std::string& text, std::string& error);

} // namespace tazu::print2::engine
