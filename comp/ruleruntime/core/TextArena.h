#ifndef MORVELRULES_CORE_TEXTARENA_H
#define MORVELRULES_CORE_TEXTARENA_H

#include <cstddef>
#include <memory>
#include <vector>

namespace morvelrules_48_0 {

// Room for many small texts in blocks that never move, kept until the
// arena is cleared or goes: a text up to an eighth of a block shares a
// block with others, a longer one gets a block of its own, so that little
// of a block stays unused.
class TextArena {
public:
    explicit TextArena(std::size_t blockSize) : blockSize(blockSize) {}

    // Room for size bytes (size > 0).
    char* room(std::size_t size) {
        if (size > blockSize / 8) {
            blocks.push_back(std::make_unique<char[]>(size));
            return blocks.back().get();
        }
        if (size > left) {
            blocks.push_back(std::make_unique<char[]>(blockSize));
            next = blocks.back().get();
            left = blockSize;
        }
        char* const place = next;
        next += size;
        left -= size;
        return place;
    }

    void clear() {
        blocks.clear();
        next = nullptr;
        left = 0;
    }

private:
    std::size_t blockSize;
    std::vector<std::unique_ptr<char[]>> blocks;
    char* next = nullptr;
    std::size_t left = 0;
};

}  // namespace morvelrules_48_0

#endif
