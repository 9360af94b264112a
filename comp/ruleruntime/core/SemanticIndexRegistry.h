#ifndef MORVELRULES_CORE_SEMANTICINDEXREGISTRY_H
#define MORVELRULES_CORE_SEMANTICINDEXREGISTRY_H

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ruleruntime/core/RtInternalIdentifier.h"

namespace morvelrules_48_0 {

class IMetaDataValidierung;

// Maps the values of index fields to the repetition that holds them, so
// that a rule can address a repetition by its key; also finds the index
// fields that must take their standard value.
class SemanticIndexRegistry {
public:
    using KeyMap = std::map<std::string, int>;

    explicit SemanticIndexRegistry(const IMetaDataValidierung* meta) : meta(meta) {}
    SemanticIndexRegistry(const SemanticIndexRegistry&) = delete;
    SemanticIndexRegistry& operator=(const SemanticIndexRegistry&) = delete;

    // What onValueSet asks the meta model about a field path, asked once
    // per path and run: the formal check stores many values per path.
    struct PathFacts {
        std::string pfad;
        bool indexField = false;
        // The index fields of the path's container; null when the data
        // type has none.
        const std::set<std::string>* indexFields = nullptr;
    };

    void onValueSet(const RtInternalIdentifier& id, std::string_view internalValue) {
        const PathFacts* facts = nullptr;
        onValueSet(facts, id, internalValue);
    }
    // The same for a caller that stores many values of one path: facts,
    // null at first, is filled by the first value and saves the later ones
    // the look-up by path. It holds until collectPendingIdentifiers.
    void onValueSet(const PathFacts*& facts, const RtInternalIdentifier& id, std::string_view internalValue);
    std::set<RtInternalIdentifier> collectPendingIdentifiers();
    // -5 when the key is not registered.
    int lookupIndex(const std::string& containerPath, const std::vector<int>& parentIndexes,
                    const std::string& keyText) const;
    const KeyMap* findValueIndexMap(const std::string& containerPath, const std::vector<int>& parentIndexes) const;
    void registerParentIndices(const RtInternalIdentifier& id);
    bool isRegistered(const RtInternalIdentifier& id) const;
    std::string normalizeValue(const std::string& fieldPath, const std::string& value) const;

private:
    const std::set<std::string>& indexFieldsOf(const std::string& containerPath);

    const PathFacts& factsOf(const std::string& path);

    const IMetaDataValidierung* meta;
    std::map<std::string, std::set<std::vector<int>>> registeredParents;
    std::map<std::string, std::set<std::string>> indexFieldCache;
    std::map<std::string, std::map<std::vector<int>, std::set<int>>> pendingInstances;
    std::map<std::string, std::map<std::vector<int>, KeyMap>> keyIndexes;
    std::unordered_map<std::string, PathFacts> pathFacts;
};

}  // namespace morvelrules_48_0

#endif
