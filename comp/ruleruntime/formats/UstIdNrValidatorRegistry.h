#ifndef MORVELRULES_FORMATS_USTIDNRVALIDATORREGISTRY_H
#define MORVELRULES_FORMATS_USTIDNRVALIDATORREGISTRY_H

#include <map>
#include <memory>
#include <string>

#include "ruleruntime/formats/IUstIdNrValidator.h"

namespace morvelrules_48_0 {

// The country validators by VAT prefix ("EL" for Greece, "XI" for
// Northern Ireland); built on first use and read-only afterwards.
class UstIdNrValidatorRegistry {
public:
    static const UstIdNrValidatorRegistry& instance();
    // Null when no validator is registered under the exact prefix.
    const IUstIdNrValidator* findValidator(const std::string& praefix) const;

private:
    UstIdNrValidatorRegistry();
    std::map<std::string, std::unique_ptr<IUstIdNrValidator>> validatoren;
};

}  // namespace morvelrules_48_0

#endif
