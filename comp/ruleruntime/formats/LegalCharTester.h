#ifndef MORVELRULES_FORMATS_LEGALCHARTESTER_H
#define MORVELRULES_FORMATS_LEGALCHARTESTER_H

#include <cstdint>
#include <string>
#include <vector>

#include "ruleruntime/formats/LegalCharSet.h"

namespace morvelrules_48_0 {

// Whether every character of a UTF-8 value belongs to the data type's set.
class LegalCharTester {
public:
    // The set is read once, here, into one bit per UTF-16 code unit; null
    // admits nothing but the empty value.
    explicit LegalCharTester(const LegalCharSet* zeichen);
    virtual ~LegalCharTester() = default;
    // Undecodable UTF-8 and characters beyond three bytes are never legal.
    bool isLegal(const std::string& wert) const;

private:
    bool admits(std::uint16_t einheit) const { return (bits[einheit >> 6] >> (einheit & 63)) & 1U; }

    std::vector<std::uint64_t> bits;
};

}  // namespace morvelrules_48_0

#endif
