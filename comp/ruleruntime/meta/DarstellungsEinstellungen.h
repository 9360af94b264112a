#ifndef MORVELRULES_META_DARSTELLUNGSEINSTELLUNGEN_H
#define MORVELRULES_META_DARSTELLUNGSEINSTELLUNGEN_H

#include <string>

#include "ruleruntime/formats/DatumDarstellung.h"
#include "ruleruntime/meta/DarstellungsInformation.h"

namespace morvelrules_48_0 {

// The checked display settings of one run, read from a display
// information: decimal separator, yes/no texts, conversion switches and
// the date presentation.
class DarstellungsEinstellungen {
public:
    // Throws UngueltigeDarstellungsInformationException for a bad setting.
    DarstellungsEinstellungen(char standardDezimalTrenner, const DarstellungsInformation& information,
                              int jahr);

    char getDezimalTrenner() const { return dezimalTrenner; }
    char getStandardDezimalTrenner() const { return standardDezimalTrenner; }
    bool hasDezimalTrenner() const { return hatDezimalTrenner; }
    bool isDezimalKomma() const { return dezimalTrenner != '.'; }
    // "null" when unset.
    const std::string& getWertWahr() const { return wertWahr; }
    const std::string& getWertFalsch() const { return wertFalsch; }
    bool isKonvertiereSteuernummer() const { return konvertiereSteuernummer; }
    bool isKonvertiereEnumerationen() const { return konvertiereEnumerationen; }
    const DarstellungsInformation& getInformation() const { return information; }

    // With an empty information the texts and patterns stay as given.
    std::string dateToDisplay(const std::string& wert, const std::string& muster, bool teilbekannt) const;
    std::string dateToInternal(const std::string& wert, const std::string& muster, bool teilbekannt) const;
    std::string dateRangeToDisplay(const std::string& wert, const std::string& muster,
                                   const std::string& trenner, int variante) const;
    std::string dateRangeToInternal(const std::string& wert, const std::string& muster,
                                    const std::string& trenner, int variante) const;
    std::string dateDisplayPattern(const std::string& muster) const;
    std::string dateRangeSeparatorOr(const std::string& trenner) const;
    bool dateAppendsTrailingDot(const std::string& muster) const;
    int dateDisplayLength(const std::string& muster) const;
    int dateDisplayLengthPlain(const std::string& muster) const;
    int dateRangeDisplayLength(const std::string& muster, const std::string& trenner) const;
    int dateRangeDisplayLengthPlain(const std::string& muster, const std::string& trenner) const;

private:
    DarstellungsInformation information;
    DatumDarstellung datumDarstellung;
    bool konvertiereSteuernummer = false;
    bool konvertiereEnumerationen = false;
    bool hatDezimalTrenner = false;
    std::string wertWahr;
    std::string wertFalsch;
    char standardDezimalTrenner;
    char dezimalTrenner;
};

// Index 0: the escaped dot of a regular expression; index 1: ",".
std::string dezimalTrennerAlsRegex(int index);

}  // namespace morvelrules_48_0

#endif
