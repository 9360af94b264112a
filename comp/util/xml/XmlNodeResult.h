#pragma once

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

// What one query node collected within one occurrence of its parent.
struct XmlNodeResult {
    std::shared_ptr<const std::string> name;   // none while the node never matched
    std::vector<RawValue> rawValues;
    std::vector<RawValue> outerRanges;
    std::vector<NamespaceMap> namespaceMaps;
    std::vector<std::shared_ptr<const std::string>> childNames;
    // Entry i: the child records of the node's i-th occurrence. Shared so
    // that nested result sets are cheap to hand out.
    std::vector<std::shared_ptr<XmlNodeRecords>> occurrences;
};

} // namespace tazu::util::xml
