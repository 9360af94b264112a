#ifndef MORVELRULES_FORMATS_LEGALCHARTESTER_H
#define MORVELRULES_FORMATS_LEGALCHARTESTER_H

#include <string>

#include "ruleruntime/formats/LegalCharSet.h"

namespace morvelrules_48_0 {

// Whether every character of a UTF-8 value belongs to the data type's set.
class LegalCharTester {
public:
    // The set is borrowed; null admits nothing but the empty value.
    explicit LegalCharTester(const LegalCharSet* zeichen) : zeichen(zeichen) {}
    virtual ~LegalCharTester() = default;
    // Undecodable UTF-8 and characters beyond three bytes are never legal.
    bool isLegal(const std::string& wert) const;

private:
    const LegalCharSet* zeichen;
};

}  // namespace morvelrules_48_0

#endif
