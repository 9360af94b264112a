#ifndef TAZU_UTIL_XML_XMLQUERY_H
#define TAZU_UTIL_XML_XMLQUERY_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tazu::util::xml {

// One node of a query tree: a path step relative to the parent's match and
// the most values to record per occurrence of the parent (-1 unlimited).
class XmlQuery {
public:
    XmlQuery(); // the root: ("/", -1)
    XmlQuery(std::string step, std::int32_t maximumCount);
    // A root with one child (pathText, -1).
    explicit XmlQuery(const std::string& pathText);
    // A root with one child that is a copy of the given query.
    static XmlQuery rootOf(const XmlQuery& child);

    // Appends a copy and returns its position, which is the node's index in
    // the parent's result set.
    std::size_t add(const XmlQuery& child);
    std::size_t pushChild(const XmlQuery& child);

    const std::string& getStep() const { return step_; }
    std::int32_t getMaximumCount() const { return maximumCount_; }
    const std::vector<XmlQuery>& getChildren() const { return children_; }

private:
    std::string step_;
    std::int32_t maximumCount_;
    std::vector<XmlQuery> children_;
};

} // namespace tazu::util::xml

#endif
