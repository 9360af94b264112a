#ifndef MORVELRULES_CORE_INSTANCEINDEX_H
#define MORVELRULES_CORE_INSTANCEINDEX_H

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
// found through a flat open-addressed table of entry numbers: the
// iterations ask at every position, and a probe reads one slot and the
// few ints of one prefix.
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
    static constexpr std::size_t kPrefixHashSeed = 0x2545f4914f6cdd1dULL;
    static std::size_t extendPrefixHash(std::size_t hash, int index) {
        return static_cast<std::size_t>(extendIndexHash(hash, index));
    }

private:
    // The prefixes of one length: ints holds them in a row, slots the
    // entry number + 1 of each (0: free), at most half full.
    struct Level {
        std::size_t length = 0;
        std::vector<int> ints;
        std::vector<std::uint32_t> slots;

        std::size_t count() const { return length == 0 ? 0 : ints.size() / length; }
        bool contains(const int* key) const { return containsHashed(key, hashOf(key)); }
        bool containsHashed(const int* key, std::size_t hash) const;
        void insert(const int* key) { insertHashed(key, hashOf(key)); }
        void insertHashed(const int* key, std::size_t hash);

    private:
        std::size_t hashOf(const int* key) const;
        void place(std::uint32_t entry, std::size_t hash);
    };

    // Puts the wildcard entries for position q in place, once.
    void expandWildcard(std::size_t q);

    std::vector<Level> levels;
    // Entry q: the wildcard entries for position q are in place.
    std::vector<bool> expandedPositions;
    std::vector<int> scratch;
    // [Usb, index 1, ...] of the identifier added last: every prefix of it
    // is in place.
    std::vector<int> lastAdded;
};

}  // namespace morvelrules_48_0

#endif
