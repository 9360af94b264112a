/*
 * Builds the query tree by value: a node owns copies of its children, so a child must be complete
 * before it is added, as later changes to the original do not reach the tree.
 */
#include "util/xml/XmlQuery.h"

#include <utility>

namespace tazu::util::xml {

XmlQuery::XmlQuery() : step_("/"), maximumCount_(-1) {}
XmlQuery::XmlQuery(std::string step, std::int32_t maximumCount)
    : step_(std::move(step)), maximumCount_(maximumCount) {}
XmlQuery::XmlQuery(const std::string& pathText) : XmlQuery() { add(XmlQuery(pathText, -1)); }

XmlQuery XmlQuery::rootOf(const XmlQuery& child) {
    XmlQuery root;
    root.add(child);
    return root;
}

std::size_t XmlQuery::add(const XmlQuery& child) { return pushChild(child); }

std::size_t XmlQuery::pushChild(const XmlQuery& child) {
    children_.push_back(child);
    return children_.size() - 1;
}

} // namespace tazu::util::xml
