#ifndef TAZU_UTIL_XML_QUERYMATCHNODE_H
#define TAZU_UTIL_XML_QUERYMATCHNODE_H

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "util/xml/XmlNodeResult.h"
#include "util/xml/XmlPath.h"
#include "util/xml/XmlQuery.h"

namespace tazu::util::xml {

// The working copy of one query node for one pass: its absolute pattern and
// the record that takes its next values.
struct QueryMatchNode {
    XmlPath pattern;
    std::string stepText;
    // The step text as every record of this node names it.
    std::shared_ptr<const std::string> sharedName;
    std::int32_t maximumCount = -1;
    std::vector<QueryMatchNode> children;
    XmlNodeResult* currentRecord = nullptr;
    QueryMatchNode* parent = nullptr;
    // For patterns without gaps the reader keeps, step by step, how many
    // leading pattern steps the current path matches, so that a match
    // costs no name comparisons at all.
    bool gapless = true;
    std::size_t matched = 0;

    // Throws boost::bad_lexical_cast for a position that is no number.
    static void build(QueryMatchNode& node, const XmlQuery& query, const XmlPath& parentPattern,
                      QueryMatchNode* parent);
    bool belowMaximum(std::size_t count) const {
        return count < static_cast<std::uint32_t>(maximumCount);
    }
};

} // namespace tazu::util::xml

#endif
