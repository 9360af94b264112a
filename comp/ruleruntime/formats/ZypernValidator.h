#ifndef MORVELRULES_FORMATS_ZYPERNVALIDATOR_H
#define MORVELRULES_FORMATS_ZYPERNVALIDATOR_H

#include <string>
#include <vector>

#include "ruleruntime/formats/IUstIdNrValidator.h"
#include "ruleruntime/formats/UstIdNrValidatorBase.h"

namespace morvelrules_48_0 {

// VAT numbers with the prefix CY: check letter.
class ZypernValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& national) const override;
    std::string getLaendercode() const override;
};

}  // namespace morvelrules_48_0

#endif
