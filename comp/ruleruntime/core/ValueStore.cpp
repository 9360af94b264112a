#include "ruleruntime/core/ValueStore.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace morvelrules_48_0 {

// Most of a run's memory beside the data block is its values.
static_assert(sizeof(StoredValue) == 32);

namespace {

std::atomic<std::uint64_t> nextSerial{1};

// The size of a block of the values' texts.
constexpr std::size_t kTextBlock = 64 * 1024;

std::uint64_t newSerial() {
    return nextSerial.fetch_add(1, std::memory_order_relaxed);
}

// Two neighbouring indexes as one 64-bit word.
inline std::uint64_t pairAt(const int* indexes) {
    std::uint64_t pair = 0;
    std::memcpy(&pair, indexes, sizeof pair);
    return pair;
}

// The rules read the rows of a group one after the other, so the hash
// places the keys that differ only in the low three bits of the row index
// (the table's rowPosition, or the last index for a key too short for
// it) in the eight slots of one cache line (tables have at least eight
// slots): the low bits hold those three bits, the rest of the position
// and the tag (upper half) come from the other parts and the row index's
// upper bits, and the tag differs for each of the eight. The indexes are
// folded in two at a time by one odd multiplication each, the pair that
// holds the row index with those three bits cleared, and the whole mixed
// once.
[[gnu::always_inline]] inline std::size_t keyHash(int usb, const int* indexes, std::size_t count,
                                                  std::size_t rowPosition) {
    constexpr std::uint64_t kFold = 0x9e3779b97f4a7c15ULL;
    std::uint64_t h = (static_cast<std::uint64_t>(count) << 32) ^ static_cast<std::uint32_t>(usb);
    std::uint32_t low3 = 0;
    if (count != 0) {
        const std::size_t row = rowPosition < count ? rowPosition : count - 1;
        low3 = static_cast<std::uint32_t>(indexes[row]) & 7u;
        // A copy of the row's pair (or of the last index alone) with the
        // three bits cleared. Each half is masked as it is read, so that the
        // pair is read back whole, not from a store of one of its halves.
        const std::size_t first = row & ~std::size_t{1};
        const bool rowFirst = row == first;
        const int rowPair[2] = {indexes[first] & (rowFirst ? ~7 : ~0),
                                (first + 1 < count ? indexes[first + 1] : 0) & (rowFirst ? ~0 : ~7)};
        std::size_t k = 0;
        for (; k < first; k += 2) h = (h ^ pairAt(indexes + k)) * kFold;
        h = (h ^ pairAt(rowPair)) * kFold;
        for (k += 2; k + 2 <= count; k += 2) h = (h ^ pairAt(indexes + k)) * kFold;
        if (k < count) h = (h ^ static_cast<std::uint32_t>(indexes[k])) * kFold;
    }
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9ULL;
    h ^= h >> 32;
    const std::uint64_t low = (h & 0xfffffff8u) | low3;
    const std::uint64_t tag = ((h >> 32) ^ (low3 * 0x9e3779b1u)) & 0xffffffffu;
    return static_cast<std::size_t>((tag << 32) | low);
}

// Which of a line's eight slots hold the tag, and which are free, a bit
// each; tags and values stand 16-byte aligned.
struct SlotMasks {
    unsigned sameTag = 0;
    unsigned free = 0;
};

inline SlotMasks slotMasksOf(const std::uint32_t* lineTags, const std::uint32_t* lineValues, std::uint32_t tag) {
    SlotMasks masks;
#if defined(__SSE2__)
    const __m128i t = _mm_set1_epi32(static_cast<int>(tag));
    const __m128i zero = _mm_setzero_si128();
    const auto* tags = reinterpret_cast<const __m128i*>(lineTags);
    const auto* values = reinterpret_cast<const __m128i*>(lineValues);
    const __m128i sameLow = _mm_cmpeq_epi32(_mm_load_si128(tags), t);
    const __m128i sameHigh = _mm_cmpeq_epi32(_mm_load_si128(tags + 1), t);
    const __m128i freeLow = _mm_cmpeq_epi32(_mm_load_si128(values), zero);
    const __m128i freeHigh = _mm_cmpeq_epi32(_mm_load_si128(values + 1), zero);
    masks.sameTag = static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(sameLow))) |
                    static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(sameHigh))) << 4;
    masks.free = static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(freeLow))) |
                 static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(freeHigh))) << 4;
#else
    for (std::size_t k = 0; k < 8; ++k) {
        masks.sameTag |= static_cast<unsigned>(lineTags[k] == tag) << k;
        masks.free |= static_cast<unsigned>(lineValues[k] == 0) << k;
    }
#endif
    return masks;
}

inline std::uint32_t tagOf(std::size_t hash) {
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(hash) >> 32);
}

}  // namespace

const ParsedDate& ValueStore::dateOf(const StoredValue& value, const IFormatDefinition* format, long vzJahr) const {
    const auto [entry, made] = dateReads.try_emplace(&value);
    DateRead& read = entry->second;
    if (made || read.format != format || read.vzJahr != vzJahr) {
        read.date = parseFieldDate(format, std::string(value.getInternal()), vzJahr);
        read.format = format;
        read.vzJahr = vzJahr;
    }
    return read.date;
}

ValueStore::ValueStore() : serial(newSerial()), texts(kTextBlock) {}

std::uint32_t ValueStore::lookUpPathNumber(const RtInternalIdentifier& id) const {
    const std::uint32_t number = lookUpPath(id.getPath(), id.getPathHash());
    if (number == kNoPath) {
        id.noteStoreKey((serial << kNumberBits) | kAbsentCode);
        return kNoPath;
    }
    if (number < kAbsentCode) id.noteStoreKey((serial << kNumberBits) | number);
    return number;
}

namespace {

// The first slot of a path hash in a table of mask + 1 slots.
inline std::size_t pathSlotOf(std::size_t hash, std::size_t mask) {
    return static_cast<std::size_t>((hash ^ (static_cast<std::uint64_t>(hash) >> 29)) * 0x9e3779b97f4a7c15ULL >> 32) &
           mask;
}

}  // namespace

std::uint32_t ValueStore::lookUpPath(const std::string& path, std::size_t hash) const {
    if (pathSlots.empty()) return kNoPath;
    const std::size_t mask = pathSlots.size() - 1;
    for (std::size_t i = pathSlotOf(hash, mask);; i = (i + 1) & mask) {
        const PathSlot& slot = pathSlots[i];
        if (slot.number == kNoPath) return kNoPath;
        if (slot.hash == hash && pathTexts[slot.number] == path) return slot.number;
    }
}

std::uint32_t ValueStore::addPath(const std::string& path, std::size_t hash) {
    const auto n = static_cast<std::uint32_t>(tables.size());
    const auto put = [](std::vector<PathSlot>& slots, const PathSlot& slot) {
        const std::size_t mask = slots.size() - 1;
        std::size_t i = pathSlotOf(slot.hash, mask);
        while (slots[i].number != kNoPath) i = (i + 1) & mask;
        slots[i] = slot;
    };
    if (2 * (pathTexts.size() + 1) > pathSlots.size()) {
        std::vector<PathSlot> old(std::max<std::size_t>(16, 2 * pathSlots.size()));
        old.swap(pathSlots);
        for (const PathSlot& slot : old) {
            if (slot.number != kNoPath) put(pathSlots, slot);
        }
    }
    put(pathSlots, PathSlot{hash, n});
    pathTexts.push_back(path);
    tables.emplace_back();
    // Identifiers told this path was absent must look again.
    serial = newSerial();
    return n;
}

const int* ValueStore::indexesOf(const StoredValue& v, int* buffer) const {
    if (v.pooled()) {
        std::uint32_t start = 0;
        std::memcpy(&start, v.indexes, sizeof start);
        return indexPool.data() + start;
    }
    std::copy(v.indexes, v.indexes + v.count(), buffer);
    return buffer;
}

inline bool ValueStore::sameKey(const StoredValue& v, int usb, const int* indexes, std::size_t count) const {
    if (v.usb != usb) return false;
    // A few ints: a plain loop, not a call to memcmp. A key of the same
    // count with an index beyond 16 bits is pooled, so an inline one never
    // equals it.
    if (count <= StoredValue::kInline && v.shape == count) {
        for (std::size_t k = 0; k < count; ++k) {
            if (v.indexes[k] != indexes[k]) return false;
        }
        return true;
    }
    if (!v.pooled() || v.count() != count) return false;
    const int* stored = indexesOf(v, nullptr);
    for (std::size_t k = 0; k < count; ++k) {
        if (stored[k] != indexes[k]) return false;
    }
    return true;
}

[[gnu::always_inline]] inline std::uint32_t ValueStore::findIn(const PathTable& table, std::size_t hash, int usb,
                                                               const int* indexes, std::size_t count,
                                                               Slot* freeSlot) const {
    const std::size_t lineCount = table.lines.size();
    if (lineCount == 0) return 0;
    const Line* const lines = table.lines.data();
    const auto matches = [&](std::uint32_t value) { return sameKey(valueAt(value - 1), usb, indexes, count); };
    const std::uint32_t tag = tagOf(hash);
    const std::size_t lane = hash & (kLane - 1);
    const std::size_t lineMask = lineCount - 1;
    for (std::size_t n = (hash / kLane) & lineMask;; n = (n + 1) & lineMask) {
        const Line& line = lines[n];
        // The key's own lane free: it was never stored.
        if (line.values[lane] == 0) {
            if (freeSlot != nullptr) *freeSlot = Slot{n, static_cast<std::uint32_t>(lane)};
            return 0;
        }
        // The next lane mostly holds the next row's value, read next in a
        // walk over the rows: its record is fetched while this one is
        // compared.
        if (const std::uint32_t next = line.values[(lane + 1) & (kLane - 1)]; next != 0) {
            __builtin_prefetch(&valueAt(next - 1));
        }
        if (line.tags[lane] == tag && matches(line.values[lane])) return line.values[lane];
        // The other slots whose tag is the key's, found in one pass over
        // the line; only those are compared.
        const SlotMasks masks = slotMasksOf(line.tags, line.values, tag);
        for (unsigned same = masks.sameTag & ~(1u << lane); same != 0; same &= same - 1) {
            const std::uint32_t value = line.values[__builtin_ctz(same)];
            if (value != 0 && matches(value)) return value;
        }
        if (masks.free != 0) {
            // Where place() would put the key: the line's first free slot.
            if (freeSlot != nullptr) *freeSlot = Slot{n, static_cast<std::uint32_t>(__builtin_ctz(masks.free))};
            return 0;
        }
    }
}

void ValueStore::place(std::vector<Line>& lines, std::size_t hash, std::uint32_t value) {
    const std::size_t lane = hash & (kLane - 1);
    const std::size_t lineMask = lines.size() - 1;
    for (std::size_t n = (hash & (lines.size() * kLane - 1)) / kLane;; n = (n + 1) & lineMask) {
        Line& line = lines[n];
        std::size_t k = lane;
        if (line.values[k] != 0) {
            k = 0;
            while (k < kLane && line.values[k] != 0) ++k;
            if (k == kLane) continue;
        }
        line.tags[k] = tagOf(hash);
        line.values[k] = value;
        return;
    }
}

namespace {

// Moves row inwards to the innermost position at which a key differs from
// the first one; kNoRow stands for none yet.
void widenRow(std::uint32_t& row, const int* first, std::uint32_t firstCount, const int* indexes,
              std::uint32_t count, std::uint32_t noRow) {
    const std::uint32_t n = std::min(firstCount, count);
    for (std::uint32_t p = n; p-- > 0 && (row == noRow || p > row);) {
        if (indexes[p] != first[p]) {
            row = p;
            return;
        }
    }
}

}  // namespace

// The row index of a path's keys: the innermost position at which the
// stored keys differ (the layers inside the rows, such as a field's own
// repetition, mostly stay at 1), the last one while they do not differ.
std::uint32_t ValueStore::rowPositionOf(const std::vector<Line>& lines) const {
    const int* first = nullptr;
    int firstBuffer[StoredValue::kInline];
    int buffer[StoredValue::kInline];
    std::uint32_t firstCount = 0;
    std::uint32_t row = kNoRow;
    for (const Line& line : lines) {
        for (const std::uint32_t value : line.values) {
            if (value == 0) continue;
            const StoredValue& v = valueAt(value - 1);
            if (first == nullptr) {
                first = indexesOf(v, firstBuffer);
                firstCount = v.count();
                continue;
            }
            widenRow(row, first, firstCount, indexesOf(v, buffer), v.count(), kNoRow);
        }
    }
    return row;
}

std::size_t ValueStore::slotsFor(std::size_t count) {
    std::size_t length = kLane;
    while (length < 2 * count) length *= 2;
    return length;
}

// At most half full: grown to twice its length (a quarter full), each
// value placed again by the hash of its Usb number and indexes.
void ValueStore::grow(PathTable& table) {
    std::vector<Line> old(slotsFor(table.used + 1) / kLane);
    old.swap(table.lines);
    table.rowPosition = rowPositionOf(old);
    for (const Line& line : old) {
        for (const std::uint32_t value : line.values) {
            if (value == 0) continue;
            const StoredValue& v = valueAt(value - 1);
            // The row position may have changed, and with it hash and tag.
            int buffer[StoredValue::kInline];
            place(table.lines, keyHash(v.usb, indexesOf(v, buffer), v.count(), table.rowPosition), value);
        }
    }
}

// The internal value, and the given text behind its length when it
// differs.
inline const char* ValueStore::keepText(std::string_view internal, const std::string_view* given) {
    const std::size_t size = internal.size() + (given != nullptr ? sizeof(std::uint32_t) + given->size() : 0);
    if (size == 0) return nullptr;
    char* const place = texts.room(size);
    if (!internal.empty()) std::memcpy(place, internal.data(), internal.size());
    if (given != nullptr) {
        const auto length = static_cast<std::uint32_t>(given->size());
        std::memcpy(place + internal.size(), &length, sizeof length);
        if (!given->empty()) std::memcpy(place + internal.size() + sizeof length, given->data(), given->size());
    }
    return place;
}

inline StoredValue ValueStore::makeValue(std::string_view given, std::string_view internal) {
    if (internal.size() >= StoredValue::kGivenDiffers || given.size() > 0xffffffffu) {
        throw std::length_error("ValueStore: Wert zu lang");
    }
    StoredValue v;
    // The value list hands out one view for both texts where they agree.
    const bool same = (given.data() == internal.data() && given.size() == internal.size()) || given == internal;
    v.text = keepText(internal, same ? nullptr : &given);
    v.lengths = static_cast<std::uint32_t>(internal.size()) | (same ? 0 : StoredValue::kGivenDiffers);
    return v;
}

bool ValueStore::insert(const RtInternalIdentifier& id, std::string_view given, std::string_view internal) {
    if (!id.getSpec().isNone()) {
        if (withSpec.count(id) != 0) return false;
        withSpec.emplace(id, makeValue(given, internal));
        return true;
    }
    std::uint32_t path = pathNumberOf(id);
    if (path == kNoPath) path = addPath(id.getPath(), id.getPathHash());
    PathTable& table = tables[path];
    const std::vector<int>& indexes = id.getIndexes();
    std::size_t hash = keyHash(id.getUsb(), indexes.data(), indexes.size(), table.rowPosition);
    Slot at;
    if (findIn(table, hash, id.getUsb(), indexes.data(), indexes.size(), &at) != 0) return false;
    const bool grows = 2 * (table.used + 1) > table.lines.size() * kLane;
    if (grows) {
        grow(table);  // the row position may have changed
        hash = keyHash(id.getUsb(), indexes.data(), indexes.size(), table.rowPosition);
    }

    const StoredValue kept = makeValue(given, internal);
    if (indexes.size() > StoredValue::kMaxCount) throw std::length_error("ValueStore: zu viele Indizes");
    if (chunks.empty() || chunks.back().size() == kChunkSize) {
        chunks.emplace_back();
        chunks.back().reserve(kChunkSize);
    }
    // Filled where it stays, field by field: a value put together beside
    // and copied in whole would be read back wide from its narrow stores.
    StoredValue& v = chunks.back().emplace_back();
    v.text = kept.text;
    v.lengths = kept.lengths;
    v.usb = id.getUsb();
    v.shape = static_cast<std::uint16_t>(indexes.size());
    // Held inline while every index fits 16 bits, else pooled.
    bool narrow = indexes.size() <= StoredValue::kInline;
    for (std::size_t k = 0; narrow && k < indexes.size(); ++k) {
        const int i = indexes[k];
        narrow = i >= std::numeric_limits<std::int16_t>::min() && i <= std::numeric_limits<std::int16_t>::max();
        v.indexes[k] = static_cast<std::int16_t>(i);
    }
    if (!narrow) {
        std::fill(std::begin(v.indexes), std::end(v.indexes), std::int16_t{0});
        v.shape |= StoredValue::kPooled;
        const auto start = static_cast<std::uint32_t>(indexPool.size());
        std::memcpy(v.indexes, &start, sizeof start);
        try {
            indexPool.insert(indexPool.end(), indexes.begin(), indexes.end());
        } catch (...) {
            chunks.back().pop_back();  // the value's number stays free
            throw;
        }
    }
    const auto number = static_cast<std::uint32_t>(++valueCount);
    if (grows) {
        place(table.lines, hash, number);
    } else {
        // The slot the look-up ended at is the one place() would find.
        Line& line = table.lines[at.line];
        line.tags[at.slot] = tagOf(hash);
        line.values[at.slot] = number;
    }
    ++table.used;
    return true;
}

void ValueStore::reserve(const RtInternalIdentifier& id, std::size_t count,
                         const std::function<const int*(std::size_t k, std::size_t& n)>& keyAt) {
    if (count == 0 || !id.getSpec().isNone()) return;
    std::uint32_t path = pathNumberOf(id);
    if (path == kNoPath) path = addPath(id.getPath(), id.getPathHash());
    PathTable& table = tables[path];
    if (!table.lines.empty()) return;
    const std::size_t length = slotsFor(count);
    // The table's last growth, from half this length, placed the values
    // stored by then, a quarter of this length, by the row they fixed;
    // the first growth found none.
    const std::size_t sample = length > kLane ? length / 4 : 0;
    std::uint32_t row = kNoRow;
    std::size_t firstCount = 0;
    const int* first = nullptr;
    std::vector<int> firstKey;
    for (std::size_t k = 0; k < sample && k < count; ++k) {
        std::size_t n = 0;
        const int* indexes = keyAt(k, n);
        if (k == 0) {
            firstKey.assign(indexes, indexes + n);
            first = firstKey.data();
            firstCount = n;
            continue;
        }
        widenRow(row, first, static_cast<std::uint32_t>(firstCount), indexes, static_cast<std::uint32_t>(n), kNoRow);
    }
    table.lines.assign(length / kLane, Line());
    table.rowPosition = row;
}

const StoredValue* ValueStore::find(const RtInternalIdentifier& id) const {
    if (!id.getSpec().isNone()) {
        const auto e = withSpec.find(id);
        return e == withSpec.end() ? nullptr : &e->second;
    }
    const std::uint32_t path = pathNumberOf(id);
    if (path == kNoPath) return nullptr;
    const PathTable& table = tables[path];
    if (table.used == 0) return nullptr;
    const std::vector<int>& indexes = id.getIndexes();
    const std::uint32_t v = findIn(table, keyHash(id.getUsb(), indexes.data(), indexes.size(), table.rowPosition),
                                   id.getUsb(), indexes.data(), indexes.size(), nullptr);
    return v == 0 ? nullptr : &valueAt(v - 1);
}

bool ValueStore::holdsPath(const std::string& path) const {
    const std::uint32_t number = lookUpPath(path, std::hash<std::string>()(path));
    if (number != kNoPath && tables[number].used != 0) return true;
    for (const auto& e : withSpec) {
        if (e.first.getPath() == path) return true;
    }
    return false;
}

}  // namespace morvelrules_48_0
