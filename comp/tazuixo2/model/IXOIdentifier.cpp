/*
 * Builds, copies, moves and orders the identifiers that serve as map keys. Each one reads its path
 * and position through two pointers, which lead into its own heap-held parts or into parts kept
 * elsewhere. Constructing from values or copying makes own parts, while moving passes the pointers
 * on. Comparisons use equal addresses as a shortcut and fall back to the contents.
 */
#include "tazuixo2/model/IXOIdentifier.h"

#include <stdexcept>

namespace tazu::ixo2 {

namespace {

std::vector<int> checked(std::vector<int> indexes) {
    if (indexes.empty())
        throw std::invalid_argument("Es muss immer mindestens ein Index angegeben werden");
    return indexes;
}

// Path, Usb number, indexes; keys of one block share the text of a path,
// so that equal paths are seen without reading them.
template <typename A, typename B>
bool less(const A& a, const B& b) {
    // Equal addresses prove equal paths; different addresses prove nothing, so the texts are then
    // compared.
    const std::string& pathA = a.getPath();
    const std::string& pathB = b.getPath();
    if (&pathA != &pathB) {
        const int byPath = pathA.compare(pathB);
        if (byPath != 0)
            return byPath < 0;
    }
    // Without a Usb number (-2) a key comes before one with Usb 0. Indexes compare as numbers, {1,
    // 2} before {1, 10}, and a shorter list before its extension, {1} before {1, 1}.
    if (a.getUsb() != b.getUsb())
        return a.getUsb() < b.getUsb();
    return a.getIndices() < b.getIndices();
}

} // namespace

// Members are set in declaration order, so both addresses are taken before parts is moved from.
// The heap object itself stays put, which keeps them valid.
IXOIdentifier::IXOIdentifier(std::unique_ptr<Owned> parts)
    : path(&parts->path), position(&parts->position), owned(std::move(parts)) {}

IXOIdentifier::IXOIdentifier(std::string path)
    : IXOIdentifier(std::make_unique<Owned>(Owned{std::move(path), Position{{1, 1}, kKeinUsb}})) {}

IXOIdentifier::IXOIdentifier(std::string path, std::vector<int> indexes, int usb)
    : IXOIdentifier(std::make_unique<Owned>(Owned{std::move(path), Position{checked(std::move(indexes)), usb}})) {}

IXOIdentifier::IXOIdentifier(const morvelrules_48_0::IIdentifier& other)
    : IXOIdentifier(
          std::make_unique<Owned>(Owned{other.getPath(), Position{checked(other.getIndices()), other.getUsb()}})) {}

IXOIdentifier::IXOIdentifier(const IXOIdentifier& other)
    : IXOIdentifier(std::make_unique<Owned>(Owned{*other.path, *other.position})) {}

IXOIdentifier& IXOIdentifier::operator=(const IXOIdentifier& other) {
    if (this != &other)
        own(*other.path, *other.position);
    return *this;
}

IXOIdentifier& IXOIdentifier::operator=(IXOIdentifier&& other) noexcept {
    // Without this test a self-move would end in release() and lose the value.
    if (this != &other) {
        path = other.path;
        position = other.position;
        owned = std::move(other.owned);
        other.release();
    }
    return *this;
}

void IXOIdentifier::own(const std::string& otherPath, const Position& otherPosition) {
    // The new parts are complete before the old ones are freed, so a failed allocation leaves the
    // identifier unchanged.
    auto parts = std::make_unique<Owned>(Owned{otherPath, otherPosition});
    path = &parts->path;
    position = &parts->position;
    owned = std::move(parts);
}

const std::string& IXOIdentifier::getIndexLieferung() const {
    static const std::string lieferung("DEFAULT");
    return lieferung;
}

bool IXOIdentifier::operator<(const IXOIdentifier& other) const {
    return less(*this, other);
}

bool IXOIdentifier::operator==(const IXOIdentifier& other) const {
    return position->usb == other.position->usb && (path == other.path || *path == *other.path) &&
           (position == other.position || position->indexes == other.position->indexes);
}

bool IXOIdentifierLess::operator()(const IXOIdentifier& a, const morvelrules_48_0::IIdentifier& b) const {
    return less(a, b);
}

bool IXOIdentifierLess::operator()(const morvelrules_48_0::IIdentifier& a, const IXOIdentifier& b) const {
    return less(a, b);
}

} // namespace tazu::ixo2
