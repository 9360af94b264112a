#ifndef MORVELRULES_FORMATS_FELDWERTPRUEFUNG_H
#define MORVELRULES_FORMATS_FELDWERTPRUEFUNG_H

#include <string>

namespace morvelrules_48_0 {

class DarstellungsEinstellungen;
class IDaten;
class IDefdatenSteuernummer;
class IErgebnis;
class IIdentifier;
class ValidationLogger;

// What the formal check hands to IFormatDefinition::check for one value.
// All pointers are borrowed for the call.
struct FeldWertPruefung {
    // The value in its internal (XML) form.
    std::string wert;
    // Names the field in reports and, through daten, in message texts.
    const IIdentifier* identifier = nullptr;
    IErgebnis* ergebnis = nullptr;
    // Set: findings are not reported, the result code stays the same.
    bool ohneMeldung = false;
    const DarstellungsEinstellungen* einstellungen = nullptr;
    const IDefdatenSteuernummer* defdaten = nullptr;
    const ValidationLogger* logger = nullptr;
    const IDaten* daten = nullptr;
};

}  // namespace morvelrules_48_0

#endif
