#include "ruleruntime/core/ValueStore.h"

#include <algorithm>
#include <tuple>

namespace morvelrules_48_0 {

namespace {

std::uint32_t tagOf(std::size_t hash) {
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(hash) >> 32);
}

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

bool ValueStore::sameKey(const Entry& e, const RtInternalIdentifier& id) const {
    const std::vector<int>& indexes = id.getIndexes();
    if (e.usb != id.getUsb() || e.count != indexes.size()) return false;
    const int* stored = e.indexes(indexPool);
    for (std::uint32_t i = 0; i < e.count; ++i) {
        if (stored[i] != indexes[i]) return false;
    }
    return paths[e.path] == id.getPath();
}

std::uint32_t ValueStore::findEntry(std::size_t hash, const RtInternalIdentifier& id) const {
    if (slots.empty()) return 0;
    const std::uint32_t tag = tagOf(hash);
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = hash & mask; slots[i].entry != 0; i = (i + 1) & mask) {
        if (slots[i].tag == tag && sameKey(entries[slots[i].entry - 1], id)) return slots[i].entry;
    }
    return 0;
}

void ValueStore::addSlot(std::size_t hash, std::uint32_t entry) {
    const std::size_t mask = slots.size() - 1;
    std::size_t i = hash & mask;
    while (slots[i].entry != 0) i = (i + 1) & mask;
    slots[i] = Slot{tagOf(hash), entry};
}

std::uint32_t ValueStore::pathNumber(const std::string& path) {
    const auto known = pathNumbers.find(path);
    if (known != pathNumbers.end()) return known->second;
    const auto n = static_cast<std::uint32_t>(paths.size());
    paths.push_back(path);
    pathNumbers.emplace(path, n);
    return n;
}

bool ValueStore::insert(const RtInternalIdentifier& id, std::string given, std::string internal) {
    if (!id.getSpec().isNone()) {
        return withSpec
            .emplace(std::piecewise_construct, std::forward_as_tuple(id),
                     std::forward_as_tuple(std::move(given), std::move(internal)))
            .second;
    }
    const std::size_t hash = id.hash();
    if (findEntry(hash, id) != 0) return false;
    // At most half full: grown to four times the entries, every entry
    // placed again by its identifier's hash.
    if (2 * (entries.size() + 1) > slots.size()) {
        std::size_t length = 64;
        while (length < 4 * (entries.size() + 1)) length *= 2;
        std::vector<Slot> old(length);
        old.swap(slots);
        for (std::uint32_t e = 0; e < entries.size(); ++e) {
            const Entry& entry = entries[e];
            const int* indexes = entry.indexes(indexPool);
            const RtInternalIdentifier key(paths[entry.path], std::vector<int>(indexes, indexes + entry.count),
                                           entry.usb);
            addSlot(key.hash(), e + 1);
        }
    }
    const std::vector<int>& indexes = id.getIndexes();
    Entry entry{pathNumber(id.getPath()), id.getUsb(), static_cast<std::uint32_t>(indexes.size()), {0, 0, 0}, 0};
    if (entry.count <= kInline) {
        std::copy(indexes.begin(), indexes.end(), entry.inlineIndexes);
    } else {
        entry.first = static_cast<std::uint32_t>(indexPool.size());
        indexPool.insert(indexPool.end(), indexes.begin(), indexes.end());
    }
    entries.push_back(entry);
    stored.emplace_back(std::move(given), std::move(internal));
    addSlot(hash, static_cast<std::uint32_t>(entries.size()));
    return true;
}

const StoredValue* ValueStore::find(const RtInternalIdentifier& id) const {
    if (!id.getSpec().isNone()) {
        const auto e = withSpec.find(id);
        return e == withSpec.end() ? nullptr : &e->second;
    }
    const std::uint32_t e = findEntry(id.hash(), id);
    return e == 0 ? nullptr : &stored[e - 1];
}

}  // namespace morvelrules_48_0
