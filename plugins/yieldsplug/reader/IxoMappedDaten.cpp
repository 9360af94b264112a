/*
 * Translates between XPaths and identifiers through the block's own mapping, on the way into the
 * IXODaten store and back out.
 */
#include "reader/IxoMappedDaten.h"

namespace tazu::ixo2 {

bool IxoMappedDaten::addWertByXPath(const std::string& xpath, const std::string& wert) {
    const std::optional<IXOIdentifier> id = mapping.getIdentifier(xpath);
    if (!id) return false;
    addWert(&*id, wert);
    return true;
}

bool IxoMappedDaten::addWertByXPath(const ElementXPath& xpath, const std::string& wert) {
    const std::optional<IXOIdentifier> id = mapping.getIdentifier(xpath);
    if (!id) return false;
    addWert(&*id, wert);
    return true;
}

std::string IxoMappedDaten::getXPath(const morvelrules_48_0::IIdentifier* identifier) const {
    if (identifier == nullptr) return std::string();
    const std::string xpath = mapping.getXPath(*identifier);
    // The mapping answers an empty text for an unmapped field or an identifier with a Usb; the
    // identifier's own path then stands in.
    return xpath.empty() ? identifier->getPath() : xpath;
}

}  // namespace tazu::ixo2
