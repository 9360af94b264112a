#ifndef MORVELRULES_FORMATS_BELGIENVALIDATOR_H
#define MORVELRULES_FORMATS_BELGIENVALIDATOR_H

#include <string>
#include <vector>

#include "ruleruntime/formats/IUstIdNrValidator.h"
#include "ruleruntime/formats/UstIdNrValidatorBase.h"

namespace morvelrules_48_0 {

// VAT numbers with the prefix BE: modulus 97 over the first eight digits.
class BelgienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& national) const override;
    std::string getLaendercode() const override;
};

}  // namespace morvelrules_48_0

#endif
