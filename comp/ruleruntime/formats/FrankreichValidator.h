#ifndef MORVELRULES_FORMATS_FRANKREICHVALIDATOR_H
#define MORVELRULES_FORMATS_FRANKREICHVALIDATOR_H

#include <string>
#include <vector>

#include "ruleruntime/formats/IUstIdNrValidator.h"
#include "ruleruntime/formats/UstIdNrValidatorBase.h"

namespace morvelrules_48_0 {

// VAT numbers with the prefix FR: digit key or letter key over the SIREN.
class FrankreichValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& national) const override;
    std::string getLaendercode() const override;
private:
    static bool ziffernschluessel(const std::string& national);
    static bool buchstabenschluessel(const std::string& national);
    // '0'-'9', 'A'-'H', 'J'-'N', 'P'-'Z' coded 0 .. 33; -1 for anything else.
    static int code(char c);
};

}  // namespace morvelrules_48_0

#endif
