#ifndef MORVELRULES_META_CHECKEDVALUELIST_H
#define MORVELRULES_META_CHECKEDVALUELIST_H

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace morvelrules_48_0 {

// The values a formal check found valid, kept until they move into the
// validation context. An entry is a key (a path shared with every entry of
// that path, the Usb number and the indexes) and the given and internal
// texts, which sit in one buffer. A hash table finds the entry of a key.
// Entries stay where they were added; sortFrom() works out their order
// under RtInternalIdentifier's operator< (path length, index count, Usb,
// indexes, path bytes) by merging the ascending runs they came in: the
// values of one data path arrive in that order already.
class CheckedValueList {
public:
    using PathId = std::uint32_t;

    // The id of a path text, the same for every call with that text.
    PathId intern(const std::string& path);
    const std::string& pathText(PathId path) const { return paths[path].text; }
    // std::hash of the path text, worked out once.
    std::size_t pathHash(PathId path) const { return paths[path].hash; }

    // Stores the texts under the key unless the key is there already;
    // false when it was (the first texts stay).
    bool add(PathId path, int usb, const std::vector<int>& indexes, std::string_view given, std::string_view internal);
    bool contains(PathId path, int usb, const std::vector<int>& indexes) const;

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    // Orders entries [from, size()) and merges them into the order of the
    // entries before them, which an earlier call worked out.
    void sortFrom(std::size_t from);
    // The entry at a position of the order sortFrom() worked out.
    std::size_t sorted(std::size_t position) const { return order[position]; }
    // Drops every entry and its texts; the path ids stay valid.
    void clearEntries();

    PathId pathOf(std::size_t entry) const { return entries[entry].path; }
    int usbOf(std::size_t entry) const { return entries[entry].usb; }
    // Writes the entry's indexes into out, replacing what it held.
    void indexesOf(std::size_t entry, std::vector<int>& out) const;
    std::string_view givenOf(std::size_t entry) const;
    std::string_view internalOf(std::size_t entry) const;

private:
    static constexpr std::size_t kInlineIndexes = 4;
    static constexpr std::uint64_t kSameAsGiven = ~std::uint64_t{0};

    struct Path {
        std::string text;
        std::size_t hash;
    };
    struct Entry {
        std::uint32_t pathSize;
        PathId path;
        std::int32_t usb;
        std::uint32_t indexCount;
        // With more indexes than fit, the first eight bytes hold where
        // they sit in moreIndexes.
        std::int32_t inlineIndexes[kInlineIndexes];
        std::uint64_t hash;
        std::uint64_t textOffset;
        std::uint64_t givenLength;
        std::uint64_t internalLength;  // kSameAsGiven: internal equals given
    };

    const int* indexesOf(const Entry& e) const;
    bool sameKey(const Entry& e, PathId path, int usb, const std::vector<int>& indexes) const;
    static std::uint64_t hashOf(PathId path, int usb, const std::vector<int>& indexes);
    std::size_t findSlot(std::uint64_t hash, PathId path, int usb, const std::vector<int>& indexes) const;
    void growTable();
    bool less(const Entry& a, const Entry& b, const std::vector<std::uint32_t>& rank) const;
    // Entries [from, to) in order, merged from their ascending runs.
    std::vector<std::uint32_t> mergeRuns(std::size_t from, std::size_t to,
                                         const std::vector<std::uint32_t>& rank) const;

    // A deque, so that the texts handed out stay where they are.
    std::deque<Path> paths;
    std::unordered_map<std::string, PathId> pathIds;
    std::vector<Entry> entries;
    std::vector<int> moreIndexes;
    std::string texts;
    // Open addressing: 0 an empty slot, else the entry's position + 1 in
    // the low half and the high half of its hash in the high one, so that
    // a probe reads an entry only when the halves agree.
    std::vector<std::uint64_t> table;
    std::vector<std::uint32_t> order;
};

}  // namespace morvelrules_48_0

#endif
