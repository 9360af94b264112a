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
// texts, which sit in one buffer. A hash table finds the entry of a key;
// sort() puts the entries into the order of RtInternalIdentifier's
// operator< (path length, index count, Usb, indexes, path bytes).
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
    // Sorts entries [from, size()) and merges them into the sorted entries
    // before them.
    void sortFrom(std::size_t from);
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
        std::int32_t inlineIndexes[kInlineIndexes];
        // Where the indexes sit in moreIndexes when there are more than
        // fit inline.
        std::uint64_t indexOffset;
        std::uint64_t textOffset;
        std::uint64_t givenLength;
        std::uint64_t internalLength;  // kSameAsGiven: internal equals given
    };

    const int* indexesOf(const Entry& e) const {
        return e.indexCount <= kInlineIndexes ? e.inlineIndexes : moreIndexes.data() + e.indexOffset;
    }
    bool sameKey(const Entry& e, PathId path, int usb, const std::vector<int>& indexes) const;
    static std::size_t hashOf(PathId path, int usb, const int* indexes, std::size_t count);
    std::size_t findSlot(PathId path, int usb, const std::vector<int>& indexes) const;
    void growTable();
    void rebuildTable();
    bool less(const Entry& a, const Entry& b, const std::vector<std::uint32_t>& rank) const;

    // A deque, so that the texts handed out stay where they are.
    std::deque<Path> paths;
    std::unordered_map<std::string, PathId> pathIds;
    std::vector<Entry> entries;
    std::vector<int> moreIndexes;
    std::string texts;
    // Open addressing: 0 an empty slot, else the entry's position + 1.
    std::vector<std::uint32_t> table;
};

}  // namespace morvelrules_48_0

#endif
