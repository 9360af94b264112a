#ifndef MORVELRULES_FORMATS_IUSTIDNRVALIDATOR_H
#define MORVELRULES_FORMATS_IUSTIDNRVALIDATOR_H

#include <string>

namespace morvelrules_48_0 {

// The national check of a VAT identification number of one country.
class IUstIdNrValidator {
public:
    virtual ~IUstIdNrValidator() = default;
    // The number without its two-letter prefix; never throws.
    virtual bool check(const std::string& national) const = 0;
    // The VAT prefix the validator is registered under.
    virtual std::string getLaendercode() const = 0;
};

}  // namespace morvelrules_48_0

#endif
