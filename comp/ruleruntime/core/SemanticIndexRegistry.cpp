/*
 * Records which repetition of a container holds which key value and turns a key back into that
 * repetition's index. Values enter through onValueSet, which files them in keyIndexes by container
 * path and parent indexes and notes in pendingInstances the container instances whose index fields
 * should have a value. After a load, collectPendingIdentifiers compares the two, returns the index
 * fields still lacking a key and empties pendingInstances and the per-path caches. lookupIndex
 * later reads keyIndexes, which outlives that clean-up. Keys pass through normalizeValue on both
 * storing and look-up, so that differently written numbers can meet.
 */
#include "ruleruntime/core/SemanticIndexRegistry.h"

#include "ruleruntime/core/FormatBridge.h"
#include "ruleruntime/core/MetaText.h"
#include "ruleruntime/core/RuntimeText.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"
#include "ruleruntime/meta/IMetaFeld.h"

namespace morvelrules_48_0 {

namespace {

// Indexes 0 .. n - 3 of an identifier with n indexes.
std::vector<int> parentIndexesOf(const std::vector<int>& indexes, std::size_t count) {
    // The clamp keeps the end iterator inside the vector when an identifier carries fewer indexes
    // than its path depth suggests.
    const std::size_t n = std::min(count, indexes.size());
    return std::vector<int>(indexes.begin(), indexes.begin() + static_cast<std::ptrdiff_t>(n));
}

// Drops the field's own index and the repetition of its container, so {2, 3, 1} gives {2}. With
// fewer than two indexes the count is set to 0, because n - 2 on an unsigned size would wrap
// round.
std::vector<int> parentIndexesOf(const RtInternalIdentifier& id) {
    const std::size_t n = id.getIndexes().size();
    return parentIndexesOf(id.getIndexes(), n >= 2 ? n - 2 : 0);
}

// Unlike trimRight, a text made up only of c becomes empty here; normalizeValue relies on that to
// recognise a plain zero.
std::string trimLeft(const std::string& s, char c) {
    const std::size_t p = s.find_first_not_of(c);
    return p == std::string::npos ? std::string() : s.substr(p);
}

// Leaves a text that consists only of c unchanged.
std::string trimRight(const std::string& s, char c) {
    const std::size_t p = s.find_last_not_of(c);
    return p == std::string::npos ? s : s.substr(0, p + 1);
}

}  // namespace

// Collects the index fields of a container together with those of its ancestors, by starting from
// the parent's set and adding its own. The recursion ends at the empty path or at a path that is
// its own parent. The returned reference stays good while other paths are added, since a std::map
// does not move its elements, but not beyond collectPendingIdentifiers.
const std::set<std::string>& SemanticIndexRegistry::indexFieldsOf(const std::string& containerPath) {
    const auto cached = indexFieldCache.find(containerPath);
    if (cached != indexFieldCache.end()) return cached->second;
    std::set<std::string> deps;
    if (!containerPath.empty()) {
        const std::string parent = parentPath(containerPath);
        if (parent != containerPath) deps = indexFieldsOf(parent);
        if (const std::vector<const IMetaFeld*>* fields = meta->getIndexFields(containerPath)) {
            for (const IMetaFeld* f : *fields) deps.insert(metaText(f, "PfadName"));
        }
    }
    return indexFieldCache[containerPath] = std::move(deps);
}

// Asks the meta model once per path and keeps the answers. The reference survives later
// insertions, as rehashing an unordered_map leaves its elements in place; onValueSet's callers
// depend on this when they hold on to the pointer.
const SemanticIndexRegistry::PathFacts& SemanticIndexRegistry::factsOf(const std::string& path) {
    const auto cached = pathFacts.find(path);
    if (cached != pathFacts.end()) return cached->second;
    // A meta model that refuses the path throws here, before anything is
    // kept, so every later value of that path raises the same error.
    PathFacts facts;
    facts.pfad = meta->getPfadName(path);
    facts.indexField = meta->isIndexField(path);
    if (meta->hasIndexFields()) {
        // A path that is itself a container uses its own index fields; the path of a field uses
        // those of the container around it.
        facts.indexFields = &indexFieldsOf(meta->hasContainer(facts.pfad) ? facts.pfad : parentPath(facts.pfad));
    }
    return pathFacts.emplace(path, std::move(facts)).first->second;
}

// Does nothing without a meta model, and known then stays null. Otherwise a value can count twice:
// as a key, if its field is an index field, and as a sign that the surrounding container instances
// exist.
void SemanticIndexRegistry::onValueSet(const PathFacts*& known, const RtInternalIdentifier& id,
                                       std::string_view internalValue) {
    if (meta == nullptr) return;
    if (known == nullptr) known = &factsOf(id.getPath());
    const PathFacts& facts = *known;
    const std::string& pfad = facts.pfad;
    if (facts.indexField && id.getIndexes().size() >= 2) {
        // The last index belongs to the field, the one before it to the repetition. Indexes {2, 3,
        // 1} with value "A" store "A" -> 3 under the parents {2}. If the same key comes again
        // under the same parents, the later repetition replaces the earlier one.
        const int repetition = id.getIndexes()[id.getIndexes().size() - 2];
        keyIndexes[parentPath(pfad)][parentIndexesOf(id)][normalizeValue(id.getPath(), std::string(internalValue))] =
            repetition;
    }
    if (facts.indexFields == nullptr) return;
    for (const std::string& a : *facts.indexFields) {
        // Position d - 2 is the repetition of the container that owns index field a. With d = 3
        // and indexes {2, 3, 1}, instance 3 is noted under the parents {2}. Identifiers too short
        // to have that position are passed over.
        const int d = pathDepth(a);
        if (d < 2 || static_cast<std::size_t>(d - 2) >= id.getIndexes().size()) continue;
        pendingInstances[a][parentIndexesOf(id.getIndexes(), static_cast<std::size_t>(d - 2))].insert(
            id.getIndexes()[static_cast<std::size_t>(d - 2)]);
    }
}

// Names an index field only if its container has exactly one noted instance under the given
// parents, no key is stored there, the format has a non-empty "SValue" and the field is not
// explicitly mandatory. Parents {2} with instance 3 yield the indexes {2, 3, 1}. The call uses up
// the pending notes, and any PathFacts pointer handed out before it is dangling afterwards.
std::set<RtInternalIdentifier> SemanticIndexRegistry::collectPendingIdentifiers() {
    std::set<RtInternalIdentifier> result;
    for (const auto& [a, byParent] : pendingInstances) {
        for (const auto& [parents, instances] : byParent) {
            if (instances.size() != 1) continue;
            const std::string name = meta->getUniqueName(a);
            const auto c = keyIndexes.find(parentPath(a));
            bool hasKeys = false;
            if (c != keyIndexes.end()) {
                const auto p = c->second.find(parents);
                hasKeys = p != c->second.end() && !p->second.empty();
            }
            if (hasKeys || formatParameter(meta->getFormatDefinition(name), "SValue").empty() ||
                meta->isExplicitlyMandatory(name)) {
                continue;
            }
            std::vector<int> indexes(parents);
            indexes.push_back(*instances.begin());
            indexes.push_back(1);
            result.insert(RtInternalIdentifier(a, std::move(indexes), -2));
        }
    }
    pendingInstances.clear();
    // The facts kept per path point into the index-field cache: both go
    // together, so a value stored after the load asks the meta model anew.
    pathFacts.clear();
    indexFieldCache.clear();
    return result;
}

// The key text is normalized only when the container has exactly one index field, because only
// then is it clear whose format applies; otherwise the text is compared as given. The -5 covers
// both unknown parents and an unknown key.
int SemanticIndexRegistry::lookupIndex(const std::string& containerPath, const std::vector<int>& parentIndexes,
                                       const std::string& keyText) const {
    const KeyMap* map = findValueIndexMap(containerPath, parentIndexes);
    if (map == nullptr) return -5;
    std::string name;
    if (meta != nullptr) {
        const std::vector<const IMetaFeld*>* fields = meta->getIndexFields(containerPath);
        if (fields != nullptr && fields->size() == 1) name = metaText(fields->front(), "UniqueName");
    }
    const std::string key = name.empty() ? keyText : normalizeValue(name, keyText);
    const auto e = map->find(key);
    return e == map->end() ? -5 : e->second;
}

// The parent indexes must match exactly in number and value. The result points into keyIndexes, so
// it shows keys stored later under the same parents.
const SemanticIndexRegistry::KeyMap* SemanticIndexRegistry::findValueIndexMap(
    const std::string& containerPath, const std::vector<int>& parentIndexes) const {
    const auto c = keyIndexes.find(containerPath);
    if (c == keyIndexes.end()) return nullptr;
    const auto p = c->second.find(parentIndexes);
    return p == c->second.end() ? nullptr : &p->second;
}

// Registration is by parents, not by repetition: {2, 3, 1} and {2, 5, 1} both register {2}, and
// isRegistered then answers true for either.
void SemanticIndexRegistry::registerParentIndices(const RtInternalIdentifier& id) {
    registeredParents[id.getPath()].insert(parentIndexesOf(id));
}

bool SemanticIndexRegistry::isRegistered(const RtInternalIdentifier& id) const {
    const auto e = registeredParents.find(id.getPath());
    return e != registeredParents.end() && e->second.count(parentIndexesOf(id)) > 0;
}

// Changes only values whose field has a number format. With ',' as separator, "-007,50" loses its
// sign, then its leading zeros and its trailing zero, and comes back as "-7,5".
std::string SemanticIndexRegistry::normalizeValue(const std::string& fieldPath, const std::string& value) const {
    if (value.empty() || meta == nullptr || !isNumberFormat(meta->getFormatDefinition(fieldPath))) return value;
    std::string rest = value;
    const bool negative = rest[0] == '-';
    if (negative) rest.erase(0, 1);
    rest = trimLeft(rest, '0');
    const char separator = meta->getDezimalTrenner();
    // Trailing zeros may go only behind a separator: "7,00" becomes "7," and then "7", whereas
    // "100" has to stay "100".
    if (rest.find(separator) != std::string::npos) {
        rest = trimRight(rest, '0');
        rest = trimRight(rest, separator);
    }
    // "000" has been trimmed to nothing by now and is written as "0"; "-0" ends here as well and
    // so loses its sign.
    if (rest.empty()) return "0";
    return negative ? "-" + rest : rest;
}

}  // namespace morvelrules_48_0
