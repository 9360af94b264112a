#include "ruleruntime/meta/CheckedValueList.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <numeric>

#include "ruleruntime/formats/HashMix.h"

namespace morvelrules_48_0 {

CheckedValueList::PathId CheckedValueList::intern(const std::string& path) {
    const auto known = pathIds.find(path);
    if (known != pathIds.end()) return known->second;
    const PathId id = static_cast<PathId>(paths.size());
    paths.push_back(Path{path, std::hash<std::string>()(path)});
    pathIds.emplace(path, id);
    return id;
}

const int* CheckedValueList::indexesOf(const Entry& e) const {
    if (e.indexCount <= kInlineIndexes) return e.inlineIndexes;
    std::uint64_t offset = 0;
    std::memcpy(&offset, e.inlineIndexes, sizeof offset);
    return moreIndexes.data() + offset;
}

std::uint64_t CheckedValueList::hashOf(PathId path, int usb, const std::vector<int>& indexes) {
    std::uint64_t seed = path;
    foldHash(seed, static_cast<std::uint32_t>(usb));
    for (const int i : indexes) foldHash(seed, static_cast<std::uint32_t>(i));
    return mixBits(seed);
}

bool CheckedValueList::sameKey(const Entry& e, PathId path, int usb, const std::vector<int>& indexes) const {
    return e.path == path && e.usb == usb && e.indexCount == indexes.size() &&
           std::equal(indexes.begin(), indexes.end(), indexesOf(e));
}

namespace {

constexpr std::uint64_t kLowHalf = 0xffffffffULL;

}  // namespace

// The slot holding the key's entry, or the empty slot where it would go.
std::size_t CheckedValueList::findSlot(std::uint64_t hash, PathId path, int usb,
                                       const std::vector<int>& indexes) const {
    const std::size_t mask = table.size() - 1;
    const std::uint64_t tag = hash & ~kLowHalf;
    std::size_t slot = static_cast<std::size_t>(hash) & mask;
    for (;; slot = (slot + 1) & mask) {
        const std::uint64_t s = table[slot];
        if (s == 0) return slot;
        if ((s & ~kLowHalf) == tag && sameKey(entries[(s & kLowHalf) - 1], path, usb, indexes)) return slot;
    }
}

bool CheckedValueList::contains(PathId path, int usb, const std::vector<int>& indexes) const {
    return !table.empty() && table[findSlot(hashOf(path, usb, indexes), path, usb, indexes)] != 0;
}

bool CheckedValueList::add(PathId path, int usb, const std::vector<int>& indexes, std::string_view given,
                           std::string_view internal) {
    if ((entries.size() + 1) * 2 > table.size()) growTable();
    const std::uint64_t hash = hashOf(path, usb, indexes);
    const std::size_t slot = findSlot(hash, path, usb, indexes);
    if (table[slot] != 0) return false;
    Entry e{};
    e.pathSize = static_cast<std::uint32_t>(paths[path].text.size());
    e.path = path;
    e.usb = usb;
    e.indexCount = static_cast<std::uint32_t>(indexes.size());
    if (indexes.size() <= kInlineIndexes) {
        std::copy(indexes.begin(), indexes.end(), e.inlineIndexes);
    } else {
        const std::uint64_t offset = moreIndexes.size();
        std::memcpy(e.inlineIndexes, &offset, sizeof offset);
        moreIndexes.insert(moreIndexes.end(), indexes.begin(), indexes.end());
    }
    e.hash = hash;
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
    table[slot] = (hash & ~kLowHalf) | entries.size();
    return true;
}

void CheckedValueList::growTable() {
    table.assign(std::max<std::size_t>(64, table.size() * 2), 0);
    const std::size_t mask = table.size() - 1;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::uint64_t hash = entries[i].hash;
        std::size_t slot = static_cast<std::size_t>(hash) & mask;
        while (table[slot] != 0) slot = (slot + 1) & mask;
        table[slot] = (hash & ~kLowHalf) | (i + 1);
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

std::vector<std::uint32_t> CheckedValueList::mergeRuns(std::size_t from, std::size_t to,
                                                       const std::vector<std::uint32_t>& rank) const {
    // A run: [next, end) of entry positions, each before the following, all
    // of one path length and index count. Those two come first in the
    // order, so runs merge only with the runs that share them.
    struct Run {
        std::uint32_t next;
        std::uint32_t end;
    };
    const auto sameGroup = [this](std::size_t a, std::size_t b) {
        return entries[a].pathSize == entries[b].pathSize && entries[a].indexCount == entries[b].indexCount;
    };
    std::vector<Run> runs;
    for (std::size_t i = from; i < to;) {
        std::size_t j = i + 1;
        while (j < to && sameGroup(j - 1, j) && less(entries[j - 1], entries[j], rank)) ++j;
        runs.push_back(Run{static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(j)});
        i = j;
    }
    std::sort(runs.begin(), runs.end(), [this](const Run& a, const Run& b) {
        const Entry& x = entries[a.next];
        const Entry& y = entries[b.next];
        return x.pathSize != y.pathSize ? x.pathSize < y.pathSize : x.indexCount < y.indexCount;
    });
    // Per group a heap of its runs by their next entry, the least on top.
    const auto later = [this, &rank](const Run& a, const Run& b) {
        return less(entries[b.next], entries[a.next], rank);
    };
    std::vector<std::uint32_t> merged;
    merged.reserve(to - from);
    for (auto first = runs.begin(); first != runs.end();) {
        auto groupEnd = first + 1;
        while (groupEnd != runs.end() && sameGroup(first->next, groupEnd->next)) ++groupEnd;
        auto last = groupEnd;
        std::make_heap(first, last, later);
        while (first != last) {
            std::pop_heap(first, last, later);
            Run& least = *(last - 1);
            merged.push_back(least.next++);
            if (least.next == least.end) {
                --last;
            } else {
                std::push_heap(first, last, later);
            }
        }
        first = groupEnd;
    }
    return merged;
}

void CheckedValueList::sortFrom(std::size_t from) {
    order.resize(std::min(from, order.size()));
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
    const std::vector<std::uint32_t> added = mergeRuns(from, entries.size(), rank);
    std::vector<std::uint32_t> all;
    all.reserve(order.size() + added.size());
    std::merge(order.begin(), order.end(), added.begin(), added.end(), std::back_inserter(all),
               [this, &rank](std::uint32_t a, std::uint32_t b) { return less(entries[a], entries[b], rank); });
    order = std::move(all);
}

void CheckedValueList::clearEntries() {
    std::vector<Entry>().swap(entries);
    std::vector<int>().swap(moreIndexes);
    std::string().swap(texts);
    std::vector<std::uint64_t>().swap(table);
    std::vector<std::uint32_t>().swap(order);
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
