#ifndef TAZU_IXO2_MODEL_IDENTIFIERPARTS_H
#define TAZU_IXO2_MODEL_IDENTIFIERPARTS_H

#include "tazuixo2/model/IXOIdentifier.h"

#include <array>
#include <cstddef>
#include <deque>
#include <string>
#include <unordered_set>
#include <vector>

namespace tazu::ixo2 {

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
    const std::string& path(const std::string& text);
    const IXOIdentifier::Position& position(const std::vector<int>& indexes, int usb);

private:
    struct Slot {
        std::size_t hash = 0;
        const IXOIdentifier::Position* position = nullptr;
    };
    void grow();

    std::unordered_set<std::string> paths;
    // The paths handed out lately, by a few of their characters: a row's
    // values come under the same handful of paths row after row.
    std::array<const std::string*, 64> recentPaths{};
    // A deque keeps the positions in place; an open table finds them by
    // their hash (at most half of its slots are used).
    std::deque<IXOIdentifier::Position> positions;
    std::vector<Slot> slots;
    // The position used last for each number of indexes (beyond the
    // array, in its first place): the values of one row come one after the
    // other, those of its groups nested a level deeper between them.
    std::array<const IXOIdentifier::Position*, 16> lastPositions{};
};

} // namespace tazu::ixo2

#endif
