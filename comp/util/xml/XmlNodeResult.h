#ifndef TAZU_UTIL_XML_XMLNODERESULT_H
#define TAZU_UTIL_XML_XMLNODERESULT_H

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tazu::util::xml {

// (pointer into the caller's buffer, length in bytes); never owned.
using RawValue = std::pair<const char*, std::size_t>;
// Prefix -> namespace text; the empty prefix for a default namespace.
using NamespaceMap = std::map<std::string, std::string>;

struct XmlNodeResult;
using XmlNodeRecords = std::vector<XmlNodeResult>;

// One matched element or attribute: its content, its whole text with the
// tags, and the namespaces declared in its scope (none, the usual case,
// takes no map at all).
struct XmlMatchedValue {
    RawValue raw;
    RawValue outer;
    std::shared_ptr<const NamespaceMap> namespaces;
};

// What one query node collected within one occurrence of its parent.
// A large document yields many of these; each keeps its values in one
// vector so that building and freeing the results costs few allocations.
struct XmlNodeResult {
    // The node's step text, shared by all records of the node; none while
    // the node never matched.
    std::shared_ptr<const std::string> name;
    std::vector<XmlMatchedValue> values;
    // Entry i: the child records of the node's i-th occurrence. Shared so
    // that nested result sets are cheap to hand out.
    std::vector<std::shared_ptr<XmlNodeRecords>> occurrences;
};

} // namespace tazu::util::xml

#endif
