#ifndef MORVELRULES_FORMATS_HASHMIX_H
#define MORVELRULES_FORMATS_HASHMIX_H

#include <cstdint>

namespace morvelrules_48_0 {

// The runtime's keys differ mostly in a few small numbers (indexes, Usb
// numbers), which a plain shift-and-add combination maps to the same value
// often enough to turn table probes into long scans. These are the two
// steps its hashes are built from.

// The splitmix64 finaliser: every input bit reaches every output bit.
inline std::uint64_t mixBits(std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    x ^= x >> 31;
    return x;
}

// Folds one part into a running hash by one odd multiplication; the whole
// is mixed once at the end with mixBits.
inline void foldHash(std::uint64_t& seed, std::uint64_t part) {
    seed = (seed ^ part) * 0x9e3779b97f4a7c15ULL;
    seed ^= seed >> 32;
}

// One index mixed fully into a hash of an index sequence, so that
// sequences that differ in one small number do not share a value.
inline std::uint64_t extendIndexHash(std::uint64_t hash, int index) {
    return mixBits(hash ^ (static_cast<std::uint64_t>(static_cast<unsigned>(index)) + 0x9e3779b97f4a7c15ULL));
}

}  // namespace morvelrules_48_0

#endif
