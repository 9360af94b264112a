#include "ruleruntime/core/ValueStore.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <utility>

namespace morvelrules_48_0 {

namespace {

// A store key told to identifiers: the store's serial above, the path
// number in the low 24 bits, kAbsentCode for a path without values.
constexpr unsigned kNumberBits = 24;
constexpr std::uint64_t kNumberMask = (std::uint64_t{1} << kNumberBits) - 1;
constexpr std::uint64_t kAbsentCode = kNumberMask;

std::atomic<std::uint64_t> nextSerial{1};

std::uint64_t newSerial() {
    return nextSerial.fetch_add(1, std::memory_order_relaxed);
}

// The rules read the rows of a group one after the other, so the hash
// places the keys that differ only in the low three bits of the row index
// (the table's rowPosition, or the last index for a key too short for
// it) in the eight slots of one cache line (tables have at least eight
// slots): the low bits hold those three bits, the rest of the position
// and the tag (upper half) come from the other parts and the row index's
// upper bits, and the tag differs for each of the eight. Each part is
// folded in by one odd multiplication and the whole mixed once.
inline std::size_t keyHash(int usb, const int* indexes, std::size_t count, std::size_t rowPosition) {
    const std::size_t row = rowPosition < count ? rowPosition : count - 1;
    std::uint64_t h = (static_cast<std::uint64_t>(count) << 32) ^ static_cast<std::uint32_t>(usb);
    std::uint32_t low3 = 0;
    for (std::size_t i = 0; i < count; ++i) {
        auto v = static_cast<std::uint32_t>(indexes[i]);
        if (i == row) {
            low3 = v & 7u;
            v = (v >> 3) ^ 0x5bd1e995u;
        }
        h = (h ^ v) * 0x9e3779b97f4a7c15ULL;
    }
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9ULL;
    h ^= h >> 32;
    const std::uint64_t low = (h & 0xfffffff8u) | low3;
    const std::uint64_t tag = ((h >> 32) ^ (low3 * 0x9e3779b1u)) & 0xffffffffu;
    return static_cast<std::size_t>((tag << 32) | low);
}

std::uint32_t tagOf(std::size_t hash) {
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(hash) >> 32);
}

// Texts up to this size share blocks of kTextBlock bytes; a longer one
// gets a block of its own, so that little of a block stays unused.
constexpr std::size_t kTextBlock = 64 * 1024;
constexpr std::size_t kOwnBlock = kTextBlock / 8;

}  // namespace

const ParsedDate& StoredValue::dateUnder(const IFormatDefinition* format, long vzJahr) const {
    if (!dateRead) dateRead = std::make_unique<DateRead>();
    if (dateRead->format != format || dateRead->vzJahr != vzJahr) {
        dateRead->date = parseFieldDate(format, internal, vzJahr);
        dateRead->format = format;
        dateRead->vzJahr = vzJahr;
    }
    return dateRead->date;
}

ValueStore::ValueStore() : serial(newSerial()) {}

std::uint32_t ValueStore::pathNumberOf(const RtInternalIdentifier& id) const {
    const std::uint64_t key = id.getStoreKey();
    if ((key >> kNumberBits) == serial) {
        const std::uint64_t code = key & kNumberMask;
        return code == kAbsentCode ? kNoPath : static_cast<std::uint32_t>(code);
    }
    const auto known = pathNumbers.find(id.getPath());
    if (known == pathNumbers.end()) {
        id.noteStoreKey((serial << kNumberBits) | kAbsentCode);
        return kNoPath;
    }
    if (known->second < kAbsentCode) id.noteStoreKey((serial << kNumberBits) | known->second);
    return known->second;
}

std::uint32_t ValueStore::addPath(const std::string& path) {
    const auto n = static_cast<std::uint32_t>(tables.size());
    pathNumbers.emplace(path, n);
    tables.emplace_back();
    // Identifiers told this path was absent must look again.
    serial = newSerial();
    return n;
}

const int* ValueStore::indexesOf(const StoredValue& v) const {
    return v.count <= StoredValue::kInline ? v.indexes : indexPool.data() + v.indexes[0];
}

std::uint32_t ValueStore::findIn(const PathTable& table, std::size_t hash, const RtInternalIdentifier& id) const {
    if (table.slots.empty()) return 0;
    const std::vector<int>& indexes = id.getIndexes();
    const std::uint32_t tag = tagOf(hash);
    const std::size_t mask = table.slots.size() - 1;
    for (std::size_t i = hash & mask; table.slots[i].value != 0; i = (i + 1) & mask) {
        const Slot slot = table.slots[i];
        if (slot.tag != tag) continue;
        const StoredValue& v = valueAt(slot.value - 1);
        if (v.usb != id.getUsb() || v.count != indexes.size()) continue;
        // A few ints: a plain loop, not a call to memcmp.
        const int* stored = indexesOf(v);
        std::size_t k = 0;
        while (k < v.count && stored[k] == indexes[k]) ++k;
        if (k == v.count) return slot.value;
    }
    return 0;
}

// The row index of a path's keys: the innermost position at which the
// stored keys differ (the layers inside the rows, such as a field's own
// repetition, mostly stay at 1), the last one while they do not differ.
std::uint32_t ValueStore::rowPositionOf(const std::vector<Slot>& slots) const {
    const int* first = nullptr;
    std::uint32_t firstCount = 0;
    std::uint32_t row = kNoRow;
    for (const Slot& slot : slots) {
        if (slot.value == 0) continue;
        const StoredValue& v = valueAt(slot.value - 1);
        const int* indexes = indexesOf(v);
        if (first == nullptr) {
            first = indexes;
            firstCount = v.count;
            continue;
        }
        const std::uint32_t n = std::min(firstCount, v.count);
        for (std::uint32_t p = n; p-- > 0 && (row == kNoRow || p > row);) {
            if (indexes[p] != first[p]) {
                row = p;
                break;
            }
        }
    }
    return row;
}

// At most half full: grown to four times the values, each placed again by
// the hash of its Usb number and indexes.
void ValueStore::grow(PathTable& table) {
    std::size_t length = 8;
    while (length < 4 * (table.used + 1)) length *= 2;
    std::vector<Slot> old(length);
    old.swap(table.slots);
    table.rowPosition = rowPositionOf(old);
    const std::size_t mask = table.slots.size() - 1;
    for (const Slot& slot : old) {
        if (slot.value == 0) continue;
        const StoredValue& v = valueAt(slot.value - 1);
        // The row position may have changed, and with it hash and tag.
        const std::size_t hash = keyHash(v.usb, indexesOf(v), v.count, table.rowPosition);
        std::size_t i = hash & mask;
        while (table.slots[i].value != 0) i = (i + 1) & mask;
        table.slots[i] = Slot{tagOf(hash), slot.value};
    }
}

const char* ValueStore::keepText(std::string_view text) {
    if (text.empty()) return nullptr;
    char* place = nullptr;
    if (text.size() > kOwnBlock) {
        textBlocks.push_back(std::make_unique<char[]>(text.size()));
        place = textBlocks.back().get();
    } else {
        if (text.size() > textLeft) {
            textBlocks.push_back(std::make_unique<char[]>(kTextBlock));
            textFree = textBlocks.back().get();
            textLeft = kTextBlock;
        }
        place = textFree;
        textFree += text.size();
        textLeft -= text.size();
    }
    std::memcpy(place, text.data(), text.size());
    return place;
}

StoredValue ValueStore::makeValue(std::string_view given, std::string_view internal) {
    StoredValue v;
    v.internal.assign(internal);
    if (given != internal) {
        v.given = keepText(given);
        v.givenLength = static_cast<std::uint32_t>(given.size());
    }
    return v;
}

bool ValueStore::insert(const RtInternalIdentifier& id, std::string_view given, std::string_view internal) {
    if (!id.getSpec().isNone()) {
        if (withSpec.count(id) != 0) return false;
        withSpec.emplace(id, makeValue(given, internal));
        return true;
    }
    std::uint32_t path = pathNumberOf(id);
    if (path == kNoPath) path = addPath(id.getPath());
    PathTable& table = tables[path];
    const std::vector<int>& indexes = id.getIndexes();
    if (findIn(table, keyHash(id.getUsb(), indexes.data(), indexes.size(), table.rowPosition), id) != 0) return false;
    if (2 * (table.used + 1) > table.slots.size()) grow(table);
    const std::size_t hash = keyHash(id.getUsb(), indexes.data(), indexes.size(), table.rowPosition);

    StoredValue v = makeValue(given, internal);
    v.usb = id.getUsb();
    v.count = static_cast<std::uint32_t>(indexes.size());
    if (v.count <= StoredValue::kInline) {
        std::copy(indexes.begin(), indexes.end(), v.indexes);
    } else {
        v.indexes[0] = static_cast<std::int32_t>(indexPool.size());
        indexPool.insert(indexPool.end(), indexes.begin(), indexes.end());
    }
    if (chunks.empty() || chunks.back().size() == kChunkSize) {
        chunks.emplace_back();
        chunks.back().reserve(kChunkSize);
    }
    chunks.back().push_back(std::move(v));
    const auto number = static_cast<std::uint32_t>(++valueCount);

    const std::size_t mask = table.slots.size() - 1;
    std::size_t i = hash & mask;
    while (table.slots[i].value != 0) i = (i + 1) & mask;
    table.slots[i] = Slot{tagOf(hash), number};
    ++table.used;
    return true;
}

const StoredValue* ValueStore::find(const RtInternalIdentifier& id) const {
    if (!id.getSpec().isNone()) {
        const auto e = withSpec.find(id);
        return e == withSpec.end() ? nullptr : &e->second;
    }
    const std::uint32_t path = pathNumberOf(id);
    if (path == kNoPath) return nullptr;
    const std::vector<int>& indexes = id.getIndexes();
    const PathTable& table = tables[path];
    const std::uint32_t v = findIn(table, keyHash(id.getUsb(), indexes.data(), indexes.size(), table.rowPosition), id);
    return v == 0 ? nullptr : &valueAt(v - 1);
}

}  // namespace morvelrules_48_0
