/*
 * Keeps keys and texts in arrays per path and gives them back in one order across the paths.
 * addEntry() appends while a path's keys ascend; the first new key that falls before the last
 * entry switches the path to a hash table, which it keeps until release() resets it. The binary
 * search, the table and the final sort share keyOrder(), so they agree on which keys are equal and
 * which come first. For a drain, runsToDrain() cuts the paths into runs and counts them in
 * runsLeft, and finishRun() frees a path when its count reaches zero.
 */
#include "ruleruntime/meta/CheckedValueList.h"

#include <algorithm>
#include <functional>
#include <cstring>
#include <numeric>
#include <stdexcept>
#include <tuple>

#include "ruleruntime/formats/HashMix.h"

namespace morvelrules_48_0 {

namespace {

constexpr std::uint64_t kLowHalf = 0xffffffffULL;

}  // namespace

// An id is the path's index in paths. That vector only grows, also across clearEntries() and a
// drain, so an id once handed out keeps its meaning.
CheckedValueList::PathId CheckedValueList::intern(const std::string& path) {
    const auto known = pathIds.find(path);
    if (known != pathIds.end()) return known->second;
    const PathId id = static_cast<PathId>(paths.size());
    paths.push_back(std::make_unique<Path>());
    paths.back()->text = path;
    paths.back()->hash = std::hash<std::string>()(path);
    pathIds.emplace(path, id);
    return id;
}

// The index count decides before the Usb number: an entry with Usb 5 and indexes {1} stands before
// one with Usb 1 and {1, 1}. runsToDrain() relies on this, as it puts a path's entries of one
// index count side by side.
inline int CheckedValueList::keyOrder(const Path& p, const Entry& e, int usb, const int* indexes, std::size_t count) {
    if (e.indexCount != count) return e.indexCount < count ? -1 : 1;
    if (e.usb != usb) return e.usb < usb ? -1 : 1;
    const int* own = p.ints.data() + e.indexAt;
    for (std::size_t i = 0; i < count; ++i) {
        if (own[i] != indexes[i]) return own[i] < indexes[i] ? -1 : 1;
    }
    return 0;
}

// Takes in the same three parts that keyOrder() compares, so equal keys get equal hashes and
// findSlot() starts at the same slot for them.
std::uint64_t CheckedValueList::hashOf(int usb, const int* indexes, std::size_t count) {
    std::uint64_t seed = count;
    foldHash(seed, static_cast<std::uint32_t>(usb));
    for (std::size_t i = 0; i < count; ++i) foldHash(seed, static_cast<std::uint32_t>(indexes[i]));
    return mixBits(seed);
}

// Needs a path sorted by keyOrder(). Entries before first are less than the key, those from first
// + left on are not; if all are less, the result is the size. With four entries and a key equal to
// the third, left goes from 4 to 2 to 0 and first from 0 to 2.
std::size_t CheckedValueList::lowerBound(const Path& p, int usb, const int* indexes, std::size_t count) {
    std::size_t first = 0;
    std::size_t left = p.entries.size();
    while (left > 0) {
        const std::size_t half = left / 2;
        if (keyOrder(p, p.entries[first + half], usb, indexes, count) < 0) {
            first += half + 1;
            left -= half + 1;
        } else {
            left = half;
        }
    }
    return first;
}

// Probes slot by slot from the hash's low bits. The mask works only for a power of two, and a miss
// ends only at an empty slot; addEntry() sees to both by starting at 64 slots, doubling, and
// keeping the table at most half full.
std::size_t CheckedValueList::findSlot(const Path& p, std::uint64_t hash, int usb, const int* indexes,
                                       std::size_t count) {
    const std::size_t mask = p.table.size() - 1;
    const std::uint64_t tag = hash & ~kLowHalf;
    std::size_t slot = static_cast<std::size_t>(hash) & mask;
    for (;; slot = (slot + 1) & mask) {
        const std::uint64_t s = p.table[slot];
        if (s == 0) return slot;
        // Comparing the high halves first spares a look at the entry when they differ; equal
        // halves prove nothing, so keyOrder() decides. The - 1 undoes the + 1 that keeps position
        // 0 from reading as an empty slot.
        if ((s & ~kLowHalf) == tag && keyOrder(p, p.entries[(s & kLowHalf) - 1], usb, indexes, count) == 0) {
            return slot;
        }
    }
}

// Does not look for the key: the caller must know that it is not in the table yet and that an
// empty slot is left.
void CheckedValueList::placeInTable(Path& p, std::uint32_t position, std::uint64_t hash) {
    const std::size_t mask = p.table.size() - 1;
    std::size_t slot = static_cast<std::size_t>(hash) & mask;
    while (p.table[slot] != 0) slot = (slot + 1) & mask;
    p.table[slot] = (hash & ~kLowHalf) | (std::uint64_t{position} + 1);
}

// A slot keeps only the high half of the hash, not the low bits that pick the starting slot, so
// each hash is worked out again from the entry's key.
void CheckedValueList::rebuildTable(Path& p, std::size_t slots) {
    p.table.assign(slots, 0);
    for (std::size_t i = 0; i < p.entries.size(); ++i) {
        const Entry& e = p.entries[i];
        placeInTable(p, static_cast<std::uint32_t>(i), hashOf(e.usb, p.ints.data() + e.indexAt, e.indexCount));
    }
}

bool CheckedValueList::contains(PathId path, int usb, const int* indexes, std::size_t count) const {
    const Path& p = *paths[path];
    if (p.entries.empty()) return false;
    if (p.ascending) {
        // Lookups tend to go through a path in its order: try where the
        // last one ended (or the last entry added) and the entry after it
        // first.
        const std::size_t near = std::min(p.entries.size(), p.hint + 2);
        std::size_t at = p.hint;
        for (; at < near; ++at) {
            const int order = keyOrder(p, p.entries[at], usb, indexes, count);
            if (order == 0) {
                p.hint = at;
                return true;
            }
            // With the hint at 4, a key at position 5 is found on the second try, while a key at 2
            // stops here at once and is left to the binary search.
            if (order > 0) break;
        }
        // A key behind the last one, such as a group about to be added
        // after the ones before it, is not there.
        if (at == p.entries.size() || keyOrder(p, p.entries.back(), usb, indexes, count) < 0) return false;
        const std::size_t found = lowerBound(p, usb, indexes, count);
        if (found < p.entries.size() && keyOrder(p, p.entries[found], usb, indexes, count) == 0) {
            p.hint = found;
            return true;
        }
        return false;
    }
    // A path that is not ascending has a table, because addEntry() builds it right after clearing
    // the flag.
    return p.table[findSlot(p, hashOf(usb, indexes, count), usb, indexes, count)] != 0;
}

bool CheckedValueList::addEntry(PathId path, int usb, const int* indexes, std::size_t count, std::string_view given,
                                std::string_view internal, bool enclosing) {
    Path& p = *paths[path];
    bool intoTable = !p.ascending;
    if (p.ascending && !p.entries.empty()) {
        // While keys ascend, only the last entry needs a look: a key behind it is behind all the
        // others too and cannot be a duplicate.
        const int last = keyOrder(p, p.entries.back(), usb, indexes, count);
        if (last == 0) return false;
        if (last > 0) {
            // Out of order: known already, or the path needs its table now.
            if (contains(path, usb, indexes, count)) return false;
            p.ascending = false;
            // Sized so that the new entry still fits at half load: with 40 entries stored, 41 * 2
            // = 82 takes it from 64 to 128 slots.
            std::size_t slots = 64;
            while (slots < (p.entries.size() + 1) * 2) slots *= 2;
            rebuildTable(p, slots);
            intoTable = true;
        }
    }
    std::uint64_t hash = 0;
    if (intoTable) {
        hash = hashOf(usb, indexes, count);
        if (p.table[findSlot(p, hash, usb, indexes, count)] != 0) return false;
        // Grows before the entry is appended, so the rebuild places only the old entries; the new
        // one gets its slot below, searched afresh in the table as it then is. At 64 slots the
        // 33rd entry sets this off, as 33 * 2 = 66.
        if ((p.entries.size() + 1) * 2 > p.table.size()) rebuildTable(p, p.table.size() * 2);
    }
    const bool same = enclosing || internal == given;
    const std::size_t textSize = given.size() + (same ? 0 : internal.size());
    // Offsets and lengths are kept in 32 bits, and the two highest values serve as markers in
    // internalLength; this bound keeps real lengths below both. It is tested before anything is
    // appended, so a throw leaves entries, indexes and texts as they were.
    if (p.ints.size() + count >= kEnclosing || p.texts.size() + textSize >= kEnclosing) {
        throw std::length_error("CheckedValueList: zu viele Werte eines Pfades");
    }
    Entry e{};
    e.usb = usb;
    e.indexCount = static_cast<std::uint32_t>(count);
    e.indexAt = static_cast<std::uint32_t>(p.ints.size());
    // indexes must not point into this path's own ints, since the insert may move them; the
    // indexes of another path are fine.
    p.ints.insert(p.ints.end(), indexes, indexes + count);
    e.textAt = static_cast<std::uint32_t>(p.texts.size());
    e.givenLength = static_cast<std::uint32_t>(given.size());
    // enclosing is tested first, as its texts are equal too and the mark would be lost otherwise.
    // Given "1,5" and internal "1.5" take six characters in texts; two equal texts of three
    // characters take three.
    e.internalLength = enclosing ? kEnclosing : same ? kSameAsGiven : static_cast<std::uint32_t>(internal.size());
    p.texts.append(given);
    if (!same) p.texts.append(internal);
    p.entries.push_back(e);
    if (intoTable) {
        placeInTable(p, static_cast<std::uint32_t>(p.entries.size() - 1), hash);
    } else {
        // The next contains() starts at this entry; a path with a table does not use the hint.
        p.hint = p.entries.size() - 1;
    }
    ++total;
    return true;
}

bool CheckedValueList::sameKeys(PathId a, PathId b) const {
    const Path& x = *paths[a];
    const Path& y = *paths[b];
    // The entries' indexes stand in a row in the order of the entries.
    if (x.entries.size() != y.entries.size() || x.ints != y.ints) return false;
    // Equal rows of indexes can still be cut differently: 1, 2, 3 may be {1, 2} and {3} or {1} and
    // {2, 3}. So the counts are compared entry by entry, along with the Usb numbers.
    for (std::size_t k = 0; k < x.entries.size(); ++k) {
        if (x.entries[k].usb != y.entries[k].usb || x.entries[k].indexCount != y.entries[k].indexCount) return false;
    }
    return true;
}

// Swapping with empty temporaries gives the memory back, which clear() does not promise. text and
// hash stay, so the id can be filled again; ascending must return to true because the table is
// gone.
void CheckedValueList::release(Path& p) {
    std::vector<Entry>().swap(p.entries);
    std::vector<int>().swap(p.ints);
    std::string().swap(p.texts);
    std::vector<std::uint64_t>().swap(p.table);
    std::vector<std::uint32_t>().swap(p.order);
    p.ascending = true;
    p.hint = 0;
}

void CheckedValueList::clearEntries() {
    for (const std::unique_ptr<Path>& p : paths) release(*p);
    total = 0;
}

void CheckedValueList::sortByKey(Path& p) {
    std::vector<std::uint32_t>& order = p.order;
    const auto before = [&p](std::uint32_t a, std::uint32_t b) {
        const Entry& y = p.entries[b];
        return keyOrder(p, p.entries[a], y.usb, p.ints.data() + y.indexAt, y.indexCount) < 0;
    };
    const auto n = static_cast<std::uint32_t>(p.entries.size());
    order.resize(n);
    std::iota(order.begin(), order.end(), 0u);
    // The entries of a path out of order mostly came as a few ascending
    // runs (a group's rows added by each field in it in turn): the runs
    // are found and merged pairwise until one is left. The keys differ,
    // so the order is the one any sort gives.
    std::vector<std::uint32_t> starts{0};
    for (std::uint32_t i = 1; i < n; ++i) {
        if (!before(i - 1, i)) starts.push_back(i);
    }
    std::vector<std::uint32_t> merged(n);
    std::vector<std::uint32_t> next;
    // Each pass merges neighbouring runs into merged and then swaps the buffers, since std::merge
    // cannot write over its input. With starts 0, 3, 7 and n = 9, the first pass joins [0, 3) with
    // [3, 7) and copies [7, 9), which has no partner; the second joins [0, 7) with [7, 9).
    while (starts.size() > 1) {
        next.clear();
        for (std::size_t r = 0; r < starts.size(); r += 2) {
            const std::uint32_t first = starts[r];
            const std::uint32_t middle = r + 1 < starts.size() ? starts[r + 1] : n;
            const std::uint32_t last = r + 2 < starts.size() ? starts[r + 2] : n;
            std::merge(order.begin() + first, order.begin() + middle, order.begin() + middle, order.begin() + last,
                       merged.begin() + first, before);
            next.push_back(first);
        }
        order.swap(merged);
        starts.swap(next);
    }
}

std::vector<CheckedValueList::Run> CheckedValueList::runsToDrain() {
    // The paths ranked by length, then bytes: equal lengths compare as
    // their bytes do.
    std::vector<PathId> byText(paths.size());
    std::iota(byText.begin(), byText.end(), PathId{0});
    std::sort(byText.begin(), byText.end(), [this](PathId a, PathId b) {
        const std::string& x = paths[a]->text;
        const std::string& y = paths[b]->text;
        if (x.size() != y.size()) return x.size() < y.size();
        return std::memcmp(x.data(), y.data(), x.size()) < 0;
    });
    // Turns the sorted list round: rank[id] is the path's place in it, so runAfter() settles a tie
    // with one integer comparison instead of comparing texts.
    std::vector<std::uint32_t> rank(paths.size());
    for (std::size_t i = 0; i < byText.size(); ++i) rank[byText[i]] = static_cast<std::uint32_t>(i);

    std::vector<Run> runs;
    runsLeft.assign(paths.size(), 0);
    for (PathId id = 0; id < paths.size(); ++id) {
        Path& p = *paths[id];
        if (p.entries.empty()) continue;
        // Has to come before at() is used, because it fills the order that placeInKeyOrder()
        // reads. An ascending path leaves order empty, and its positions count as they are.
        if (!p.ascending) sortByKey(p);
        const auto at = [&p](std::size_t k) -> const Entry& { return p.entries[placeInKeyOrder(p, k)]; };
        for (std::size_t k = 0; k < p.entries.size();) {
            // Entries with index counts 1, 1, 2 give the runs [0, 2) and [2, 3).
            std::size_t j = k + 1;
            while (j < p.entries.size() && at(j).indexCount == at(k).indexCount) ++j;
            Run r;
            r.path = id;
            r.next = static_cast<std::uint32_t>(k);
            r.end = static_cast<std::uint32_t>(j);
            r.indexCount = at(k).indexCount;
            r.rank = rank[id];
            seat(r);
            runs.push_back(r);
            ++runsLeft[id];
            k = j;
        }
    }
    // drain() finds a group by walking on while path length and index count agree, so the runs of
    // a group must be neighbours here. The order of entries within a group comes from drain()'s
    // heap, not from this sort.
    std::sort(runs.begin(), runs.end(), [this](const Run& a, const Run& b) {
        return std::make_tuple(paths[a.path]->text.size(), a.indexCount, a.path) <
               std::make_tuple(paths[b.path]->text.size(), b.indexCount, b.path);
    });
    return runs;
}

// To be called once per run, after its last entry was visited, as items and runs point into the
// path's arrays until then. A path with two runs is freed at the second call, and total drops by
// all its entries at once.
void CheckedValueList::finishRun(PathId path) {
    if (--runsLeft[path] != 0) return;
    total -= paths[path]->entries.size();
    release(*paths[path]);
}

}  // namespace morvelrules_48_0
