/*
 * Declares the check of Czech VAT numbers, whose private tests borrow the digit and number helpers
 * of the second base class.
 */
#ifndef MORVELRULES_FORMATS_TSCHECHIENVALIDATOR_H
#define MORVELRULES_FORMATS_TSCHECHIENVALIDATOR_H

#include <string>
#include <vector>

#include "ruleruntime/formats/IUstIdNrValidator.h"
#include "ruleruntime/formats/UstIdNrValidatorBase.h"

namespace morvelrules_48_0 {

// VAT numbers with the prefix CZ: modulus 11 and birth numbers.
class TschechienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool check(const std::string& national) const override;
    std::string getLaendercode() const override;
private:
    // Needs exactly nine characters, which check() ensures before the call.
    static bool geburtsnummer9(const std::string& national);
    static bool sondernummer(const std::string& national);
    static bool geburtsnummer10(const std::string& national);
    // Takes monat as written in the number, with any added 50 still in it.
    static bool geburtsdatumPlausibel(const std::string& national, int monat);
};

}  // namespace morvelrules_48_0

#endif
