#ifndef MORVELRULES_CORE_VALUESTORE_H
#define MORVELRULES_CORE_VALUESTORE_H

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ruleruntime/core/FormatBridge.h"
#include "ruleruntime/core/RtInternalIdentifier.h"

namespace morvelrules_48_0 {

class IFormatDefinition;

// One admitted value: the text as given and the internal value. A date
// field's internal value is parsed at its first date read and kept beside
// it, since the rules read the same dates at many positions; most values
// are no dates, so the parsed date lives apart and is made at that read.
class StoredValue {
public:
    StoredValue(std::string given, std::string internal) : given(std::move(given)), internal(std::move(internal)) {}

    const std::string& getGiven() const { return given; }
    const std::string& getInternal() const { return internal; }
    // The internal value as a date of the format, parsed once per format
    // and year of the data type.
    const ParsedDate& dateUnder(const IFormatDefinition* format, long vzJahr) const;

private:
    struct DateRead {
        const IFormatDefinition* format = nullptr;
        long vzJahr = 0;
        ParsedDate date;
    };

    std::string given;
    std::string internal;
    mutable std::unique_ptr<DateRead> dateRead;
};

// The stored values of one run by identifier, equal identifiers (path,
// Usb number, indexes, semantic index) naming one value; the display
// variant takes no part. An identifier is kept as a path number, its Usb
// number and its indexes (in the entry, or in one shared array when there
// are many), found through one flat
// open-addressed table of 8-byte slots: the rules look values up at every
// position, mostly in vain, and a probe touches one slot; a hit compares
// a few ints and one of the few path texts, which stay in the cache.
// Identifiers that carry a semantic index (the formal check stores none)
// are kept in an ordinary hash map beside.
class ValueStore {
public:
    ValueStore() = default;
    ValueStore(const ValueStore&) = delete;
    ValueStore& operator=(const ValueStore&) = delete;

    // Stores the value unless the identifier has one already: the first
    // value stays. True when stored.
    bool insert(const RtInternalIdentifier& id, std::string given, std::string internal);
    // The value stored under the identifier, null when none. The pointer
    // stays valid for the store's life.
    const StoredValue* find(const RtInternalIdentifier& id) const;
    std::size_t size() const { return entries.size() + withSpec.size(); }

private:
    // Up to kInline indexes stand in the entry itself, so that a hit reads
    // no second array; longer index vectors start at first in indexPool.
    static constexpr std::uint32_t kInline = 3;
    struct Entry {
        std::uint32_t path;
        std::int32_t usb;
        std::uint32_t count;
        std::int32_t inlineIndexes[kInline];
        std::uint32_t first;
        const int* indexes(const std::vector<int>& pool) const {
            return count <= kInline ? inlineIndexes : pool.data() + first;
        }
    };
    // Upper half of the hash as a tag, and the entry's number + 1 (0: free).
    struct Slot {
        std::uint32_t tag = 0;
        std::uint32_t entry = 0;
    };

    bool sameKey(const Entry& e, const RtInternalIdentifier& id) const;
    std::uint32_t findEntry(std::size_t hash, const RtInternalIdentifier& id) const;
    void addSlot(std::size_t hash, std::uint32_t entry);
    std::uint32_t pathNumber(const std::string& path);

    std::vector<std::string> paths;
    std::unordered_map<std::string, std::uint32_t> pathNumbers;
    std::vector<int> indexPool;
    std::vector<Entry> entries;
    std::deque<StoredValue> stored;
    std::vector<Slot> slots;
    std::unordered_map<RtInternalIdentifier, StoredValue, RtInternalIdentifierHash> withSpec;
};

}  // namespace morvelrules_48_0

#endif
