#ifndef TAZU_IXO2_MODEL_IXOEERKLDATEN_H
#define TAZU_IXO2_MODEL_IXOEERKLDATEN_H

#include "tazuixo2/model/IXOErklDaten.h"

#include <vector>

namespace tazu::ixo2 {

// A declaration-case block read as eXML: the Vorsatz values live under
// "/Vorsatz/", and field paths are written as indexed XPaths.
class IXOEErklDaten : public IXOErklDaten {
public:
    IXOEErklDaten();
    IXOEErklDaten(const IXOEErklDaten& other) = default;
    ~IXOEErklDaten() override = default;

    std::string getXPath(const morvelrules_48_0::IIdentifier* identifier) const override;
    void dump() const override;
    // "/Vorsatz/StNr" when "/Vorsatz/OrdNrArt" is "S", else the Ordnungsbegriff.
    std::string getStNr() const override;

protected:
    IXOIdentifier vorsatzIdentifier(VorsatzFeld feld) const override;
};

} // namespace tazu::ixo2

#endif
