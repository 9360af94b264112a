#ifndef MORVELRULES_FORMATS_NUMBERSHAPE_H
#define MORVELRULES_FORMATS_NUMBERSHAPE_H

#include <string>
#include <string_view>

namespace morvelrules_48_0 {

// One of the shapes a number format tests its values against: an optional
// or required sign, a run of digits and a decimal part after a separator,
// each with a length range. It reads the text in one pass and gives the
// verdict of the regular expression regexText() describes, matched against
// the whole text. A shape whose expression the regex library would refuse
// or that asks for more digits than a number ever has (beyond
// kMaxScannedCount) leaves the verdict to that expression instead.
class NumberShape {
public:
    enum class Sign { None, Plus, OptionalMinus };
    static constexpr int kUnbounded = -1;
    static constexpr int kMaxScannedCount = 1000;

    NumberShape() = default;
    // "[+][0-9]+(T[0-9]+)?" (Plus) or "[-]?[0-9]+(T[0-9]+)?".
    static NumberShape withOptionalFraction(Sign sign, char separator);
    // "[-]?[0-9]+T[0-9]{n}".
    static NumberShape exactFraction(char separator, int n);
    // "[-]?[0-9]+(T[0-9]{0,m})?".
    static NumberShape fractionUpTo(char separator, int m);
    // "[-]?[0-9]+T[0-9]{n,m}".
    static NumberShape fractionBetween(char separator, int n, int m);
    // "[-]?[0-9]{1,v}".
    static NumberShape integerUpTo(int v);

    // False for a shape made by the default constructor, which stands for
    // the empty expression: it matches the empty text alone.
    bool isSet() const { return set; }
    bool matches(std::string_view text) const;
    const std::string& regexText() const { return regex; }

private:
    // "[-]?[0-9]+T[0-9]{counts}", with n to m decimal places.
    static NumberShape requiredFraction(char separator, int n, int m, const std::string& countsInRegex);
    bool scan(std::string_view text) const;

    bool set = false;
    bool scanned = true;
    Sign sign = Sign::OptionalMinus;
    int integerMin = 1;
    int integerMax = kUnbounded;
    bool fractionAllowed = false;
    bool fractionRequired = false;
    int fractionMin = 0;
    int fractionMax = kUnbounded;
    char separator = '.';
    std::string regex;
};

}  // namespace morvelrules_48_0

#endif
