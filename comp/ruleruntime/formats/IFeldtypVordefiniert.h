#ifndef MORVELRULES_FORMATS_IFELDTYPVORDEFINIERT_H
#define MORVELRULES_FORMATS_IFELDTYPVORDEFINIERT_H

#include <string>
#include <utility>

namespace morvelrules_48_0 {

class IDefdatenSteuernummer;

// (converted value, message); an empty message means success.
using KonvertierungsErgebnis = std::pair<std::string, std::string>;

// The verifier of one predefined field type. verify answers an error id
// (0: valid) and never throws for a bad value.
class IFeldtypVordefiniert {
public:
    virtual ~IFeldtypVordefiniert() = default;
    virtual int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const = 0;
    // Most types store a value as it is shown; they keep these, which hand
    // the value back unchanged with an empty message.
    virtual KonvertierungsErgebnis convertToInternal(const std::string& wert, const IDefdatenSteuernummer*) const {
        return {wert, std::string()};
    }
    virtual KonvertierungsErgebnis convertToDisplay(const std::string& wert, const IDefdatenSteuernummer*) const {
        return {wert, std::string()};
    }
};

// The shared verifier of a type name ("IDNr", "Steuernummer", "EMail", ...);
// std::runtime_error "Ungueltiger Vordefinierter Typ" for any other name.
const IFeldtypVordefiniert& getFeldtypVordefiniert(const std::string& typName);

}  // namespace morvelrules_48_0

#endif
