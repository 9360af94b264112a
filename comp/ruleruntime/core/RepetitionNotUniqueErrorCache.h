#ifndef MORVELRULES_CORE_REPETITIONNOTUNIQUEERRORCACHE_H
#define MORVELRULES_CORE_REPETITIONNOTUNIQUEERRORCACHE_H

#include <map>
#include <unordered_set>
#include <vector>

#include "ruleruntime/core/InstanceIndex.h"

namespace morvelrules_48_0 {

// The positions of one parent group that share their key value with
// another position; filled once per group by the controller.
class RepetitionNotUniqueErrorCache {
public:
    RepetitionNotUniqueErrorCache() = default;
    virtual ~RepetitionNotUniqueErrorCache() = default;

    void addDuplicatePair(const std::vector<int>& a, const std::vector<int>& b) {
        auto& setA = duplicates[a];
        setA.insert(a);
        setA.insert(b);
        auto& setB = duplicates[b];
        setB.insert(a);
        setB.insert(b);
    }
    bool contains(const std::vector<int>& indexes) const { return duplicates.count(indexes) > 0; }
    // The group a position belongs to; null when it has no duplicate.
    const std::unordered_set<std::vector<int>, IntVectorHash>* groupOf(const std::vector<int>& indexes) const {
        const auto e = duplicates.find(indexes);
        return e == duplicates.end() ? nullptr : &e->second;
    }
    void clear() {
        duplicates.clear();
        filled = false;
    }
    bool isFilled() const { return filled; }
    void setFilled() { filled = true; }

private:
    std::map<std::vector<int>, std::unordered_set<std::vector<int>, IntVectorHash>> duplicates;
    bool filled = false;
};

}  // namespace morvelrules_48_0

#endif
