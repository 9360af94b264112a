#ifndef MORVELRULES_CORE_VALUESTORE_H
#define MORVELRULES_CORE_VALUESTORE_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ruleruntime/core/FormatBridge.h"
#include "ruleruntime/core/RtInternalIdentifier.h"
#include "ruleruntime/core/TextArena.h"

namespace morvelrules_48_0 {

class IFormatDefinition;

// One admitted value: the Usb number and indexes it is stored under, and
// its texts in the store's text arena: the internal value, followed by
// the length of the text as given and that text when it differs.
class StoredValue {
public:
    std::string_view getGiven() const {
        if ((lengths & kGivenDiffers) == 0) return getInternal();
        const std::uint32_t n = lengths & ~kGivenDiffers;
        std::uint32_t given = 0;
        std::memcpy(&given, text + n, sizeof given);
        return std::string_view(text + n + sizeof given, given);
    }
    std::string_view getInternal() const { return std::string_view(text, lengths & ~kGivenDiffers); }

private:
    friend class ValueStore;
    // Set in lengths when the given text differs from the internal value:
    // then it follows the internal value, behind its length.
    static constexpr std::uint32_t kGivenDiffers = 0x80000000u;
    // Up to kInline indexes (what the rows of the deepest groups have) of
    // 16 bits stand in the value itself, so that a hit reads no second
    // array; other index vectors stand in the store's index pool, their
    // start in the first two inline places.
    static constexpr std::uint32_t kInline = 7;
    static constexpr std::uint16_t kPooled = 0x8000u;
    static constexpr std::uint32_t kMaxCount = 0x7fffu;

    std::uint32_t count() const { return shape & kMaxCount; }
    bool pooled() const { return (shape & kPooled) != 0; }

    // Null when both texts are empty.
    const char* text = nullptr;
    std::int32_t usb = 0;
    // The internal value's length, and kGivenDiffers.
    std::uint32_t lengths = 0;
    // The index count, and kPooled.
    std::uint16_t shape = 0;
    std::int16_t indexes[kInline] = {};
};

// The stored values of one run by identifier, equal identifiers (path,
// Usb number, indexes, semantic index) naming one value; the display
// variant takes no part. Each path has a number and its own flat
// open-addressed table of cache lines of eight 8-byte slots over Usb
// number and indexes: the
// rules look values up at every position, and a path without values
// costs no probe at all. The path number is told to the identifier (and
// through it to the field reference it came from), so that the next
// look-up of that reference neither hashes nor compares the path text.
// Identifiers that carry a semantic index (the formal check stores none)
// are kept in an ordinary hash map beside.
class ValueStore {
public:
    ValueStore();
    ValueStore(const ValueStore&) = delete;
    ValueStore& operator=(const ValueStore&) = delete;

    // Stores the value unless the identifier has one already: the first
    // value stays. True when stored.
    bool insert(const RtInternalIdentifier& id, std::string_view given, std::string_view internal);
    // Makes room for count values of the identifier's path at once, so
    // that storing them grows its table no more: for a path that holds no
    // value yet, else nothing is done. keyAt(k, n) gives the indexes (n of
    // them) of the k-th of those values in the order they will be stored;
    // the first few fix which index the table keeps neighbouring values
    // by, as the growth of the table would have.
    void reserve(const RtInternalIdentifier& id, std::size_t count,
                 const std::function<const int*(std::size_t k, std::size_t& n)>& keyAt);
    // The value stored under the identifier, null when none. The pointer
    // stays valid for the store's life.
    const StoredValue* find(const RtInternalIdentifier& id) const;
    // A date field's internal value as a date of the format, parsed at its
    // first date read and kept, since the rules read the same dates at many
    // positions; parsed again when read under another format or year.
    const ParsedDate& dateOf(const StoredValue& value, const IFormatDefinition* format, long vzJahr) const;
    std::size_t size() const { return valueCount + withSpec.size(); }
    // Whether any value is stored under the path, whatever its indexes.
    bool holdsPath(const std::string& path) const;

private:
    static constexpr std::uint32_t kNoPath = 0xffffffffu;
    // Values stand in chunks of fixed capacity, so that they never move.
    static constexpr std::uint32_t kChunkShift = 10;
    static constexpr std::uint32_t kChunkSize = 1u << kChunkShift;

    static constexpr std::uint32_t kLane = 8;
    // Eight slots, one cache line: the upper half of each key's hash as a
    // tag and the value's number + 1 (0: free). A key goes to the first
    // line, from the one its hash names on, with a free slot, and there
    // into the slot its hash names (its lane) when that is free; so a key
    // whose lane is free in a line it passes is not stored at all, and a
    // line with a free slot ends the search.
    struct alignas(64) Line {
        std::uint32_t tags[kLane] = {};
        std::uint32_t values[kLane] = {};
    };
    static constexpr std::uint32_t kNoRow = 0xffffffffu;
    struct PathTable {
        std::vector<Line> lines;
        std::uint32_t used = 0;
        // The index whose neighbouring values share a cache line, chosen
        // anew at each growth; kNoRow: the last.
        std::uint32_t rowPosition = kNoRow;
    };

    // A store key told to identifiers: the store's serial above, the path
    // number in the low 24 bits, kAbsentCode for a path without values.
    static constexpr unsigned kNumberBits = 24;
    static constexpr std::uint64_t kNumberMask = (std::uint64_t{1} << kNumberBits) - 1;
    static constexpr std::uint64_t kAbsentCode = kNumberMask;

    // The path's number, read from the identifier when this store told it
    // one, else looked up (and told).
    std::uint32_t pathNumberOf(const RtInternalIdentifier& id) const {
        const std::uint64_t key = id.getStoreKey();
        if ((key >> kNumberBits) != serial) return lookUpPathNumber(id);
        const std::uint64_t code = key & kNumberMask;
        return code == kAbsentCode ? kNoPath : static_cast<std::uint32_t>(code);
    }
    std::uint32_t lookUpPathNumber(const RtInternalIdentifier& id) const;
    // The number of the path whose std::hash is given, kNoPath when none.
    std::uint32_t lookUpPath(const std::string& path, std::size_t hash) const;
    std::uint32_t addPath(const std::string& path, std::size_t hash);
    const StoredValue& valueAt(std::uint32_t number) const {
        return chunks[number >> kChunkShift][number & (kChunkSize - 1)];
    }
    // The value's indexes: in the pool, or copied into buffer (kInline).
    const int* indexesOf(const StoredValue& v, int* buffer) const;
    bool sameKey(const StoredValue& v, int usb, const int* indexes, std::size_t count) const;
    // A line of a path's table and a slot in it.
    struct Slot {
        std::size_t line = 0;
        std::uint32_t slot = 0;
    };
    // The value's number + 1 of the key whose hash is given, 0 when none;
    // then freeSlot, unless null, tells where place() would put the key.
    std::uint32_t findIn(const PathTable& table, std::size_t hash, int usb, const int* indexes, std::size_t count,
                         Slot* freeSlot) const;
    void grow(PathTable& table);
    std::uint32_t rowPositionOf(const std::vector<Line>& lines) const;
    // The number of slots a table grows to on its way to holding count
    // values.
    static std::size_t slotsFor(std::size_t count);
    static void place(std::vector<Line>& lines, std::size_t hash, std::uint32_t value);
    StoredValue makeValue(std::string_view given, std::string_view internal);
    const char* keepText(std::string_view internal, const std::string_view* given);

    struct DateRead {
        const IFormatDefinition* format = nullptr;
        long vzJahr = 0;
        ParsedDate date;
    };

    // The store's serial, new whenever a path is added, so that a path
    // number told to an identifier is never read in another store and a
    // path told absent is looked for again once paths were added.
    std::uint64_t serial;
    // The path numbers by path: an open-addressed table, at most half
    // full, of std::hash of the path and its number, so that an identifier
    // whose path was hashed already (a reference's, the formal check's)
    // is looked up without hashing its path again.
    struct PathSlot {
        std::size_t hash = 0;
        std::uint32_t number = kNoPath;
    };
    std::vector<PathSlot> pathSlots;
    std::vector<std::string> pathTexts;
    std::vector<PathTable> tables;
    std::vector<int> indexPool;
    std::vector<std::vector<StoredValue>> chunks;
    std::size_t valueCount = 0;
    TextArena texts;
    std::unordered_map<RtInternalIdentifier, StoredValue, RtInternalIdentifierHash> withSpec;
    // Most values are no dates: the parsed ones stand apart.
    mutable std::unordered_map<const StoredValue*, DateRead> dateReads;
};

}  // namespace morvelrules_48_0

#endif
