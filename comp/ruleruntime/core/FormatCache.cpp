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

}  // namespace

// Names of one data type share long prefixes and differ towards their end,
// so the length and the last sixteen bytes pick the slot.
std::size_t FormatCache::slotOf(const std::string& name) {
    const std::size_t n = name.size();
    const char* p = name.data();
    std::uint64_t h = n * 0x9E3779B97F4A7C15ull;
    if (n >= 16) {
        h ^= load8(p + n - 16) * 0xC2B2AE3D27D4EB4Full;
        h ^= load8(p + n - 8) * 0x165667B19E3779F9ull;
    } else {
        for (std::size_t i = 0; i < n; ++i) h = (h ^ static_cast<unsigned char>(p[i])) * 0x100000001B3ull;
    }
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
