#ifndef MORVELRULES_META_DATENIMPL_H
#define MORVELRULES_META_DATENIMPL_H

#include <map>
#include <string>

#include "ruleruntime/core/RtExternalIdentifier.h"
#include "ruleruntime/meta/IDaten.h"

namespace morvelrules_48_0 {

// An in-memory value store, for checks of single values outside a
// validation run (and for anyone who needs a plain IDaten).
class DatenImpl : public IDaten {
public:
    using Werte = std::map<RtExternalIdentifier, std::string>;

    std::string getWert(const IIdentifier* identifier) const override;
    std::string getXPath(const IIdentifier* identifier) const override;
    IDatenIterator* createIterator() const override;
    // The first value stored under an identifier stays.
    void addWert(const IIdentifier* identifier, const std::string& wert) override;

    const Werte& getWerte() const { return werte; }

private:
    Werte werte;
};

}  // namespace morvelrules_48_0

#endif
