/*
 * Turns a query tree into the tree of match nodes for a pass, top down, because a child's absolute
 * pattern is its parent's pattern plus its own step.
 */
#include "util/xml/QueryMatchNode.h"

namespace tazu::util::xml {

void QueryMatchNode::build(QueryMatchNode& node, const XmlQuery& query, const XmlPath& parentPattern,
                           QueryMatchNode* parent) {
    node.pattern = parentPattern + XmlPath(query.getStep());
    node.stepText = query.getStep();
    node.sharedName = std::make_shared<const std::string>(node.stepText);
    node.maximumCount = query.getMaximumCount();
    node.parent = parent;
    node.currentRecord = nullptr;
    node.gapless = true;
    // Looks at the whole pattern, inherited steps included: below a parent "a//b", the child "c"
    // is not gapless either.
    for (const auto& step : node.pattern.steps())
        if (step.kind == XmlPathStep::kGap) node.gapless = false;
    node.children.resize(query.getChildren().size());
    // The children vector is complete before any child points at its parent.
    for (std::size_t i = 0; i < query.getChildren().size(); ++i)
        build(node.children[i], query.getChildren()[i], node.pattern, &node);
}

} // namespace tazu::util::xml
