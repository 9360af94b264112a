#ifndef MORVELRULES_CORE_LAYERMASK_H
#define MORVELRULES_CORE_LAYERMASK_H

#include <cstdint>
#include <vector>

namespace morvelrules_48_0 {

// The repetition layers a partial validation concerns: bit 0 the Usb
// layer, bit k repetition layer k. Empty in a full validation, where every
// layer counts as selected.
class LayerMask {
public:
    LayerMask() = default;

    void clear() {
        words.clear();
        count = 0;
    }
    void assign(const LayerMask& other) { *this = other; }
    // count bits, all set.
    void resize(int bits, bool value);
    void setBit(int i, bool value);
    bool getBit(int i) const;
    int size() const { return count; }
    bool isEmpty() const { return count == 0; }
    bool isNotEmpty() const { return count != 0; }
    bool isLayerSelected(int i) const { return count == 0 || i >= count - 1 || getBit(i); }
    bool isLastLayerSelected() const { return count == 0 || getBit(count - 1); }
    bool operator==(const LayerMask& other) const;
    bool operator!=(const LayerMask& other) const { return !(*this == other); }

private:
    std::vector<std::uint32_t> words;
    int count = 0;
};

}  // namespace morvelrules_48_0

#endif
