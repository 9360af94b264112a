#ifndef MORVELRULES_FORMATS_VORDEFINIERTERTYP_H
#define MORVELRULES_FORMATS_VORDEFINIERTERTYP_H

#include <string>

#include "ruleruntime/formats/IFeldtypVordefiniert.h"
#include "ruleruntime/formats/VordefiniertPruefErgebnis.h"

namespace morvelrules_48_0 {

class DarstellungsEinstellungen;
struct FeldWertPruefung;

// Binds a predefined type name to its verifier and error key, converts
// tax numbers and file numbers between display and XML form, and runs the
// verifier for the formal check.
class VordefinierterTyp {
public:
    explicit VordefinierterTyp(std::string typName) : typName(std::move(typName)) {}

    // (value, message); the message explains why nothing was converted.
    KonvertierungsErgebnis convert(const std::string& wert, const DarstellungsEinstellungen& einstellungen,
                                   bool zurAnzeige, const IDefdatenSteuernummer* defdaten) const;
    // "testIDNummer" for 705, else the key of the type; std::runtime_error
    // "FeldtypName nicht unterstuetzt!" for a name outside the table.
    std::string getErrorKey(int fehlerId) const;
    VordefiniertPruefErgebnis verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const;
    VordefiniertPruefErgebnis checkWithConversion(const FeldWertPruefung& pruefung) const;
    const std::string& getTypName() const { return typName; }

private:
    bool istKonvertierbar() const;
    const std::string typName;
};

}  // namespace morvelrules_48_0

#endif
