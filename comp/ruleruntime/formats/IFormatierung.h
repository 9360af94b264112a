#ifndef MORVELRULES_FORMATS_IFORMATIERUNG_H
#define MORVELRULES_FORMATS_IFORMATIERUNG_H

#include <string>

namespace morvelrules_48_0 {

// The display layout of tax numbers in one Land, as the host's definition
// data describe it: digit counts of the parts and the texts around them.
class IFormatierung {
public:
    virtual ~IFormatierung() = default;
    virtual int getStellenBezirk() const = 0;
    virtual int getStellenFinanzamt() const = 0;
    virtual int getStellenReserve() const = 0;
    virtual int getStellenUnterscheidung() const = 0;
    virtual std::string getPraefix() const = 0;
    virtual std::string getTrenner1() const = 0;
    virtual std::string getTrenner2() const = 0;
    virtual std::string getTrenner3() const = 0;
};

}  // namespace morvelrules_48_0

#endif
