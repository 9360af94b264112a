#include "tazuixo2/model/IdentifierParts.h"

#include <stdexcept>

namespace tazu::ixo2 {

namespace {

std::size_t hashOf(const std::vector<int>& indexes, int usb) {
    std::size_t h = static_cast<std::size_t>(static_cast<unsigned>(usb)) * 0x9E3779B97F4A7C15ull;
    for (const int i : indexes)
        h = (h ^ static_cast<unsigned>(i)) * 0x100000001B3ull + (h >> 29);
    return h;
}

bool samePosition(const IXOIdentifier::Position& p, const std::vector<int>& indexes, int usb) {
    return p.usb == usb && p.indexes == indexes;
}

} // namespace

IXOIdentifier IdentifierParts::keyOf(const morvelrules_48_0::IIdentifier& identifier) {
    const std::vector<int>& indexes = identifier.getIndices();
    if (indexes.empty())
        throw std::invalid_argument("Es muss immer mindestens ein Index angegeben werden");
    const IXOIdentifier::Position& at = position(indexes, identifier.getUsb());
    return IXOIdentifier::borrowing(path(identifier.getPath()), at);
}

const std::string& IdentifierParts::path(const std::string& text) {
    // Inserting looks the text up before it makes a node.
    return *paths.insert(text).first;
}

const IXOIdentifier::Position& IdentifierParts::position(const std::vector<int>& indexes, int usb) {
    const IXOIdentifier::Position** last =
        indexes.size() < lastPositions.size() ? &lastPositions[indexes.size()] : &lastPositions[0];
    if (*last != nullptr && samePosition(**last, indexes, usb))
        return **last;
    const std::size_t hash = hashOf(indexes, usb);
    const auto [from, to] = positions.equal_range(hash);
    for (auto it = from; it != to; ++it) {
        if (samePosition(it->second, indexes, usb)) {
            *last = &it->second;
            return **last;
        }
    }
    *last = &positions.emplace(hash, IXOIdentifier::Position{indexes, usb})->second;
    return **last;
}

} // namespace tazu::ixo2
