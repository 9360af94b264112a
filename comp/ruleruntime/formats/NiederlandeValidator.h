#ifndef MORVELRULES_FORMATS_NIEDERLANDEVALIDATOR_H
#define MORVELRULES_FORMATS_NIEDERLANDEVALIDATOR_H

#include <string>
#include <vector>

#include "ruleruntime/formats/IUstIdNrValidator.h"
#include "ruleruntime/formats/UstIdNrValidatorBase.h"

namespace morvelrules_48_0 {

// VAT numbers with the prefix NL: modulus 11 with "B", or MOD 97-10 over the whole number.
class NiederlandeValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& national) const override;
    std::string getLaendercode() const override;
};

}  // namespace morvelrules_48_0

#endif
