#include "ruleruntime/meta/CheckedValueList.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <numeric>

namespace morvelrules_48_0 {

namespace {

void fold(std::uint64_t& seed, std::uint64_t v) {
    seed = (seed ^ v) * 0x9e3779b97f4a7c15ULL;
    seed ^= seed >> 32;
}

std::uint64_t finish(std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    x ^= x >> 31;
    return x;
}

}  // namespace

CheckedValueList::PathId CheckedValueList::intern(const std::string& path) {
    const auto known = pathIds.find(path);
    if (known != pathIds.end()) return known->second;
    const PathId id = static_cast<PathId>(paths.size());
    paths.push_back(Path{path, std::hash<std::string>()(path)});
    pathIds.emplace(path, id);
    return id;
}

std::size_t CheckedValueList::hashOf(PathId path, int usb, const int* indexes, std::size_t count) {
    std::uint64_t seed = path;
    fold(seed, static_cast<std::uint32_t>(usb));
    for (std::size_t i = 0; i < count; ++i) fold(seed, static_cast<std::uint32_t>(indexes[i]));
    return static_cast<std::size_t>(finish(seed));
}

bool CheckedValueList::sameKey(const Entry& e, PathId path, int usb, const std::vector<int>& indexes) const {
    return e.path == path && e.usb == usb && e.indexCount == indexes.size() &&
           std::equal(indexes.begin(), indexes.end(), indexesOf(e));
}

// The slot holding the key's entry, or the empty slot where it would go.
std::size_t CheckedValueList::findSlot(PathId path, int usb, const std::vector<int>& indexes) const {
    const std::size_t mask = table.size() - 1;
    std::size_t slot = hashOf(path, usb, indexes.data(), indexes.size()) & mask;
    while (table[slot] != 0 && !sameKey(entries[table[slot] - 1], path, usb, indexes)) slot = (slot + 1) & mask;
    return slot;
}

bool CheckedValueList::contains(PathId path, int usb, const std::vector<int>& indexes) const {
    return !table.empty() && table[findSlot(path, usb, indexes)] != 0;
}

bool CheckedValueList::add(PathId path, int usb, const std::vector<int>& indexes, std::string_view given,
                           std::string_view internal) {
    if ((entries.size() + 1) * 2 > table.size()) growTable();
    const std::size_t slot = findSlot(path, usb, indexes);
    if (table[slot] != 0) return false;
    Entry e{};
    e.pathSize = static_cast<std::uint32_t>(paths[path].text.size());
    e.path = path;
    e.usb = usb;
    e.indexCount = static_cast<std::uint32_t>(indexes.size());
    if (indexes.size() <= kInlineIndexes) {
        std::copy(indexes.begin(), indexes.end(), e.inlineIndexes);
    } else {
        e.indexOffset = moreIndexes.size();
        moreIndexes.insert(moreIndexes.end(), indexes.begin(), indexes.end());
    }
    e.textOffset = texts.size();
    e.givenLength = given.size();
    texts.append(given);
    if (internal == given) {
        e.internalLength = kSameAsGiven;
    } else {
        e.internalLength = internal.size();
        texts.append(internal);
    }
    entries.push_back(e);
    table[slot] = static_cast<std::uint32_t>(entries.size());
    return true;
}

void CheckedValueList::growTable() {
    table.assign(std::max<std::size_t>(64, table.size() * 2), 0);
    rebuildTable();
}

void CheckedValueList::rebuildTable() {
    std::fill(table.begin(), table.end(), 0);
    const std::size_t mask = table.size() - 1;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        std::size_t slot = hashOf(e.path, e.usb, indexesOf(e), e.indexCount) & mask;
        while (table[slot] != 0) slot = (slot + 1) & mask;
        table[slot] = static_cast<std::uint32_t>(i + 1);
    }
}

bool CheckedValueList::less(const Entry& a, const Entry& b, const std::vector<std::uint32_t>& rank) const {
    if (a.pathSize != b.pathSize) return a.pathSize < b.pathSize;
    if (a.indexCount != b.indexCount) return a.indexCount < b.indexCount;
    if (a.usb != b.usb) return a.usb < b.usb;
    const int* x = indexesOf(a);
    const int* y = indexesOf(b);
    for (std::uint32_t i = 0; i < a.indexCount; ++i) {
        if (x[i] != y[i]) return x[i] < y[i];
    }
    return rank[a.path] < rank[b.path];
}

void CheckedValueList::sortFrom(std::size_t from) {
    if (from >= entries.size()) return;
    // The paths ranked by length, then bytes: equal lengths compare as
    // their bytes do.
    std::vector<PathId> byText(paths.size());
    std::iota(byText.begin(), byText.end(), PathId{0});
    std::sort(byText.begin(), byText.end(), [this](PathId a, PathId b) {
        const std::string& x = paths[a].text;
        const std::string& y = paths[b].text;
        if (x.size() != y.size()) return x.size() < y.size();
        return std::memcmp(x.data(), y.data(), x.size()) < 0;
    });
    std::vector<std::uint32_t> rank(paths.size());
    for (std::size_t i = 0; i < byText.size(); ++i) rank[byText[i]] = static_cast<std::uint32_t>(i);
    const auto order = [this, &rank](const Entry& a, const Entry& b) { return less(a, b, rank); };
    const auto middle = entries.begin() + static_cast<std::ptrdiff_t>(from);
    std::sort(middle, entries.end(), order);
    std::inplace_merge(entries.begin(), middle, entries.end(), order);
    rebuildTable();
}

void CheckedValueList::clearEntries() {
    std::vector<Entry>().swap(entries);
    std::vector<int>().swap(moreIndexes);
    std::string().swap(texts);
    std::vector<std::uint32_t>().swap(table);
}

void CheckedValueList::indexesOf(std::size_t entry, std::vector<int>& out) const {
    const Entry& e = entries[entry];
    const int* first = indexesOf(e);
    out.assign(first, first + e.indexCount);
}

std::string_view CheckedValueList::givenOf(std::size_t entry) const {
    const Entry& e = entries[entry];
    return std::string_view(texts).substr(e.textOffset, e.givenLength);
}

std::string_view CheckedValueList::internalOf(std::size_t entry) const {
    const Entry& e = entries[entry];
    if (e.internalLength == kSameAsGiven) return givenOf(entry);
    return std::string_view(texts).substr(e.textOffset + e.givenLength, e.internalLength);
}

}  // namespace morvelrules_48_0
