#ifndef MORVELRULES_FORMATS_IDEFDATENSTEUERNUMMER_H
#define MORVELRULES_FORMATS_IDEFDATENSTEUERNUMMER_H

#include <string>
#include <utility>
#include <vector>

#include "ruleruntime/formats/IFormatierung.h"
#include "ruleruntime/formats/IPruefziffernverfahrenDefinition.h"

namespace morvelrules_48_0 {

// One negative pattern of a Land: first the pattern text, then whatever
// the host tells about it.
using NegativmusterEintrag = std::pair<std::string, std::string>;
using NegativmusterListe = std::vector<NegativmusterEintrag>;

// The runtime's view of the host's tax definition data. The plug-in frame
// implements it over the host object. A returned pointer or reference stays
// valid until the next call of the same operation on the same object; the
// operations are const because a validation run only reads the data (an
// implementation that reloads per call keeps its result objects mutable).
class IDefdatenSteuernummer {
public:
    virtual ~IDefdatenSteuernummer() = default;
    // Layout of the Land with this two-digit number; never null.
    virtual const IFormatierung* getFormatierung(int landnummer) const = 0;
    // Whether the host knows the four-digit tax-office number.
    virtual bool getZahlwert(int finanzamtsnummer) const = 0;
    // Check-digit method of (Land, tax office, district); never null.
    virtual const IPruefziffernverfahrenDefinition* getPruefziffernverfahren(int landnummer, int finanzamtsnummer,
                                                                             int bezirksnummer) const = 0;
    virtual std::string getTextwert(int wert) const = 0;
    virtual const NegativmusterListe& getNegativmuster(int landnummer) const = 0;
    // Whether the host accepts the Land code ("BY", "NW", ...).
    virtual bool pruefeWert(const std::string& landeskuerzel) const = 0;
    // The host's second question about a tax office (used for the offices
    // of assessment file numbers beyond the built-in table).
    virtual bool getZahlwert2(int finanzamtsnummer) const = 0;
};

}  // namespace morvelrules_48_0

#endif
