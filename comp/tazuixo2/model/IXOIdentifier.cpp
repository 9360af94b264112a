#include "tazuixo2/model/IXOIdentifier.h"

#include <stdexcept>

namespace tazu::ixo2 {

namespace {

std::vector<int> checked(std::vector<int> indexes) {
    if (indexes.empty())
        throw std::invalid_argument("Es muss immer mindestens ein Index angegeben werden");
    return indexes;
}

} // namespace

IXOIdentifier::IXOIdentifier(std::string path) : path(std::move(path)), indexes{1, 1}, usb(kKeinUsb) {}

IXOIdentifier::IXOIdentifier(std::string path, std::vector<int> indexes, int usb)
    : path(std::move(path)), indexes(checked(std::move(indexes))), usb(usb) {}

IXOIdentifier::IXOIdentifier(const morvelrules_48_0::IIdentifier& other)
    : path(other.getPath()), indexes(checked(other.getIndices())), usb(other.getUsb()) {}

IXOIdentifier::IXOIdentifier(const IXOIdentifier& other)
    : IIdentifier(other), IPrintIdentifier(), path(other.path), indexes(other.indexes), usb(other.usb) {}

IXOIdentifier::IXOIdentifier(IXOIdentifier&& other) noexcept
    : IIdentifier(other), IPrintIdentifier(), path(std::move(other.path)), indexes(std::move(other.indexes)),
      usb(other.usb) {}

IXOIdentifier& IXOIdentifier::operator=(const IXOIdentifier& other) {
    path = other.path;
    indexes = other.indexes;
    usb = other.usb;
    return *this;
}

IXOIdentifier& IXOIdentifier::operator=(IXOIdentifier&& other) noexcept {
    path = std::move(other.path);
    indexes = std::move(other.indexes);
    usb = other.usb;
    return *this;
}

const std::string& IXOIdentifier::getIndexLieferung() const {
    static const std::string lieferung("DEFAULT");
    return lieferung;
}

bool IXOIdentifier::operator<(const IXOIdentifier& other) const {
    const int byPath = path.compare(other.path);
    if (byPath != 0)
        return byPath < 0;
    if (usb != other.usb)
        return usb < other.usb;
    return indexes < other.indexes;
}

bool IXOIdentifier::operator==(const IXOIdentifier& other) const {
    return usb == other.usb && path == other.path && indexes == other.indexes;
}

} // namespace tazu::ixo2
