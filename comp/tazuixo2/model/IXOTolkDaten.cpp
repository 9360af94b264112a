/*
 * Stores and finds ReferenzIds by field and hands out iterators over them.
 */
#include "tazuixo2/model/IXOTolkDaten.h"

#include "tazuixo2/model/IXOTolkDatenIterator.h"

namespace tazu::ixo2 {

std::string IXOTolkDaten::getReferenzId(const morvelrules_48_0::IIdentifier* identifier) const {
    if (!identifier)
        return std::string();
    const auto it = referenzIds.find(IXOIdentifier(*identifier));
    return it == referenzIds.end() ? std::string() : it->second;
}

void IXOTolkDaten::setReferenzId(const morvelrules_48_0::IIdentifier* identifier, const std::string& referenzId) {
    // Replaces an earlier ReferenzId of the same field; a null identifier is ignored.
    if (identifier)
        referenzIds[IXOIdentifier(*identifier)] = referenzId;
}

// The iterator is allocated with new and kept nowhere here, so the caller must delete it.
morvelrules_48_0::ITolkDatenIterator* IXOTolkDaten::createIterator() const {
    return new IXOTolkDatenIterator(referenzIds);
}

} // namespace tazu::ixo2
