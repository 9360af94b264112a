#ifndef MORVELRULES_FORMATS_RUNTIMEKONSTANTEN_H
#define MORVELRULES_FORMATS_RUNTIMEKONSTANTEN_H

#include <string>

namespace morvelrules_48_0 {

// Text fragments the runtime shares, built once at load time.
struct RuntimeKonstanten {
    // The text form of field references in rule messages.
    static const std::string Pfeil;          // "->"
    static const std::string PunktWert;      // ".Wert"
    static const std::string IndexAuf;       // "index("
    // The reporting controller's placeholder for a field value.
    static const std::string FeldWertPlatzhalter;  // "$<fieldName>.Value$"
    // Relative index expressions in rule messages.
    static const std::string RelativerIndex;  // "#\d+[+-]\d+"
    // What "#LfdNr.AnlageNBez" stands for with index 1 and 2.
    static const std::string PersonA;
    static const std::string PersonB;
    // The value the formal check passes for a string that keeps its raw value.
    static const std::string Rohwert;  // "X"
    static const std::string Jahresmuster;  // "yyyy"
    // The index markers -2, -4 and -6 as decimal texts.
    static const std::string KeinUsb;
    static const std::string SemantischerIndex;
    static const std::string Schluesselebene;
};

}  // namespace morvelrules_48_0

#endif
