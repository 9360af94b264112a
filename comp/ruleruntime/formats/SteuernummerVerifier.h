#ifndef MORVELRULES_FORMATS_STEUERNUMMERVERIFIER_H
#define MORVELRULES_FORMATS_STEUERNUMMERVERIFIER_H

#include <map>
#include <string>
#include <vector>

#include <boost/thread/mutex.hpp>

#include "ruleruntime/formats/IFeldtypVordefiniert.h"
#include "ruleruntime/formats/RtRegex.h"

namespace morvelrules_48_0 {

class IFormatierung;

// Verifier of the 13-digit internal tax number and converter between it
// and the display form of the Land ("93/123/45678@28"). Layouts, offices,
// negative patterns and check-digit methods come from the definition data.
class SteuernummerVerifier : public IFeldtypVordefiniert {
public:
    SteuernummerVerifier() = default;
    SteuernummerVerifier(const SteuernummerVerifier&) = delete;
    SteuernummerVerifier& operator=(const SteuernummerVerifier&) = delete;

    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
    // Display form with "@" and the Land number to the internal form. A
    // value that does not convert comes back with the conversion message.
    // std::runtime_error without definition data (a program error).
    KonvertierungsErgebnis convertToInternal(const std::string& wert,
                                             const IDefdatenSteuernummer* defdaten) const override;
    KonvertierungsErgebnis convertToDisplay(const std::string& wert,
                                            const IDefdatenSteuernummer* defdaten) const override;

    // The shared check of tax numbers, federal tax numbers and the file
    // numbers of the city states.
    int pruefeSteuernummer(const std::string& wert, const IDefdatenSteuernummer* defdaten, const RtRegex& form,
                           bool finanzamtBekannt) const;
    std::string getFehlertextZuPruefung(const std::string& wert, const IDefdatenSteuernummer* defdaten) const;
    // The compiled display pattern of a layout, compiled once per layout.
    const RtRegex& getAnzeigeMuster(const IFormatierung& formatierung) const;

    // Land 28, F 2, digits "93" give "2893"; Land 91, F 3, "143" give "9143".
    static std::string bildeBundesfinanzamtsnummer(int landnummer, const std::string& finanzamtsziffern,
                                                   int stellenFinanzamt);

    static bool pruefe11erVerfahren(const std::string& wert, int pruefziffer, const std::vector<int>& faktoren);
    static bool pruefe2erVerfahren(const std::string& wert, int pruefziffer, const std::vector<int>& faktoren,
                                   const std::vector<int>& summanden);
    static bool pruefeModifiziertes11erVerfahren(const std::string& wert, int pruefziffer,
                                                 const std::vector<int>& faktoren);
    static bool pruefe11erVerfahrenNRW(const std::string& wert, int pruefziffer, const std::vector<int>& faktoren);

    // std::domain_error "Parameter ist negativ." for negative arguments.
    static int letzteZiffer(int n);
    static int quersumme(int n);
    static int einstelligeQuersumme(int n);

    // "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben."
    static const std::string kKonvertierungsmeldung;

private:
    // The display patterns are built from the host's Land layouts, not from
    // the data type's description: they stay in a cache of this verifier,
    // under a lock of its own, so host data never fills the shared pattern
    // cache of the field formats.
    mutable boost::mutex mutex;
    mutable std::map<std::string, RtRegex> anzeigeMuster;
};

const SteuernummerVerifier& getSteuernummerVerifier();

}  // namespace morvelrules_48_0

#endif
