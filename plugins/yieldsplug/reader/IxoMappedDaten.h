#ifndef TAZU_IXO2_IXOMAPPEDDATEN_H
#define TAZU_IXO2_IXOMAPPEDDATEN_H

#include <string>

#include "reader/XPathMapping.h"
#include "tazuixo2/model/IXODaten.h"

namespace tazu::ixo2 {

// A data block of the XPath reader: values stored under the identifiers
// its mapping gives their XPaths, and answering by XPath in return. A
// value stored under its own XPath (no mapping) answers that XPath.
class IxoMappedDaten : public IXODaten {
public:
    explicit IxoMappedDaten(const XPathMapping& mapping) : mapping(mapping) {}
    ~IxoMappedDaten() override = default;

    // False, nothing stored, when the mapping has no identifier for the
    // XPath; InvalidXPathSyntax passes to the caller.
    bool addWertByXPath(const std::string& xpath, const std::string& wert);
    // The same for the path a read stands on (valid).
    bool addWertByXPath(const ElementXPath& xpath, const std::string& wert);
    std::string getXPath(const morvelrules_48_0::IIdentifier* identifier) const override;
    bool addMapping(const std::string& xpath, const std::string& feld) { return mapping.addMapping(xpath, feld); }

private:
    XPathMapping mapping;
};

}  // namespace tazu::ixo2

#endif
