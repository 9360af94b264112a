#ifndef MORVELRULES_FORMATS_IRLANDVALIDATOR_H
#define MORVELRULES_FORMATS_IRLANDVALIDATOR_H

#include <string>
#include <vector>

#include "ruleruntime/formats/IUstIdNrValidator.h"
#include "ruleruntime/formats/UstIdNrValidatorBase.h"

namespace morvelrules_48_0 {

// VAT numbers with the prefix IE: modulus 23 with a check letter.
class IrlandValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& national) const override;
    std::string getLaendercode() const override;
private:
    // 'A'-'V' 1 .. 22, 'W' 0, -1 for anything else.
    static int buchstabenwert(char c) { return c == 'W' ? 0 : (c >= 'A' && c <= 'V' ? c - 'A' + 1 : -1); }
};

}  // namespace morvelrules_48_0

#endif
