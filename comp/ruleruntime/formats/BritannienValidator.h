#ifndef MORVELRULES_FORMATS_BRITANNIENVALIDATOR_H
#define MORVELRULES_FORMATS_BRITANNIENVALIDATOR_H

#include <string>
#include <vector>
#include <utility>

#include "ruleruntime/formats/IUstIdNrValidator.h"
#include "ruleruntime/formats/UstIdNrValidatorBase.h"

namespace morvelrules_48_0 {

// VAT numbers of Great Britain and Northern Ireland (GB, XI): government and health prefixes; modulus 97 and 9755 with range rules.
class BritannienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& national) const override;
    std::string getLaendercode() const override;
    explicit BritannienValidator(std::string laendercode) : laendercode(std::move(laendercode)) {}

private:
    static bool neunStellen(const std::string& neun);
    const std::string laendercode;
};

}  // namespace morvelrules_48_0

#endif
