#ifndef TAZU_IXO2_MODEL_IDENTIFIERPARTS_H
#define TAZU_IXO2_MODEL_IDENTIFIERPARTS_H

#include "tazuixo2/model/IXOIdentifier.h"

#include <array>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tazu::ixo2 {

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
    std::unordered_set<std::string> paths;
    // Positions by their hash; the nodes keep them in place.
    std::unordered_multimap<std::size_t, IXOIdentifier::Position> positions;
    // The position used last for each number of indexes (beyond the
    // array, in its first place): the values of one row come one after the
    // other, those of its groups nested a level deeper between them.
    std::array<const IXOIdentifier::Position*, 16> lastPositions{};
};

} // namespace tazu::ixo2

#endif
