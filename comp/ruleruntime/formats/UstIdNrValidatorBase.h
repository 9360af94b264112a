#ifndef MORVELRULES_FORMATS_USTIDNRVALIDATORBASE_H
#define MORVELRULES_FORMATS_USTIDNRVALIDATORBASE_H

#include <cstdint>
#include <string>
#include <vector>

namespace morvelrules_48_0 {

// Second base of every country validator, with the small helpers their
// methods share. A helper that cannot read its text answers false.
class UstIdNrValidatorBase {
public:
    virtual ~UstIdNrValidatorBase() = default;

protected:
    // The digit values of the text; false when a character is no digit.
    static bool ziffern(const std::string& text, std::vector<int>& out);
    // Strict conversion: an optional sign and digits, nothing else.
    static bool zahl(const std::string& text, std::int64_t& out);
    static bool zahl32(const std::string& text, int& out);
    // Luhn doubling of a digit.
    static int luhn(int d) { return (2 * d) % 10 + d / 5; }
    static bool istZiffer(char c) { return c >= '0' && c <= '9'; }
    static bool istGrossbuchstabe(char c) { return c >= 'A' && c <= 'Z'; }
    // ISO/IEC 7064 MOD 11,10 check digit of the digits.
    static int mod1110(const std::vector<int>& d, std::size_t anzahl);
};

}  // namespace morvelrules_48_0

#endif
