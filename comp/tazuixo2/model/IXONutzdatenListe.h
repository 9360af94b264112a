#ifndef TAZU_IXO2_MODEL_IXONUTZDATENLISTE_H
#define TAZU_IXO2_MODEL_IXONUTZDATENLISTE_H

#include "tazu/plugin2/iface/INutzdaten.h"
#include "tazuixo2/model/IXODaten.h"

#include <memory>
#include <vector>

namespace tazu::ixo2 {

// The data blocks of one request in document order; handed to the
// request, which owns it from then on.
class IXONutzdatenListe : public plugin2::iface::INutzdaten {
public:
    IXONutzdatenListe() = default;
    ~IXONutzdatenListe() override;

    std::size_t size() const { return blocks.size(); }
    bool empty() const { return blocks.empty(); }
    // std::out_of_range("invalid vector subscript") outside the list.
    IXODaten& at(std::size_t i);
    const IXODaten& at(std::size_t i) const;
    void add(std::unique_ptr<IXODaten> block);
    void add(IXODaten* block) { add(std::unique_ptr<IXODaten>(block)); }
    void dump() const override;

private:
    std::vector<std::unique_ptr<IXODaten>> blocks;
};

// The request's data as the frame's list, or null for anything else.
IXONutzdatenListe* asNutzdatenListe(plugin2::iface::INutzdaten* daten);

} // namespace tazu::ixo2

#endif
