#include "ruleruntime/core/FormatCache.h"

#include <cstdint>
#include <cstring>

#include "ruleruntime/meta/IMetaDataValidierung.h"

namespace morvelrules_48_0 {

namespace {

constexpr std::size_t kSlotCount = 512;  // a power of two

std::uint64_t load8(const char* p) {
    std::uint64_t v = 0;
    std::memcpy(&v, p, sizeof v);
    return v;
}

std::uint64_t load4(const char* p) {
    std::uint32_t v = 0;
    std::memcpy(&v, p, sizeof v);
    return v;
}

}  // namespace

// Names of one data type share long prefixes and differ towards their end,
// so the length, the first eight and the last sixteen bytes pick the slot;
// a short name is read whole in a few overlapping loads.
std::size_t FormatCache::slotOf(const std::string& name) {
    const std::size_t n = name.size();
    const char* p = name.data();
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    std::uint64_t c = 0;
    if (n >= 16) {
        a = load8(p + n - 16);
        b = load8(p + n - 8);
        c = load8(p);
    } else if (n >= 8) {
        a = load8(p);
        b = load8(p + n - 8);
    } else if (n >= 4) {
        a = load4(p);
        b = load4(p + n - 4);
    } else if (n > 0) {
        a = static_cast<unsigned char>(p[0]) | static_cast<std::uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8 |
            static_cast<std::uint64_t>(static_cast<unsigned char>(p[n - 1])) << 16;
    }
    std::uint64_t h = n * 0x9E3779B97F4A7C15ull ^ a * 0xC2B2AE3D27D4EB4Full ^ (b + c) * 0x165667B19E3779F9ull;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return static_cast<std::size_t>(h) & (kSlotCount - 1);
}

const IFormatDefinition* FormatCache::formatOf(const std::string& name) const {
    if (meta == nullptr) return nullptr;
    if (slots.empty()) slots.resize(kSlotCount);
    Slot& slot = slots[slotOf(name)];
    if (slot.filled && slot.name == name) return slot.format;
    const IFormatDefinition* format = meta->getFormatDefinition(name);
    slot.name = name;
    slot.format = format;
    slot.filled = true;
    return format;
}

}  // namespace morvelrules_48_0
