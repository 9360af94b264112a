#ifndef MORVELRULES_CORE_INSTANCEINDEX_H
#define MORVELRULES_CORE_INSTANCEINDEX_H

#include <cstddef>
#include <set>
#include <unordered_set>
#include <vector>

namespace morvelrules_48_0 {

class RtInternalIdentifier;

struct IntVectorHash {
    std::size_t operator()(const std::vector<int>& v) const;
};

// Which index prefixes [Usb, index 1, index 2, ...] exist in the data, so
// that iterations can skip positions without data. A lookup may put a
// wildcard (-4) at one position; the wildcard entries are built once.
class InstanceIndex {
public:
    InstanceIndex() = default;
    InstanceIndex(const InstanceIndex&) = delete;
    InstanceIndex& operator=(const InstanceIndex&) = delete;

    void addInstance(const RtInternalIdentifier& id);
    // Whether the prefix exists; wildcardLayer >= 0 puts -4 at position
    // wildcardLayer + 1 (never on the last position of the prefix).
    bool contains(const std::vector<int>& prefix, int wildcardLayer);

private:
    std::vector<std::unordered_set<std::vector<int>, IntVectorHash>> levels;
    std::set<int> expandedPositions;
    std::vector<int> scratch;
};

}  // namespace morvelrules_48_0

#endif
