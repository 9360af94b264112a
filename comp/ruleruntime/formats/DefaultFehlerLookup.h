#ifndef MORVELRULES_FORMATS_DEFAULTFEHLERLOOKUP_H
#define MORVELRULES_FORMATS_DEFAULTFEHLERLOOKUP_H

#include <string>

#include "ruleruntime/formats/IFeldtypVordefiniertFehlerIds.h"
#include "ruleruntime/formats/IFormaleFehlerConstants.h"

namespace morvelrules_48_0 {

// Looks up the German texts of formal errors in the embedded catalogue,
// which is loaded on the first lookup of a non-zero number or id.
// Texts carry the runtime placeholders ("$<fieldName>$", "<maxLength>" ...).
class DefaultFehlerLookup : public IFeldtypVordefiniertFehlerIds, public IFormaleFehlerConstants {
public:
    ~DefaultFehlerLookup() override = default;
    // "" for id 0; the key's text for -1 when it has one, else for the id;
    // std::runtime_error when the catalogue holds neither.
    virtual std::string getText(const std::string& errorKey, int fehlerId) const;
    // "" for 0; std::runtime_error for a number without a text.
    virtual std::string getRuntimeText(int runtimeFormalError) const;
};

std::string getRuntimeFehlertext(int runtimeFormalError);
std::string getFehlertext(const std::string& errorKey, int fehlerId);

}  // namespace morvelrules_48_0

#endif
