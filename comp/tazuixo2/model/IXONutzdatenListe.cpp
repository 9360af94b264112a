/*
 * Holds the data blocks of a request, with checked access and a numbered dump. The list owns its
 * blocks, so the references from at() last no longer than it does.
 */
#include "tazuixo2/model/IXONutzdatenListe.h"

#include "tazuixo2/logging/Logging.h"

#include <stdexcept>

namespace tazu::ixo2 {

IXONutzdatenListe::~IXONutzdatenListe() = default;

IXODaten& IXONutzdatenListe::at(std::size_t i) {
    if (i >= blocks.size())
        throw std::out_of_range("invalid vector subscript");
    return *blocks[i];
}

const IXODaten& IXONutzdatenListe::at(std::size_t i) const {
    if (i >= blocks.size())
        throw std::out_of_range("invalid vector subscript");
    return *blocks[i];
}

void IXONutzdatenListe::add(std::unique_ptr<IXODaten> block) {
    // A null block is dropped silently and does not change size().
    if (block)
        blocks.push_back(std::move(block));
}

void IXONutzdatenListe::dump() const {
    logLine(2, "IXONutzdatenListe  Nutzdatenliste mit ", blocks.size(), " Nutzdatensaetzen:");
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        logLine(1, "IXONutzdatenListe  - ", k + 1, ". Nutzdatensatz:");
        blocks[k]->dump();
    }
}

// A null argument also gives null. The result is the same object under another type; ownership
// does not change.
IXONutzdatenListe* asNutzdatenListe(plugin2::iface::INutzdaten* daten) {
    return dynamic_cast<IXONutzdatenListe*>(daten);
}

} // namespace tazu::ixo2
