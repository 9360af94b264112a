#include "ruleruntime/core/InstanceIndex.h"

#include <cstdint>

#include "ruleruntime/core/RtInternalIdentifier.h"

namespace morvelrules_48_0 {

std::size_t IntVectorHash::operator()(const std::vector<int>& v) const {
    // Each index mixed in fully (the splitmix64 finaliser), so that index
    // vectors that differ in a few small numbers do not share a value.
    std::uint64_t seed = v.size();
    for (const int i : v) {
        std::uint64_t x = seed ^ (static_cast<std::uint64_t>(static_cast<unsigned>(i)) + 0x9e3779b97f4a7c15ULL);
        x ^= x >> 30;
        x *= 0xbf58476d1ce4e5b9ULL;
        x ^= x >> 27;
        x *= 0x94d049bb133111ebULL;
        x ^= x >> 31;
        seed = x;
    }
    return static_cast<std::size_t>(seed);
}

void InstanceIndex::addInstance(const RtInternalIdentifier& id) {
    // The prefixes grow in one reused buffer; a prefix already known (most
    // of them: the fields of one group share theirs) costs no allocation.
    std::vector<int>& prefix = scratch;
    prefix.clear();
    prefix.push_back(id.getUsb());
    const std::size_t total = id.getIndexes().size() + 1;
    if (levels.size() < total) levels.resize(total);
    for (std::size_t length = 1; length <= total; ++length) {
        if (length > 1) prefix.push_back(id.getIndexes()[length - 2]);
        std::unordered_set<std::vector<int>, IntVectorHash>& level = levels[length - 1];
        if (level.find(prefix) == level.end()) level.insert(prefix);
    }
}

bool InstanceIndex::contains(const std::vector<int>& prefix, int wildcardLayer) {
    if (prefix.empty() || prefix.size() > levels.size()) return false;
    if (wildcardLayer < 0) return levels[prefix.size() - 1].count(prefix) > 0;
    const std::size_t q = static_cast<std::size_t>(wildcardLayer) + 1;
    std::vector<int> key(prefix);
    if (key.size() > q + 1) key[q] = -4;
    if (expandedPositions.insert(static_cast<int>(q)).second) {
        for (std::size_t k = q; k < levels.size(); ++k) {
            std::vector<std::vector<int>> added;
            for (const std::vector<int>& e : levels[k]) {
                if (q < e.size()) {
                    std::vector<int> w(e);
                    w[q] = -4;
                    added.push_back(std::move(w));
                }
            }
            for (std::vector<int>& w : added) levels[k].insert(std::move(w));
        }
    }
    return levels[key.size() - 1].count(key) > 0;
}

}  // namespace morvelrules_48_0
