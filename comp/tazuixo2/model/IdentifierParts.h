#ifndef TAZU_IXO2_MODEL_IDENTIFIERPARTS_H
#define TAZU_IXO2_MODEL_IDENTIFIERPARTS_H

#include "tazuixo2/model/IXOIdentifier.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace tazu::ixo2 {

// How many of the first n indexes of a and b are equal, counted from the
// first: the few indexes of a position are compared two at a time, without
// a call.
inline std::size_t sameLeadingIndexes(const int* a, const int* b, std::size_t n) {
    std::size_t i = 0;
    for (; i + 2 <= n; i += 2) {
        std::uint64_t x;
        std::uint64_t y;
        std::memcpy(&x, a + i, sizeof x);
        std::memcpy(&y, b + i, sizeof y);
        if (x != y)
            break;
    }
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

// A hash of a position (indexes and Usb number), begun from seed, for the
// tables of a data block's keys.
std::size_t positionHash(const std::vector<int>& indexes, int usb, std::size_t seed = 0);

// The paths and positions that the keys of one data block share: a payload
// repeats each path in every row and each row's position in every field of
// the row, so a block holds each of them once and its keys borrow them.
// What it holds keeps its place for its whole life.
class IdentifierParts {
public:
    IdentifierParts() = default;
    IdentifierParts(const IdentifierParts&) = delete;
    IdentifierParts& operator=(const IdentifierParts&) = delete;

    // A key with the identifier's parts as held here; std::invalid_argument
    // for an empty index list, as an identifier's own copy would give.
    IXOIdentifier keyOf(const morvelrules_48_0::IIdentifier& identifier);
    // keyOf for an identifier whose path text stays where it is, unchanged,
    // until forgetRecent: a text met again at its address is not compared
    // again, however long it is.
    IXOIdentifier keyOfStablePath(const morvelrules_48_0::IIdentifier& identifier);
    const std::string& path(const std::string& text);
    const IXOIdentifier::Position& position(const std::vector<int>& indexes, int usb);
    // Lets go of what only speeds up handing out parts one after another
    // (a payload's read); the parts stay where they are.
    void forgetRecent() { recent.reset(); }

private:
    struct Slot {
        std::size_t hash = 0;
        const IXOIdentifier::Position* position = nullptr;
    };
    // The parts handed out lately, kept while they are being asked for.
    struct Recent {
        // The paths, by a few of their characters: a row's values come
        // under the same handful of paths row after row.
        std::array<const std::string*, 256> paths{};
        // The position used last for each number of indexes (beyond the
        // array, in its first place): the values of one row come one after
        // the other, those of its groups nested a level deeper between them.
        std::array<const IXOIdentifier::Position*, 16> positions{};
        // The stable texts met lately, by their address, with the path held
        // here for each.
        struct StableText {
            const std::string* text = nullptr;
            const std::string* path = nullptr;
        };
        std::array<StableText, 64> stableTexts{};
    };
    Recent& recentParts();
    // path() and position(), with the recent parts at hand.
    const std::string& pathIn(Recent& parts, const std::string& text);
    const IXOIdentifier::Position& positionIn(Recent& parts, const std::vector<int>& indexes, int usb);
    // The position in the table of all, added when new, and kept as the
    // recent one given.
    const IXOIdentifier::Position& lookUpPosition(const std::vector<int>& indexes, int usb,
                                                  const IXOIdentifier::Position*& recentOne);
    const IXOIdentifier::Position& addPosition(const std::vector<int>& indexes, int usb);
    void grow();

    std::unordered_set<std::string> paths;
    // The positions lie in blocks that never move, each twice as large as
    // the one before, so that a block with a few rows holds little; an open
    // table finds them by their hash (at most half of its slots are used).
    std::vector<std::unique_ptr<IXOIdentifier::Position[]>> positionBlocks;
    std::size_t positionCount = 0;
    std::size_t lastBlockSize = 0;
    std::size_t lastBlockFree = 0;
    std::vector<Slot> slots;
    std::unique_ptr<Recent> recent;
};

} // namespace tazu::ixo2

#endif
