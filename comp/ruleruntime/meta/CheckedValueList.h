#ifndef MORVELRULES_META_CHECKEDVALUELIST_H
#define MORVELRULES_META_CHECKEDVALUELIST_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace morvelrules_48_0 {

// The values a formal check found valid, kept until they move into the
// validation context. An entry is a key (a path, the Usb number and the
// indexes) and the given and internal texts. Each path keeps its own
// entries, indexes and texts: the data hands out the values of one path
// in ascending order, so an entry usually just goes behind the last one of
// its path, and a key is found by binary search; a path whose keys came
// out of order gets a hash table of its own. drain() hands the entries out
// in the order of RtInternalIdentifier's operator< (path length, index
// count, Usb, indexes, path bytes) and lets go of each path's storage as
// soon as its last entry is handed out, so that the list shrinks while the
// validation context fills.
class CheckedValueList {
public:
    using PathId = std::uint32_t;

    // The id of a path text, the same for every call with that text.
    PathId intern(const std::string& path);
    const std::string& pathText(PathId path) const { return paths[path]->text; }
    std::size_t pathCount() const { return paths.size(); }

    // Stores the texts under the key unless the key is there already;
    // false when it was (the first texts stay).
    bool add(PathId path, int usb, const int* indexes, std::size_t count, std::string_view given,
             std::string_view internal) {
        return addEntry(path, usb, indexes, count, given, internal, false);
    }
    // The same for a group that encloses an entry of the list, whose key
    // the group's key is the start of; its text stands for both texts.
    bool addEnclosing(PathId path, int usb, const int* indexes, std::size_t count, std::string_view text) {
        return addEntry(path, usb, indexes, count, text, text, true);
    }
    bool add(PathId path, int usb, const std::vector<int>& indexes, std::string_view given, std::string_view internal) {
        return add(path, usb, indexes.data(), indexes.size(), given, internal);
    }
    bool contains(PathId path, int usb, const int* indexes, std::size_t count) const;
    bool contains(PathId path, int usb, const std::vector<int>& indexes) const {
        return contains(path, usb, indexes.data(), indexes.size());
    }

    // Whether the two paths hold entries of the same keys in the same
    // order.
    bool sameKeys(PathId a, PathId b) const;

    std::size_t size() const { return total; }
    bool empty() const { return total == 0; }
    // The entries of one path, by their position in the order they were
    // added; positions stay valid while entries are added.
    std::size_t entryCount(PathId path) const { return paths[path]->entries.size(); }
    int usbOf(PathId path, std::size_t position) const { return paths[path]->entries[position].usb; }
    // The entry's indexes, count of them; valid until the path's entries
    // change.
    const int* indexesAt(PathId path, std::size_t position, std::size_t& count) const {
        const Entry& e = paths[path]->entries[position];
        count = e.indexCount;
        return paths[path]->ints.data() + e.indexAt;
    }
    // The indexes of the entry at position k of the order drain() hands
    // the path's entries out in, count of them; valid during drain().
    const int* indexesInKeyOrder(PathId path, std::size_t k, std::size_t& count) const {
        const Path& p = *paths[path];
        return indexesAt(path, placeInKeyOrder(p, k), count);
    }

    // One entry as drain() hands it out; the views stay valid during the
    // call only.
    struct Item {
        PathId path;
        int usb;
        const int* indexes;
        std::size_t indexCount;
        std::string_view given;
        std::string_view internal;
        // Stored by addEnclosing().
        bool enclosing;
        // The path's text (as pathText()) and its std::hash.
        const std::string* pathText;
        std::size_t pathHash;
    };
    // Hands every entry to visit(const Item&) in order and leaves the list
    // empty; the path ids stay valid.
    template <typename Visit>
    void drain(Visit&& visit);
    // Drops every entry and its texts; the path ids stay valid.
    void clearEntries();

private:
    static constexpr std::uint32_t kSameAsGiven = ~std::uint32_t{0};
    // An entry of addEnclosing(), whose internal text equals the given one.
    static constexpr std::uint32_t kEnclosing = kSameAsGiven - 1;

    bool addEntry(PathId path, int usb, const int* indexes, std::size_t count, std::string_view given,
                  std::string_view internal, bool enclosing);

    // Where the key's indexes and texts stand in the path's arrays:
    // the given text, followed by the internal value where it differs.
    struct Entry {
        std::int32_t usb;
        std::uint32_t indexCount;
        std::uint32_t indexAt;
        std::uint32_t textAt;
        std::uint32_t givenLength;
        // kSameAsGiven, kEnclosing: internal equals given
        std::uint32_t internalLength;
    };
    struct Path {
        std::string text;
        std::size_t hash = 0;
        std::vector<Entry> entries;
        std::vector<int> ints;
        std::string texts;
        // Every entry came after the one before it under keyOrder(): the
        // entries are sorted, and no table is kept.
        bool ascending = true;
        // Where the last lookup of an ascending path found its key, or the
        // entry added last.
        mutable std::size_t hint = 0;
        // Open addressing once the keys came out of order: 0 an empty
        // slot, else the entry's position + 1 in the low half and the high
        // half of the key's hash in the high one.
        std::vector<std::uint64_t> table;
        // During drain(), for a path that is not ascending: the positions
        // of its entries in key order.
        std::vector<std::uint32_t> order;
    };

    // <0, 0, >0 as the entry's key (index count, Usb, indexes) stands
    // before, at or after the given one.
    static int keyOrder(const Path& p, const Entry& e, int usb, const int* indexes, std::size_t count);
    static std::uint64_t hashOf(int usb, const int* indexes, std::size_t count);
    // The position of the key's entry in an ascending path, or the
    // position where it would go.
    static std::size_t lowerBound(const Path& p, int usb, const int* indexes, std::size_t count);
    // The slot holding the key's entry, or the empty slot where it would go.
    static std::size_t findSlot(const Path& p, std::uint64_t hash, int usb, const int* indexes, std::size_t count);
    static void placeInTable(Path& p, std::uint32_t position, std::uint64_t hash);
    static void rebuildTable(Path& p, std::size_t slots);
    static void release(Path& p);
    // Fills the path's order.
    static void sortByKey(Path& p);

    // A run: the entries [next, end) of one path's key order that share an
    // index count; the order's first two keys are the path length and the
    // index count, so runs merge only with the runs that share them. A run
    // holds the Usb number and indexes of its next entry and its path's
    // rank, so that two runs compare without a look-up.
    struct Run {
        PathId path = 0;
        std::uint32_t next = 0;
        std::uint32_t end = 0;
        std::uint32_t indexCount = 0;
        int usb = 0;
        const int* indexes = nullptr;
        std::uint32_t rank = 0;
    };
    // Every path's runs by path length, index count and path, each at its
    // first entry; notes in runsLeft how many each path has.
    std::vector<Run> runsToDrain();
    // The place among the path's entries of the one at position k of its
    // key order.
    static std::size_t placeInKeyOrder(const Path& p, std::size_t k) { return p.order.empty() ? k : p.order[k]; }
    const Entry& nextEntry(const Run& r) const {
        const Path& p = *paths[r.path];
        return p.entries[placeInKeyOrder(p, r.next)];
    }
    // Reads the run's next entry into it; the indexes stay where they are
    // until the path is released, after its last run.
    void seat(Run& r) const {
        const Entry& e = nextEntry(r);
        r.usb = e.usb;
        r.indexes = paths[r.path]->ints.data() + e.indexAt;
    }
    Item itemOf(const Run& r) const {
        const Path& p = *paths[r.path];
        const Entry& e = nextEntry(r);
        const char* const text = p.texts.data() + e.textAt;
        const std::string_view given(text, e.givenLength);
        return Item{r.path,
                    e.usb,
                    r.indexes,
                    e.indexCount,
                    given,
                    e.internalLength >= kEnclosing ? given : std::string_view(text + e.givenLength, e.internalLength),
                    e.internalLength == kEnclosing,
                    &p.text,
                    p.hash};
    }
    bool sameGroup(const Run& a, const Run& b) const {
        return a.indexCount == b.indexCount && paths[a.path]->text.size() == paths[b.path]->text.size();
    }
    // Whether a's next entry comes after b's in a group of runs with count
    // indexes: by Usb number, indexes, then the path's rank.
    static bool runAfter(const Run& a, const Run& b, std::uint32_t count) {
        if (a.usb != b.usb) return a.usb > b.usb;
        for (std::uint32_t i = 0; i < count; ++i) {
            if (a.indexes[i] != b.indexes[i]) return a.indexes[i] > b.indexes[i];
        }
        return a.rank > b.rank;
    }
    // Lets go of the path's storage once its last run is handed out.
    void finishRun(PathId path);

    // Each path on its own, so that the texts handed out stay where they
    // are; found in one step by its id.
    std::vector<std::unique_ptr<Path>> paths;
    std::unordered_map<std::string, PathId> pathIds;
    std::size_t total = 0;
    // During drain(): per path, the runs not handed out yet.
    std::vector<std::uint32_t> runsLeft;
};

template <typename Visit>
void CheckedValueList::drain(Visit&& visit) {
    std::vector<Run> runs = runsToDrain();
    for (auto first = runs.begin(); first != runs.end();) {
        auto groupEnd = first + 1;
        while (groupEnd != runs.end() && sameGroup(*groupEnd, *first)) ++groupEnd;
        const std::uint32_t count = first->indexCount;
        const auto later = [count](const Run& a, const Run& b) { return runAfter(a, b, count); };
        // A heap of the group's runs by their next entry, the least on top;
        // a run that moves on sinks from the top to its place. While the
        // top stays, the lesser of its two children is known.
        auto last = groupEnd;
        std::make_heap(first, last, later);
        std::size_t lesserChild = 0;  // 0: not known
        while (first != last) {
            visit(itemOf(*first));
            if (++first->next == first->end) {
                const PathId done = first->path;
                std::pop_heap(first, last, later);
                --last;
                finishRun(done);
                lesserChild = 0;
                continue;
            }
            seat(*first);
            const std::size_t size = static_cast<std::size_t>(last - first);
            if (size == 1) continue;
            if (lesserChild == 0) lesserChild = size > 2 && later(first[1], first[2]) ? 2 : 1;
            if (!later(first[0], first[lesserChild])) continue;
            std::swap(first[0], first[lesserChild]);
            std::size_t at = lesserChild;
            lesserChild = 0;
            for (std::size_t child = 2 * at + 1; child < size; child = 2 * at + 1) {
                if (child + 1 < size && later(first[child], first[child + 1])) ++child;
                if (!later(first[at], first[child])) break;
                std::swap(first[at], first[child]);
                at = child;
            }
        }
        first = groupEnd;
    }
    total = 0;
}

}  // namespace morvelrules_48_0

#endif
