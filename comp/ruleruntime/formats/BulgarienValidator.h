#ifndef MORVELRULES_FORMATS_BULGARIENVALIDATOR_H
#define MORVELRULES_FORMATS_BULGARIENVALIDATOR_H

#include <string>
#include <vector>

#include "ruleruntime/formats/IUstIdNrValidator.h"
#include "ruleruntime/formats/UstIdNrValidatorBase.h"

namespace morvelrules_48_0 {

// VAT numbers with the prefix BG: modulus 11 with two weight sets; personal, foreigner and other numbers of ten digits.
class BulgarienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& national) const override;
    std::string getLaendercode() const override;
private:
    static bool personennummer(const std::string& national, const std::vector<int>& d);
    static bool auslaendernummer(const std::vector<int>& d);
    static bool sonstigeNummer(const std::vector<int>& d);
};

}  // namespace morvelrules_48_0

#endif
