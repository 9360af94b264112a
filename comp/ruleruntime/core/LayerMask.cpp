#include "ruleruntime/core/LayerMask.h"

namespace morvelrules_48_0 {

void LayerMask::resize(int bits, bool value) {
    count = bits < 0 ? 0 : bits;
    words.assign(static_cast<std::size_t>((count + 31) / 32), value ? 0xFFFFFFFFU : 0U);
}

void LayerMask::setBit(int i, bool value) {
    if (i < 0 || i >= count) return;
    const std::uint32_t bit = 1U << (i % 32);
    if (value) {
        words[static_cast<std::size_t>(i / 32)] |= bit;
    } else {
        words[static_cast<std::size_t>(i / 32)] &= ~bit;
    }
}

bool LayerMask::getBit(int i) const {
    if (i < 0 || i >= count) return false;
    return (words[static_cast<std::size_t>(i / 32)] >> (i % 32)) & 1U;
}

bool LayerMask::operator==(const LayerMask& other) const {
    if (count != other.count) return false;
    for (int i = 0; i < count; ++i) {
        if (getBit(i) != other.getBit(i)) return false;
    }
    return true;
}

}  // namespace morvelrules_48_0
