#include "ruleruntime/core/InstanceIndex.h"

#include <algorithm>

#include "ruleruntime/core/RtInternalIdentifier.h"

namespace morvelrules_48_0 {

std::size_t hashIndexes(const int* indexes, std::size_t count) {
    std::uint64_t seed = count;
    for (std::size_t k = 0; k < count; ++k) seed = extendIndexHash(seed, indexes[k]);
    return static_cast<std::size_t>(seed);
}

std::size_t IntVectorHash::operator()(const std::vector<int>& v) const {
    return hashIndexes(v.data(), v.size());
}

std::size_t InstanceIndex::Level::hashOf(const int* key) const {
    std::size_t h = kPrefixHashSeed;
    for (std::size_t k = 0; k < length; ++k) h = extendPrefixHash(h, key[k]);
    return h;
}

namespace {

std::uint64_t tagOf(std::size_t hash) { return static_cast<std::uint64_t>(hash) & 0xffffffff00000000ULL; }

}  // namespace

std::uint32_t InstanceIndex::Level::findHashed(const int* key, std::size_t hash) const {
    if (slots.empty()) return 0;
    const std::size_t mask = slots.size() - 1;
    const std::uint64_t tag = tagOf(hash);
    for (std::size_t i = hash & mask; slots[i] != 0; i = (i + 1) & mask) {
        const std::uint64_t slot = slots[i];
        if ((slot & 0xffffffff00000000ULL) != tag) continue;
        const auto entry = static_cast<std::uint32_t>(slot);
        // A few ints: a plain loop, not a call to memcmp.
        const int* e = ints.data() + (entry - 1) * length;
        std::size_t k = 0;
        while (k < length && key[k] == e[k]) ++k;
        if (k == length) return entry;
    }
    return 0;
}

inline std::uint32_t InstanceIndex::Level::findAfter(const int* key, std::uint32_t entry) const {
    const std::size_t n = count();
    // Neighbouring prefixes mostly differ in their last places: compared
    // from the back.
    for (std::size_t e = entry + 1; e < n && e <= entry + kNearEntries; ++e) {
        const int* own = ints.data() + e * length;
        std::size_t k = length;
        while (k > 0 && key[k - 1] == own[k - 1]) --k;
        if (k == 0) return static_cast<std::uint32_t>(e + 1);
    }
    return 0;
}

void InstanceIndex::Level::place(std::uint32_t entry, std::size_t hash) {
    const std::size_t mask = slots.size() - 1;
    std::size_t i = hash & mask;
    while (slots[i] != 0) i = (i + 1) & mask;
    slots[i] = tagOf(hash) | (static_cast<std::uint64_t>(entry) + 1);
}

std::uint32_t InstanceIndex::Level::insertHashed(const int* key, std::size_t hash, bool& added) {
    const std::uint32_t found = findHashed(key, hash);
    added = found == 0;
    if (found != 0) return found - 1;
    const std::size_t n = count();
    // Grown to four times the entries when half full, every entry placed
    // again by its hash.
    if (2 * (n + 1) > slots.size()) {
        std::size_t size = 16;
        while (size < 4 * (n + 1)) size *= 2;
        slots.assign(size, 0);
        for (std::uint32_t e = 0; e < n; ++e) place(e, hashOf(ints.data() + e * length));
    }
    ints.insert(ints.end(), key, key + length);
    following.emplace_back();
    place(static_cast<std::uint32_t>(n), hash);
    return static_cast<std::uint32_t>(n);
}

void InstanceIndex::noteNext(std::size_t length, std::uint32_t entry, int next, bool added) {
    Following& f = length == 0 ? followingFirst : levels[length - 1].following[entry];
    f.note(next, added);
}

void InstanceIndex::addInstance(const RtInternalIdentifier& id) {
    ++revision;
    const int usb = id.getUsb();
    const int* const indexes = id.getIndexes().data();
    const std::size_t total = id.getIndexes().size() + 1;
    while (levels.size() < total) {
        levels.emplace_back();
        levels.back().length = levels.size();
    }
    // The prefixes this identifier shares with the one added last are in
    // place already (most of them: the fields of one group come one after
    // another); the others are looked up, their hashes built one index at
    // a time.
    const std::size_t known = std::min(total, lastAdded.size());
    std::size_t shared = 0;
    if (known != 0 && lastAdded[0] == usb) {
        shared = 1;
        while (shared < known && lastAdded[shared] == indexes[shared - 1]) ++shared;
    }
    if (lastAdded.size() != total) {
        lastAdded.resize(total);
        lastEntries.resize(total);
        lastHashes.resize(total);
    }
    if (shared == 0) lastAdded[0] = usb;
    for (std::size_t k = std::max<std::size_t>(shared, 1); k < total; ++k) lastAdded[k] = indexes[k - 1];
    // The shared prefixes' hashes are those worked out for the one before;
    // the others are built one index at a time.
    std::size_t hash = shared == 0 ? kPrefixHashSeed : lastHashes[shared - 1];
    for (std::size_t length = shared + 1; length <= total; ++length) {
        hash = extendPrefixHash(hash, lastAdded[length - 1]);
        lastHashes[length - 1] = hash;
    }
    if (shared == total) return;
    // A prefix in place has all its own prefixes in place: the whole key
    // found, nothing is added. Values come in key order: the key usually
    // stands right behind the one this level found last.
    Level& deepest = levels[total - 1];
    std::uint32_t found = deepest.findAfter(lastAdded.data(), lastEntries[total - 1]);
    if (found == 0) found = deepest.findHashed(lastAdded.data(), hash);
    if (found != 0) {
        lastEntries[total - 1] = found - 1;
        exactEntries = std::min(exactEntries, shared);
        return;
    }
    // From the first level whose entry is not known for the key, each
    // prefix is found or added; an added one is noted under its parent.
    for (std::size_t length = std::min(exactEntries, shared) + 1; length <= total; ++length) {
        Level& level = levels[length - 1];
        const std::uint32_t near = level.findAfter(lastAdded.data(), lastEntries[length - 1]);
        if (near != 0) {
            lastEntries[length - 1] = near - 1;
            continue;  // known, and noted under its parent when it was added
        }
        bool added = false;
        lastEntries[length - 1] = level.insertHashed(lastAdded.data(), lastHashes[length - 1], added);
        if (added) noteNext(length - 1, length >= 2 ? lastEntries[length - 2] : 0, lastAdded[length - 1], true);
    }
    exactEntries = total;
}

void InstanceIndex::expandWildcard(std::size_t q) {
    if (q < expandedPositions.size() && expandedPositions[q]) return;
    if (q >= expandedPositions.size()) expandedPositions.resize(q + 1, false);
    expandedPositions[q] = true;
    ++revision;
    std::vector<int> w;
    for (std::size_t k = q; k < levels.size(); ++k) {
        Level& level = levels[k];
        const std::size_t n = level.count();
        for (std::size_t e = 0; e < n; ++e) {
            w.assign(level.ints.begin() + static_cast<std::ptrdiff_t>(e * level.length),
                     level.ints.begin() + static_cast<std::ptrdiff_t>((e + 1) * level.length));
            w[q] = -4;
            bool added = false;
            level.insert(w.data(), added);
            // Its prefix one shorter exists: the real one for the wildcard's
            // own level, else the wildcard entry put in place one level up.
            if (k == 0) {
                noteNext(0, 0, w[0], added);
            } else if (const std::uint32_t parent = levels[k - 1].find(w.data())) {
                noteNext(k, parent - 1, w[k], added);
            }
        }
    }
}

bool InstanceIndex::contains(const std::vector<int>& prefix, int wildcardLayer) {
    return contains(prefix.data(), prefix.size(), wildcardLayer);
}

bool InstanceIndex::contains(const int* prefix, std::size_t length, int wildcardLayer) {
    if (length == 0 || length > levels.size()) return false;
    const Level& level = levels[length - 1];
    if (wildcardLayer < 0) return level.contains(prefix);
    const std::size_t q = static_cast<std::size_t>(wildcardLayer) + 1;
    expandWildcard(q);
    // The wildcard goes in only before the prefix's last position.
    if (length <= q + 1 || prefix[q] == -4) return level.contains(prefix);
    scratch.assign(prefix, prefix + length);
    scratch[q] = -4;
    return level.contains(scratch.data());
}

}  // namespace morvelrules_48_0
