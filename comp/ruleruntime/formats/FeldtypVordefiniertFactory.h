#ifndef MORVELRULES_FORMATS_FELDTYPVORDEFINIERTFACTORY_H
#define MORVELRULES_FORMATS_FELDTYPVORDEFINIERTFACTORY_H

#include <string>

#include "ruleruntime/formats/IFeldtypVordefiniert.h"

namespace morvelrules_48_0 {

// The fourteen predefined type names.
struct VordefinierteTypNamen {
    static const std::string IDNr;
    static const std::string Steuernummer;
    static const std::string Bundesfinanzamtsnummer;
    static const std::string Laenderkuerzel;
    static const std::string UStIdNr;
    static const std::string Bundessteuernummer;
    static const std::string EMail;
    static const std::string IBAN;
    static const std::string BIC;
    static const std::string DATUM_MMJJ;
    static const std::string DATUM_TTMMJJ;
    static const std::string deutscheUStIdNr;
    static const std::string EinheitswertAktenzeichen;
    static const std::string WirtschaftsIdentifikationsnummer;
};

// Hands out the shared verifier of a type name; stateless.
class FeldtypVordefiniertFactory {
public:
    // std::runtime_error "Ungueltiger Vordefinierter Typ" for an unknown name.
    const IFeldtypVordefiniert& getFeldtypVordefiniert(const std::string& typName) const;
};

const FeldtypVordefiniertFactory& getFeldtypVordefiniertFactory();

}  // namespace morvelrules_48_0

#endif
