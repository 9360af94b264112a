#ifndef MORVELRULES_META_IERGEBNIS_H
#define MORVELRULES_META_IERGEBNIS_H

#include <string>

namespace morvelrules_48_0 {

class IIdentifier;

// The result sink of one validation run.
class IErgebnis {
public:
    virtual ~IErgebnis() = default;
    virtual void fuegeInfoEin(const std::string& regelId, const std::string& schluessel,
                              const IIdentifier* identifier, const std::string& text) = 0;
    virtual void fuegeHinweisEin(const std::string& regelId, const std::string& schluessel,
                                 const IIdentifier* identifier, const std::string& text) = 0;
    virtual void fuegeFehlerEin(const std::string& regelId, const std::string& schluessel,
                                const IIdentifier* identifier, const std::string& text) = 0;
    // Entries recorded so far.
    virtual int getAnzahl() const = 0;
};

}  // namespace morvelrules_48_0

#endif
