/*
 * Holds the state of one validation: the stored values, the fields flagged as erroneous, the
 * instances chosen for partial validation and the counts that bound iterations. putValue is the
 * way in for values and updates counts, usb instances and the semantic index registry together;
 * loadValues then deals with index fields left without a value. Flagged fields enter through
 * registerIdentifiers or registerReportedField. Queries first replace a semantic index by a real
 * one through resolveSemanticIndex, and isKnown and isResolvedKnown decide whether a field's
 * content may be relied on.
 */
#include "ruleruntime/core/ValidationContext.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "ruleruntime/core/FormatBridge.h"
#include "ruleruntime/core/LayerMask.h"
#include "ruleruntime/core/MetaText.h"
#include "ruleruntime/core/RuntimeText.h"
#include "ruleruntime/formats/NamesInMessages.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"
#include "ruleruntime/meta/IMetaFeld.h"

namespace morvelrules_48_0 {

namespace {

const std::string& emptyText() {
    static const std::string empty;
    return empty;
}

// Gives the size of the vector when no index is -4, so callers must compare before they read at
// that position. {2, -4, 1} gives 1.
std::size_t firstSemanticPosition(const std::vector<int>& indexes) {
    const auto it = std::find(indexes.begin(), indexes.end(), -4);
    return static_cast<std::size_t>(it - indexes.begin());
}

}  // namespace

ValidationContext::ValidationContext(const IMetaDataValidierung* meta, const ValidierungsModus* mode,
                                     const DarstellungsEinstellungen* settings)
    : meta(meta), mode(mode), displaySettings(settings), indexMapper(meta), semanticIndexes(meta) {}

// Falls back to the path as given when there is no meta model or the model throws, so callers can
// pass paths the model does not know.
std::string ValidationContext::pfadName(const std::string& path) const {
    if (meta == nullptr) return path;
    try {
        return meta->getPfadName(path);
    } catch (const std::exception&) {
        return path;
    }
}

// Paths that are equal after cutStepNames share one entry, which is made on first request.
ValidationContext::UnmodelledPath& ValidationContext::unmodelledPath(const std::string& path) {
    return unmodelledPaths[cutStepNames(path)];
}

// Keeps the smallest identifier seen, by usb first and then by indices in lexicographic order.
// After usb 2 with {1, 3}, usb 1 with {5} replaces it and usb 2 with {1, 4} does not. A shorter
// list that is a prefix, such as {1}, counts as smaller.
void ValidationContext::UnmodelledPath::note(const IIdentifier& id) {
    const std::vector<int>& given = id.getIndices();
    const bool less = !noted || id.getUsb() < usb ||
                      (id.getUsb() == usb &&
                       std::lexicographical_compare(given.begin(), given.end(), indices.begin(), indices.end()));
    if (!less) return;
    noted = true;
    usb = id.getUsb();
    indices = given;
}

// An empty mask accepts any path. Otherwise the mark itself decides: the entry putValue makes for
// a new path holds false, so storing a value does not mark it.
bool ValidationContext::isPathMarked(const std::string& path, const LayerMask& mask) const {
    if (mask.isEmpty()) return true;
    const auto e = pathMarks.find(path);
    return e != pathMarks.end() && e->second;
}

const std::set<RtInternalIdentifier>* ValidationContext::findPartialInstances(const std::string& path) const {
    const auto e = partialInstances.find(path);
    return e == partialInstances.end() ? nullptr : &e->second;
}

ValidationContext::PathFacts& ValidationContext::factsOf(const std::string& path) {
    const auto cached = pathFacts.find(path);
    if (cached != pathFacts.end()) return cached->second;
    PathFacts facts;
    if (meta != nullptr) {
        facts.isField = meta->hasFeldEindeutig(path);
        facts.hasUsbMax = meta->getMaxUsb(path) != -2;
    }
    // Creates the segment's entry, still empty, before a usb is noted in it. For that reason the
    // queries on usb instances test for an empty map as well as for a missing one.
    facts.usbEntry = &usbInstances[firstPathSegment(pfadName(path))];
    return pathFacts.emplace(path, facts).first->second;
}

// Stores one value and brings the derived counts up to date. load carries what is known about a
// path from one value to the next, so one LoadPath must serve a single path only. With
// instanceFollows set, the entry in instanceIndex is left to the caller.
void ValidationContext::putValue(LoadPath& load, const RtInternalIdentifier& id, std::string_view givenText,
                                 std::string_view internalValue, bool instanceFollows) {
    ++generation;
    // A path that is no index field, in a container without index fields,
    // gives the registry nothing to note: once its facts are known, its
    // values pass the registry by.
    const SemanticIndexRegistry::PathFacts* const semantic = load.semantic;
    if (semantic == nullptr || semantic->indexField ||
        (semantic->indexFields != nullptr && !semantic->indexFields->empty())) {
        semanticIndexes.onValueSet(load.semantic, id, internalValue);
    }
    if (load.facts == nullptr) load.facts = &factsOf(id.getPath());
    PathFacts& facts = *load.facts;
    const std::vector<int>& indexes = id.getIndexes();
    std::size_t n = indexes.size();
    if (facts.isField) {
        // Entries of pathMarks are never taken out: once made, a path's
        // stays, and the next values need not look for it.
        if (!facts.marked) pathMarks.emplace(id.getPath(), false);
        facts.marked = true;
        if (!indexes.empty()) maxFieldRepetition = std::max(maxFieldRepetition, indexes.back());
        // A field's last index is its own repetition and goes into maxFieldRepetition, not into
        // the counts per layer. For a field with {2, 3, 4}, 4 is compared with maxFieldRepetition,
        // and 2 and 3 with the first two counts.
        n = n > 0 ? n - 1 : 0;
    }
    // New layers start at 1, the same number getRepetitionCount gives for a layer it has no entry
    // for; an index of 0 or below cannot lower it.
    if (repetitionCounts.size() < n) repetitionCounts.resize(n, 1);
    // A count mostly stays: it is written only where an index passes it.
    int* const counts = repetitionCounts.data();
    const int* const given = indexes.data();
    for (std::size_t p = 0; p < n; ++p) {
        if (given[p] > counts[p]) counts[p] = given[p];
    }
    maxUsb = std::max(maxUsb, id.getUsb());
    if (facts.hasUsbMax) usbFieldsPresent = true;
    // The segment's sets only grow: a pair this path noted last is there.
    const int first = indexes.empty() ? 0 : indexes.front();
    if (!load.usbNoted || load.lastUsb != id.getUsb() || load.lastFirst != first) {
        (*facts.usbEntry)[id.getUsb()].insert(first);
        load.usbNoted = true;
        load.lastUsb = id.getUsb();
        load.lastFirst = first;
    }
    if (!instanceFollows) instanceIndex.addInstance(id);
    values.insert(id, givenText, internalValue);
}

// Must run after the input values are stored, since a key that arrives later cannot stop its field
// from being treated as missing. The set is complete before the loop starts, so putValue may add
// to the registry meanwhile. Without a meta model the registry notes nothing, the set is empty and
// meta is not touched below.
void ValidationContext::loadValues() {
    const std::set<RtInternalIdentifier> pending = semanticIndexes.collectPendingIdentifiers();
    for (const RtInternalIdentifier& id : pending) {
        // With partial input a missing key is reported as an erroneous field; otherwise the
        // standard value is stored, with its display form as the given text.
        if (!partialInput.empty()) {
            registerReportedField(id);
            continue;
        }
        const std::string raw = getStandardValue(id.getPath());
        const std::string shown = convertForDisplay(meta->getFormatDefinition(meta->getUniqueName(id.getPath())),
                                                    raw, displaySettings, mode);
        putValue(id, shown, raw);
    }
}

// Brings the erroneous fields, which are held as external identifiers, into internal form and
// flags them together with their parents. For index fields the parents are also registered, which
// lets isResolvedKnown tell an unusable key from one that is merely absent.
void ValidationContext::registerIdentifiers() {
    for (const RtExternalIdentifier& entry : erroneousFields) {
        std::string path = entry.getPath();
        if (meta != nullptr) {
            // If the model throws for a path, the path stays as given and the field is still
            // flagged.
            try {
                if (meta->hasFeld(path)) path = meta->getUniqueName(path);
            } catch (const std::exception&) {
            }
        }
        RtInternalIdentifier id(path, entry.getIndices(), entry.getUsb());
        // The mapper takes a whole identifier, so the identifier is built with the external usb
        // first and corrected afterwards.
        id.setUsb(indexMapper.toInternalIndex(id));
        addInstanceWithParents(id);
        if (meta != nullptr && meta->isIndexField(id.getPath())) semanticIndexes.registerParentIndices(id);
    }
}

// The counterpart of registerIdentifiers for a field already in internal form: it is flagged in
// the same way, and its external form is added to erroneousFields.
void ValidationContext::registerReportedField(const RtInternalIdentifier& id) {
    addInstanceWithParents(id);
    erroneousFields.insert(toExternalIdentifier(id));
    if (meta != nullptr && meta->isIndexField(id.getPath())) semanticIndexes.registerParentIndices(id);
}

void ValidationContext::addInstanceWithParents(const RtInternalIdentifier& id) {
    ++generation;
    flaggedFields.insert(id);
    std::optional<RtInternalIdentifier> parent = makeParentIdentifier(id, pfadName(id.getPath()));
    // The walk up ends at a parent that was already flagged, because its own ancestors were
    // entered along with it. Many flagged fields in one container thus cost little more than one.
    while (parent && flaggedParents.insert(*parent).second) {
        const std::string path = parent->getPath();
        const std::optional<RtInternalIdentifier> next = makeParentIdentifier(*parent, path);
        // A path without "/" is its own parent; stop there.
        if (next && next->getPath() == path) break;
        parent = next;
    }
}

// Enters the containers above a field as partial instances. For a path of depth 3 with indexes {2,
// 3, 1}, the outer container gets {2} and the inner one {2, 3}; with keepAllIndexes both get {2,
// 3, 1}. Paths of depth below 2 add nothing.
void ValidationContext::registerParentInstances(const RtInternalIdentifier& id, bool keepAllIndexes) {
    const std::string p = pfadName(id.getPath());
    const int d = pathDepth(p);
    if (d < 2) return;
    for (int i = 0; i <= d - 2; ++i) {
        std::vector<int> indexes;
        if (keepAllIndexes) {
            indexes = id.getIndexes();
        } else {
            const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(i) + 1, id.getIndexes().size());
            indexes.assign(id.getIndexes().begin(), id.getIndexes().begin() + static_cast<std::ptrdiff_t>(n));
        }
        addPartialInstance(RtInternalIdentifier(pathPrefix(p, i), std::move(indexes), id.getUsb()));
    }
}

// owner serves only as a map key and is not dereferenced. The result is null until keepRunCache
// has stored something for it.
ValidationContext::RunCache* ValidationContext::findRunCache(const void* owner) const {
    const auto it = runCaches.find(owner);
    return it == runCaches.end() ? nullptr : it->second.get();
}

// Takes over ownership. A second call for the same owner destroys the earlier object, so
// references and pointers to that one must no longer be used. A null cache throws before the map
// is touched.
ValidationContext::RunCache& ValidationContext::keepRunCache(const void* owner, std::unique_ptr<RunCache> cache) {
    if (cache == nullptr) throw std::invalid_argument("keepRunCache: kein Objekt");
    std::unique_ptr<RunCache>& slot = runCaches[owner];
    slot = std::move(cache);
    return *slot;
}

// A missing value reads as empty text, the same as a stored empty one; hasResolvedValue tells them
// apart. An identifier without a semantic index is looked up directly, which spares the copy
// resolveSemanticIndex returns. The display variant is applied to the internal text, not to the
// given one.
std::string ValidationContext::getValueText(const RtInternalIdentifier& id) const {
    const bool plain = id.getSpec().isNone();
    const StoredValue* e = plain ? values.find(id) : values.find(resolveSemanticIndex(id));
    if (e == nullptr) return emptyText();
    if (id.getDisplayVariant().empty()) return std::string(e->getInternal());
    const IFormatDefinition* format = meta != nullptr ? meta->getFormatDefinition(id.getPath()) : nullptr;
    return displayValueOf(format, std::string(e->getInternal()), id.getDisplayVariant());
}

std::string ValidationContext::getGivenText(const RtInternalIdentifier& id) const {
    const StoredValue* e = values.find(resolveSemanticIndex(id));
    return e == nullptr ? emptyText() : std::string(e->getGiven());
}

bool ValidationContext::hasResolvedValue(const RtInternalIdentifier& id) const {
    return values.find(resolveSemanticIndex(id)) != nullptr;
}

// The identifier that supplies the key may have a semantic index of its own. getValueText then
// resolves that one first, so a chain of keys is worked off from the innermost outwards.
std::string ValidationContext::getKeyText(const SemanticIndexSpec& spec) const {
    if (spec.isIdentifier() && spec.getIdentifier() != nullptr) return getValueText(*spec.getIdentifier());
    return spec.getKey();
}

// Replaces the first -4 by the repetition that holds the key. For {2, -4, 1} the key is looked up
// under the parents {2}: if repetition 3 holds it the result is {2, 3, 1}, and if none does it is
// {2, -5, 1}. Callers get no error in the second case and must look for -5 if it matters.
RtInternalIdentifier ValidationContext::resolveSemanticIndex(const RtInternalIdentifier& id) const {
    if (id.getSpec().isNone()) return id;
    const std::size_t pos = firstSemanticPosition(id.getIndexes());
    // Without a position marked -4 there is nothing to resolve: the semantic index is
    // dropped and the identifier stands as it is.
    if (pos >= id.getIndexes().size()) return id.withIndex(pos, 0);
    const std::string key = getKeyText(id.getSpec());
    const std::string containerPath = pathPrefix(pfadName(id.getPath()), static_cast<int>(pos));
    const std::vector<int> parents(id.getIndexes().begin(), id.getIndexes().begin() + static_cast<std::ptrdiff_t>(pos));
    const int index = semanticIndexes.lookupIndex(containerPath, parents, key);
    return id.withIndex(pos, index);
}

// A top-level container has no parents, so the list of parent indexes is empty.
int ValidationContext::lookupTopLevelIndex(const std::string& name, const std::string& key) const {
    return semanticIndexes.lookupIndex("/" + name, std::vector<int>(), key);
}

// The semantic index is resolved first because the mapper derives the external usb from the
// resolved identifier.
RtExternalIdentifier ValidationContext::toExternalIdentifier(const RtInternalIdentifier& id) const {
    const RtInternalIdentifier resolved = resolveSemanticIndex(id);
    return RtExternalIdentifier(pfadName(id.getPath()), resolved.getIndexes(), indexMapper.toExternalIndex(resolved));
}

IApplikationsBed* ValidationContext::findApplicationCondition(const std::string& name) const {
    const auto e = applicationConditions.find(name);
    return e == applicationConditions.end() ? nullptr : e->second;
}

void ValidationContext::copyErroneousFields(std::set<RtExternalIdentifier>& out) const {
    out.insert(erroneousFields.begin(), erroneousFields.end());
}

bool ValidationContext::isInstance(const RtInternalIdentifier& id, bool countParents) const {
    return flaggedFields.count(id) > 0 || (countParents && flaggedParents.count(id) > 0);
}

// Tries the exact entry first, as a set look-up is cheap; only then are the path's entries tried
// one by one as patterns.
bool ValidationContext::inPartialInstances(const std::map<std::string, std::set<RtInternalIdentifier>>& instances,
                                           const RtInternalIdentifier& id) const {
    const auto e = instances.find(id.getPath());
    if (e == instances.end()) return false;
    if (e->second.count(id) > 0) return true;
    return std::any_of(e->second.begin(), e->second.end(),
                       [&id](const RtInternalIdentifier& pattern) { return matches(pattern, id); });
}

// A flagged field is not known, whatever else holds. Outside partial validation the rest is known;
// within it the identifier has to be among the partial instances. When parents count and the path
// starts with '/', membership in partialAbsoluteInstances is required as well.
bool ValidationContext::isKnown(const RtInternalIdentifier& id, bool countParents) const {
    if (isInstance(id, countParents)) return false;
    if (!partialValidation) return true;
    const bool inPartial = inPartialInstances(partialInstances, id);
    if (countParents && inPartial) {
        if (!id.getPath().empty() && id.getPath()[0] == '/') return inPartialInstances(partialAbsoluteInstances, id);
        return true;
    }
    return inPartial;
}

// Works from the key towards the field: the field that supplies the key must be known, then the
// index field it is compared with, and only then the addressed field itself. Without a semantic
// index this is just isKnown.
bool ValidationContext::isResolvedKnown(const RtInternalIdentifier& id, bool countParents) const {
    if (id.getSpec().isNone()) return isKnown(id, countParents);
    if (id.getSpec().isIdentifier() && id.getSpec().getIdentifier() != nullptr &&
        !isKnown(*id.getSpec().getIdentifier(), countParents)) {
        return false;
    }
    const RtInternalIdentifier f = resolveSemanticIndex(makeIndexFieldIdentifier(id));
    if (!isKnown(f, countParents)) return false;
    const RtInternalIdentifier r = resolveSemanticIndex(id);
    // A -5 means that no repetition holds the key, so the steps below have to settle whether that
    // absence can be relied on.
    const bool unresolved = std::find(r.getIndexes().begin(), r.getIndexes().end(), -5) != r.getIndexes().end();
    if (!unresolved) return isKnown(r, countParents);
    // If an index field under the same parents was flagged, the sought key may be the flagged one,
    // and the answer is false.
    bool keyGroupKnown = isIndexRegistered(f);
    if (!keyGroupKnown && partialValidation && f.getIndexes().size() >= 2) {
        std::vector<int> indexes(f.getIndexes());
        // Index 0 stands in the repetition's place, so {2, -5, 1} becomes {2, 0, 1}. If the
        // partial instances do not cover that identifier, the answer is false too.
        indexes[indexes.size() - 2] = 0;
        keyGroupKnown = !inPartialInstances(partialInstances, RtInternalIdentifier(f.getPath(), indexes, -2));
    }
    return keyGroupKnown ? false : isKnown(r, countParents);
}

int ValidationContext::getRepetitionCount(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= repetitionCounts.size()) return 1;
    return repetitionCounts[static_cast<std::size_t>(i)];
}

// Layer 0 is the usb, so layer 1 reads the repetition count at position 0.
int ValidationContext::getLayerCount(int layer) const { return layer == 0 ? maxUsb : getRepetitionCount(layer - 1); }

// Gives 0 until a value arrives whose path has a maximum usb. If the model names usb index fields,
// the mapped usb numbers are counted; otherwise the highest usb seen is the count, gaps included.
int ValidationContext::getUsbCount() const {
    if (!usbFieldsPresent) return 0;
    if (meta != nullptr && !meta->getUsbIndexFeldNamen().empty()) {
        return static_cast<int>(indexMapper.internalToExternalMap().size());
    }
    return maxUsb;
}

const std::map<int, std::set<int>>* ValidationContext::findUsbInstances(const std::string& segment) const {
    const auto e = usbInstances.find(segment);
    return e == usbInstances.end() ? nullptr : &e->second;
}

bool ValidationContext::hasUsbInstances(const std::string& segment) const {
    const std::map<int, std::set<int>>* m = findUsbInstances(segment);
    return m != nullptr && !m->empty();
}

// Counts the distinct first indexes noted for the usb, not the values stored under it.
int ValidationContext::countInstances(const std::string& segment, int usb) const {
    const std::map<int, std::set<int>>* m = findUsbInstances(segment);
    if (m == nullptr) return 0;
    const auto e = m->find(usb);
    return e == m->end() ? 0 : static_cast<int>(e->second.size());
}

int ValidationContext::getMaxUsbOf(const std::vector<std::string>& segments) const {
    int result = 0;
    for (const std::string& s : segments) {
        const std::map<int, std::set<int>>* m = findUsbInstances(s);
        // The map is ordered by usb, so its last key is the highest one.
        if (m != nullptr && !m->empty()) result = std::max(result, m->rbegin()->first);
    }
    return result;
}

// Builds the identifier of the index field that the semantic index is matched against: {2, -4, 3,
// 1} becomes {2, -4, 1}. The spec is passed on, so the result can itself go through
// resolveSemanticIndex. Where no index is -4, the list is filled up with 0 before the closing 1 is
// added.
RtInternalIdentifier ValidationContext::makeIndexFieldIdentifier(const RtInternalIdentifier& id) const {
    const std::size_t pos = firstSemanticPosition(id.getIndexes());
    const std::string name = getIndexFieldName(pathPrefix(pfadName(id.getPath()), static_cast<int>(pos)));
    std::vector<int> indexes(id.getIndexes().begin(),
                             id.getIndexes().begin() + static_cast<std::ptrdiff_t>(std::min(pos + 1, id.getIndexes().size())));
    while (indexes.size() < pos + 1) indexes.push_back(0);
    indexes.push_back(1);
    return RtInternalIdentifier(name, std::move(indexes), -2, std::string(), id.getSpec());
}

// Where a container has several index fields, the first one is taken; without any, the name is
// empty.
std::string ValidationContext::getIndexFieldName(const std::string& containerPath) const {
    if (meta == nullptr) return std::string();
    const std::vector<const IMetaFeld*>* fields = meta->getIndexFields(containerPath);
    if (fields == nullptr || fields->empty()) return std::string();
    return metaText(fields->front(), "UniqueName");
}

// Merges the keys of several containers; the set removes duplicates and leaves the result sorted.
std::vector<std::string> ValidationContext::collectKeyValues(const std::vector<std::string>& keyPaths,
                                                             const std::vector<int>& current) const {
    std::set<std::string> keys;
    for (const std::string& path : keyPaths) {
        std::vector<int> parents;
        if (meta != nullptr) {
            const std::vector<long>& maxima = meta->getContainerMaxIndices(path);
            for (std::size_t i = 0; i + 1 < maxima.size(); ++i) {
                // A layer that can occur only once has index 1. Others take their index from
                // current, read one position further on because its front element is skipped.
                // Maxima {1, 5, 9} with current {0, 2, 4} give the parents {1, 4}; the last
                // maximum is the container's own and is left out. A position current does not
                // reach becomes 0.
                parents.push_back(maxima[i] == 1 ? 1 : (i + 1 < current.size() ? current[i + 1] : 0));
            }
        }
        if (const SemanticIndexRegistry::KeyMap* m = semanticIndexes.findValueIndexMap(path, parents)) {
            for (const auto& entry : *m) keys.insert(entry.first);
        }
    }
    return std::vector<std::string>(keys.begin(), keys.end());
}

std::string ValidationContext::getStandardValue(const std::string& path) const {
    if (meta == nullptr) return std::string();
    return formatParameter(meta->getFormatDefinition(meta->getUniqueName(path)), "SValue");
}

}  // namespace morvelrules_48_0
