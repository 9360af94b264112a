#ifndef MORVELRULES_CORE_INSTANCEINDEX_H
#define MORVELRULES_CORE_INSTANCEINDEX_H

#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ruleruntime/formats/HashMix.h"

namespace morvelrules_48_0 {

class RtInternalIdentifier;

// The splitmix64-mixed hash of an index vector; the range form gives the
// same value for the same ints.
std::size_t hashIndexes(const int* indexes, std::size_t count);

struct IntVectorHash {
    std::size_t operator()(const std::vector<int>& v) const;
};

// Which index prefixes [Usb, index 1, index 2, ...] exist in the data, so
// that iterations can skip positions without data. A lookup may put a
// wildcard (-4) at one position; the wildcard entries are built once.
// The prefixes of one length stand one after another in one int array,
// found through a flat open-addressed table of entry numbers tagged with
// their hash's upper half: the iterations ask at every position, and a
// probe reads one slot and, where the tag agrees, the few ints of one
// prefix. Each prefix also knows the least and greatest index that follows
// it in a longer prefix and how many do, so that a walk need not ask for
// the indexes above them nor, where none is missing between them, for
// those between.
class InstanceIndex {
public:
    InstanceIndex() = default;
    InstanceIndex(const InstanceIndex&) = delete;
    InstanceIndex& operator=(const InstanceIndex&) = delete;

    void addInstance(const RtInternalIdentifier& id);
    // Whether the prefix exists; wildcardLayer >= 0 puts -4 at position
    // wildcardLayer + 1 (never on the last position of the prefix).
    bool contains(const std::vector<int>& prefix, int wildcardLayer);
    // The same for the length ints at prefix.
    bool contains(const int* prefix, std::size_t length, int wildcardLayer);
    // Whether the prefix exists, without a wildcard, its hash worked out by
    // the caller one index at a time: the hash of [i0, ..., ik] is
    // extendPrefixHash(hash of [i0, ..., ik-1], ik), the empty prefix's
    // kPrefixHashSeed. A walk keeps the hash of each layer's prefix, so that
    // a probe mixes in one index only.
    bool containsHashed(const int* prefix, std::size_t length, std::size_t hash) const {
        return length != 0 && length <= levels.size() && levels[length - 1].containsHashed(prefix, hash);
    }
    // The indexes at position length of the prefixes that extend a prefix:
    // the least and the greatest of them and how many differ (none: count
    // 0, least INT_MAX, greatest INT_MIN). Dense: every index from least to
    // greatest is among them.
    struct Following {
        int least = INT_MAX;
        int greatest = INT_MIN;
        std::uint32_t count = 0;

        bool isDense() const {
            return count != 0 && static_cast<long long>(greatest) - least + 1 == static_cast<long long>(count);
        }
        void note(int index, bool added) {
            if (index < least) least = index;
            if (index > greatest) greatest = index;
            if (added) ++count;
        }
    };
    // Those of the length ints at prefix (hash as for containsHashed; for
    // length 0 the first indexes); none when the prefix does not exist.
    // Wildcard entries count as prefixes.
    Following followingHashed(const int* prefix, std::size_t length, std::size_t hash) const {
        if (length == 0) return followingFirst;
        if (length > levels.size()) return Following();
        return levels[length - 1].followingHashed(prefix, hash);
    }
    // Grows with every prefix added: what a walk worked out from the index
    // holds while the revision stays the same.
    std::uint64_t getRevision() const { return revision; }
    static constexpr std::size_t kPrefixHashSeed = 0x2545f4914f6cdd1dULL;
    static std::size_t extendPrefixHash(std::size_t hash, int index) {
        return static_cast<std::size_t>(extendIndexHash(hash, index));
    }

private:
    // The prefixes of one length: ints holds them in a row, slots the
    // entry number + 1 of each in the lower half and the upper half of its
    // hash in the upper one (0: free), at most half full. following: per
    // entry, the indexes at position length of the prefixes of the next
    // level that extend it.
    struct Level {
        std::size_t length = 0;
        std::vector<int> ints;
        std::vector<std::uint64_t> slots;
        std::vector<Following> following;

        std::size_t count() const { return length == 0 ? 0 : ints.size() / length; }
        bool contains(const int* key) const { return findHashed(key, hashOf(key)) != 0; }
        bool containsHashed(const int* key, std::size_t hash) const { return findHashed(key, hash) != 0; }
        Following followingHashed(const int* key, std::size_t hash) const {
            const std::uint32_t found = findHashed(key, hash);
            return found == 0 ? Following() : following[found - 1];
        }
        // The entry number + 1 of the key, 0 when absent.
        std::uint32_t find(const int* key) const { return findHashed(key, hashOf(key)); }
        std::uint32_t findHashed(const int* key, std::size_t hash) const;
        // The entry number + 1 of the key if it is one of the few entries
        // after the given one, else 0: a scan of neighbouring ints instead
        // of a probe into the table.
        std::uint32_t findAfter(const int* key, std::uint32_t entry) const;
        static constexpr std::size_t kNearEntries = 2;
        // The entry number of the key; added tells whether it was absent
        // and is now in place.
        std::uint32_t insert(const int* key, bool& added) { return insertHashed(key, hashOf(key), added); }
        std::uint32_t insertHashed(const int* key, std::size_t hash, bool& added);

    private:
        std::size_t hashOf(const int* key) const;
        void place(std::uint32_t entry, std::size_t hash);
    };

    // Notes next as an index that follows the prefix entry of the level of
    // that length (a first index for length 0), added: newly.
    void noteNext(std::size_t length, std::uint32_t entry, int next, bool added);

    // Puts the wildcard entries for position q in place, once.
    void expandWildcard(std::size_t q);

    std::vector<Level> levels;
    // Entry q: the wildcard entries for position q are in place.
    std::vector<bool> expandedPositions;
    std::vector<int> scratch;
    // [Usb, index 1, ...] of the identifier added last: every prefix of it
    // is in place. Entry k of lastEntries: the entry number of the one of
    // length k + 1 for k < exactEntries, else only where to look first.
    std::vector<int> lastAdded;
    std::vector<std::uint32_t> lastEntries;
    std::size_t exactEntries = 0;
    // Entry k: the hash of lastAdded's prefix of length k + 1.
    std::vector<std::size_t> lastHashes;
    Following followingFirst;
    std::uint64_t revision = 0;
};

}  // namespace morvelrules_48_0

#endif
