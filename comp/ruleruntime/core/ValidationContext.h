#ifndef MORVELRULES_CORE_VALIDATIONCONTEXT_H
#define MORVELRULES_CORE_VALIDATIONCONTEXT_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ruleruntime/core/FormatBridge.h"
#include "ruleruntime/core/IndexMapper.h"
#include "ruleruntime/core/InstanceIndex.h"
#include "ruleruntime/core/RtExternalIdentifier.h"
#include "ruleruntime/core/RtInternalIdentifier.h"
#include "ruleruntime/core/SemanticIndexRegistry.h"
#include "ruleruntime/core/ValueStore.h"

namespace morvelrules_48_0 {

class DarstellungsEinstellungen;
class IApplikationsBed;
class IDaten;
class IFormatDefinition;
class IIdentifier;
class IMetaDataValidierung;
class LayerMask;
class ValidierungsModus;

// The data store of one validation run. The formal check fills it with the
// admitted values (and the groups they prove to exist); the rules read it
// through the controller. Look-ups never fail: a missing value reads as an
// empty text, a missing key gives -5, a layer without data counts one.
class ValidationContext {
public:
    ValidationContext(const IMetaDataValidierung* meta, const ValidierungsModus* mode,
                      const DarstellungsEinstellungen* settings);
    ValidationContext(const ValidationContext&) = delete;
    ValidationContext& operator=(const ValidationContext&) = delete;
    virtual ~ValidationContext() = default;

    // Inputs of the run.
    void setRunInput(const IDaten* input) { runInput = input; }
    const IDaten* getRunInput() const { return runInput; }
    void setApplicationConditions(const std::map<std::string, IApplikationsBed*>& conditions) {
        applicationConditions = conditions;
    }
    void setPartialInput(const std::set<const IIdentifier*>& input) { partialInput = input; }
    const std::set<const IIdentifier*>& getPartialInput() const { return partialInput; }
    void setPartialValidation() {
        partialValidation = true;
        ++generation;
    }
    bool isPartialValidation() const { return partialValidation; }
    void setPartialUsbSubset(bool value) { partialUsbSubset = value; }
    bool isPartialUsbSubset() const { return partialUsbSubset; }
    void markPath(const std::string& path) { pathMarks[path] = true; }
    bool isPathMarked(const std::string& path, const LayerMask& mask) const;
    void addErroneousField(const IIdentifier& id) { erroneousFields.insert(RtExternalIdentifier(id)); }
    // A path of the data that the meta model names neither as a field nor
    // as a container, and the least position of its values (by Usb number,
    // then indexes, as identifiers are ordered): what the check reports of
    // it. A value is noted without a copy of its path.
    class UnmodelledPath {
    public:
        void note(const IIdentifier& id);
        bool empty() const { return !noted; }
        int getUsb() const { return usb; }
        const std::vector<int>& getIndices() const { return indices; }

    private:
        bool noted = false;
        int usb = 0;
        std::vector<int> indices;
    };
    void addIdentifierByPath(const IIdentifier& id) { unmodelledPath(id.getPath()).note(id); }
    // The entry of a path, made at the first ask. It keeps its place for
    // the life of the context, so that a caller noting the values of one
    // path after another looks the path up once. A path is kept with its
    // names cut (cutStepNames): the names of an unmodelled path come from
    // the document, and each of many paths below one long name would
    // otherwise hold a copy of it.
    UnmodelledPath& unmodelledPath(const std::string& path);
    // The entries by path, their names cut.
    const std::map<std::string, UnmodelledPath>& getUnmodelledPaths() const { return unmodelledPaths; }
    std::set<RtInternalIdentifier>& getPartialIdentifiers() { return partialIdentifiers; }
    const std::set<RtInternalIdentifier>& getPartialIdentifiers() const { return partialIdentifiers; }
    void addPartialInstance(const RtInternalIdentifier& id) {
        partialInstances[id.getPath()].insert(id);
        ++generation;
    }
    void addPartialAbsoluteInstance(const RtInternalIdentifier& id) {
        partialAbsoluteInstances[id.getPath()].insert(id);
        ++generation;
    }
    const std::set<RtInternalIdentifier>* findPartialInstances(const std::string& path) const;

private:
    struct PathFacts;

public:
    // What putValue works out about one path, kept by a caller that stores
    // many values of a path (the formal check, one per path): empty at
    // first, filled by the first value stored through it, so that the
    // later ones need no look-up by path. It holds until loadValues ends.
    class LoadPath {
    private:
        friend class ValidationContext;
        PathFacts* facts = nullptr;
        const SemanticIndexRegistry::PathFacts* semantic = nullptr;
        // The Usb number and first index noted last for the path's
        // segment.
        bool usbNoted = false;
        int lastUsb = 0;
        int lastFirst = 0;
    };

    void putValue(const RtInternalIdentifier& id, std::string_view givenText, std::string_view internalValue) {
        LoadPath path;
        putValue(path, id, givenText, internalValue);
    }
    // The same, the identifier's path being the one path ever stored
    // through that LoadPath. instanceFollows: the identifier's Usb number
    // and indexes start those of another value the caller stores too, so
    // that the instance index learns its prefixes from that one.
    void putValue(LoadPath& path, const RtInternalIdentifier& id, std::string_view givenText,
                  std::string_view internalValue, bool instanceFollows = false);
    // Makes room in the store for count values of the identifier's path
    // that putValue is about to store (see ValueStore::reserve).
    void reserveValues(const RtInternalIdentifier& id, std::size_t count,
                       const std::function<const int*(std::size_t k, std::size_t& n)>& keyAt) {
        values.reserve(id, count, keyAt);
    }
    void loadValues();
    void registerIdentifiers();
    void registerReportedField(const RtInternalIdentifier& id);
    void registerParentInstances(const RtInternalIdentifier& id, bool keepAllIndexes);
    void addInstanceWithParents(const RtInternalIdentifier& id);

    // Value access.
    std::string getValueText(const RtInternalIdentifier& id) const;
    std::string getGivenText(const RtInternalIdentifier& id) const;
    // The stored internal value of a plain identifier, none when it has no
    // value: the allocation-free path of the hot value look-ups.
    std::optional<std::string_view> findInternalValue(const RtInternalIdentifier& id) const {
        const StoredValue* v = values.find(id);
        if (v == nullptr) return std::nullopt;
        return v->getInternal();
    }
    const StoredValue* findStoredValue(const RtInternalIdentifier& id) const { return values.find(id); }
    const ParsedDate& dateOf(const StoredValue& value, const IFormatDefinition* format, long vzJahr) const {
        return values.dateOf(value, format, vzJahr);
    }
    bool hasValue(const RtInternalIdentifier& id) const {
        return id.getSpec().isNone() ? values.find(id) != nullptr : hasResolvedValue(id);
    }
    // Whether the path holds any value at all, at whatever indexes.
    bool holdsAnyValue(const std::string& path) const { return values.holdsPath(path); }
    RtInternalIdentifier resolveSemanticIndex(const RtInternalIdentifier& id) const;
    std::string getKeyText(const SemanticIndexSpec& spec) const;
    int lookupTopLevelIndex(const std::string& name, const std::string& key) const;
    RtExternalIdentifier toExternalIdentifier(const RtInternalIdentifier& id) const;
    IApplikationsBed* findApplicationCondition(const std::string& name) const;
    void copyErroneousFields(std::set<RtExternalIdentifier>& out) const;
    const std::set<RtExternalIdentifier>& getErroneousFields() const { return erroneousFields; }

    // Presence and counts.
    bool isInstance(const RtInternalIdentifier& id, bool countParents) const;
    bool isIndexRegistered(const RtInternalIdentifier& id) const { return semanticIndexes.isRegistered(id); }
    bool isKnown(const RtInternalIdentifier& id, bool countParents) const;
    bool isResolvedKnown(const RtInternalIdentifier& id, bool countParents) const;
    // Whether isKnown holds for every identifier, whatever countParents: a
    // full validation in which no field (and so no parent) was flagged.
    bool knowsEveryIdentifier() const { return !partialValidation && flaggedFields.empty(); }
    int getRepetitionCount(int i) const;
    int getLayerCount(int layer) const;
    int getMaxFieldRepetition() const { return maxFieldRepetition; }
    int getUsbCount() const;
    const std::map<int, std::set<int>>* findUsbInstances(const std::string& segment) const;
    bool hasUsbInstances(const std::string& segment) const;
    int countInstances(const std::string& segment, int usb) const;
    int getMaxUsbOf(const std::vector<std::string>& segments) const;
    int getMaxUsb() const { return maxUsb; }
    InstanceIndex* getInstanceIndex() { return &instanceIndex; }
    IndexMapper& getIndexMapper() { return indexMapper; }
    const IndexMapper& getIndexMapper() const { return indexMapper; }
    SemanticIndexRegistry& getSemanticIndexes() { return semanticIndexes; }

    // Semantic-index support.
    RtInternalIdentifier makeIndexFieldIdentifier(const RtInternalIdentifier& id) const;
    std::string getIndexFieldName(const std::string& containerPath) const;
    std::vector<std::string> collectKeyValues(const std::vector<std::string>& keyPaths,
                                              const std::vector<int>& current) const;
    std::string getStandardValue(const std::string& path) const;

    // Moves on with every value stored, every instance registered and the
    // switch to a partial validation: what is worked out from the data
    // holds as long as the generation stays the same.
    std::uint64_t getGeneration() const { return generation; }

    // What rule code works out from the run's data once and shares
    // between the rule calls of the run, one object per owner (any address
    // that names it). The context keeps it until it goes itself, so it
    // never outlives the data; its owner checks the generation (and the
    // controller asking) before it trusts what it holds. A second object
    // kept for one owner replaces the first; a null one is refused
    // (std::invalid_argument).
    class RunCache {
    public:
        virtual ~RunCache() = default;
        // Whether what the cache keeps was made for another asker (the
        // controller of another run) or at another generation of the
        // context's values, and must be forgotten; from then on it counts
        // as made for this asker and generation.
        bool outdatedFor(const void* asker, std::uint64_t generation) {
            if (asker == madeBy && generation == madeAt) return false;
            madeBy = asker;
            madeAt = generation;
            return true;
        }
        bool madeFor(const void* asker) const { return asker == madeBy; }

    private:
        const void* madeBy = nullptr;
        std::uint64_t madeAt = 0;
    };
    RunCache* findRunCache(const void* owner) const;
    RunCache& keepRunCache(const void* owner, std::unique_ptr<RunCache> cache);
    // The owner's object, made as a default T at the first ask; every ask
    // for one owner names the same T.
    template <typename T>
    T& runCache(const void* owner) {
        if (RunCache* kept = findRunCache(owner)) return static_cast<T&>(*kept);
        return static_cast<T&>(keepRunCache(owner, std::make_unique<T>()));
    }

    const IMetaDataValidierung* getMeta() const { return meta; }
    const ValidierungsModus* getMode() const { return mode; }
    const DarstellungsEinstellungen* getDisplaySettings() const { return displaySettings; }

private:
    std::string pfadName(const std::string& path) const;
    // hasValue of an identifier with a semantic index.
    bool hasResolvedValue(const RtInternalIdentifier& id) const;
    // What putValue asks the meta model about a path, asked once per path
    // and run; nothing is kept when the meta model raises on a question.
    struct PathFacts {
        bool isField = false;
        bool hasUsbMax = false;
        std::map<int, std::set<int>>* usbEntry = nullptr;
        // The path's entry in pathMarks was made (by its first value).
        bool marked = false;
    };
    PathFacts& factsOf(const std::string& path);
    bool inPartialInstances(const std::map<std::string, std::set<RtInternalIdentifier>>& instances,
                            const RtInternalIdentifier& id) const;

    std::map<std::string, bool> pathMarks;
    ValueStore values;
    std::set<RtInternalIdentifier> flaggedFields;
    std::set<RtExternalIdentifier> erroneousFields;
    std::map<std::string, UnmodelledPath> unmodelledPaths;
    int maxFieldRepetition = 0;
    std::map<std::string, std::map<int, std::set<int>>> usbInstances;
    const IDaten* runInput = nullptr;
    std::map<std::string, IApplikationsBed*> applicationConditions;
    std::set<const IIdentifier*> partialInput;
    const IMetaDataValidierung* meta;
    const ValidierungsModus* mode;
    const DarstellungsEinstellungen* displaySettings;
    std::set<RtInternalIdentifier> partialIdentifiers;
    IndexMapper indexMapper;
    int maxUsb = 0;
    bool usbFieldsPresent = false;
    SemanticIndexRegistry semanticIndexes;
    bool partialValidation = false;
    bool partialUsbSubset = false;
    std::map<std::string, std::set<RtInternalIdentifier>> partialInstances;
    std::map<std::string, std::set<RtInternalIdentifier>> partialAbsoluteInstances;
    std::set<RtInternalIdentifier> flaggedParents;
    std::vector<int> repetitionCounts{1};
    InstanceIndex instanceIndex;
    std::unordered_map<std::string, PathFacts> pathFacts;
    std::uint64_t generation = 0;
    std::map<const void*, std::unique_ptr<RunCache>> runCaches;
};

}  // namespace morvelrules_48_0

#endif
