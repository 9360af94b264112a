/*
 * Turns display information into ready settings and passes questions about dates on to
 * datumDarstellung. The constructor reads and checks the values once and keeps the results in
 * members. The methods that convert a date or a date range, or give the display pattern, hand
 * their input back unchanged when the information is empty; those for the range separator, the
 * trailing dot and the lengths ask datumDarstellung in either case.
 */
#include "ruleruntime/meta/DarstellungsEinstellungen.h"

#include "ruleruntime/meta/UngueltigeDarstellungsInformationException.h"

namespace morvelrules_48_0 {

DarstellungsEinstellungen::DarstellungsEinstellungen(char standardDezimalTrenner,
                                                     const DarstellungsInformation& info, int jahr)
    : information(info),
      datumDarstellung(jahr, info),
      standardDezimalTrenner(standardDezimalTrenner),
      dezimalTrenner(standardDezimalTrenner) {
    if (information.hasWert("DezimalTrenner")) {
        const std::string& wert = information.getWert("DezimalTrenner");
        // Only exactly "." or "," passes; an empty text or one such as ",," throws, and no object
        // comes into being. With ",", dezimalTrenner becomes ',' while standardDezimalTrenner
        // keeps the value passed in.
        if (wert != "." && wert != ",") {
            throw UngueltigeDarstellungsInformationException("Ungueltiger Dezimaltrenner '" + wert +
                                                             "' in Darstellungsinformation.");
        }
        dezimalTrenner = wert[0];
        // Tells a separator that was given from the standard one, even where both are the same
        // character.
        hatDezimalTrenner = true;
    }
    wertWahr = information.getWert("WertWahr");
    wertFalsch = information.getWert("WertFalsch");
    // Only the exact text "j" switches a conversion on; "J" or "ja" leaves it off.
    konvertiereSteuernummer = information.getWert("KonvertiereSteuernummer") == "j";
    konvertiereEnumerationen = information.getWert("KonvertiereEnumerationen") == "j";
}

// With empty information neither muster nor teilbekannt is looked at, so a value that does not fit
// the pattern comes back as it is too.
std::string DarstellungsEinstellungen::dateToDisplay(const std::string& wert, const std::string& muster,
                                                     bool teilbekannt) const {
    return information.isEmpty() ? wert : datumDarstellung.toDisplay(wert, muster, teilbekannt);
}

std::string DarstellungsEinstellungen::dateToInternal(const std::string& wert, const std::string& muster,
                                                      bool teilbekannt) const {
    return information.isEmpty() ? wert : datumDarstellung.toInternal(wert, muster, teilbekannt);
}

std::string DarstellungsEinstellungen::dateRangeToDisplay(const std::string& wert, const std::string& muster,
                                                          const std::string& trenner, int variante) const {
    return information.isEmpty() ? wert : datumDarstellung.rangeToDisplay(wert, muster, trenner, variante);
}

std::string DarstellungsEinstellungen::dateRangeToInternal(const std::string& wert, const std::string& muster,
                                                           const std::string& trenner, int variante) const {
    return information.isEmpty() ? wert : datumDarstellung.rangeToInternal(wert, muster, trenner, variante);
}

// Follows the same test as the conversions, so that pattern and value stay in step: where values
// are left alone, so is muster.
std::string DarstellungsEinstellungen::dateDisplayPattern(const std::string& muster) const {
    return information.isEmpty() ? muster : datumDarstellung.displayPattern(muster);
}

std::string DarstellungsEinstellungen::dateRangeSeparatorOr(const std::string& trenner) const {
    return datumDarstellung.rangeSeparatorOr(trenner);
}

bool DarstellungsEinstellungen::dateAppendsTrailingDot(const std::string& muster) const {
    return datumDarstellung.appendsTrailingDot(muster);
}

int DarstellungsEinstellungen::dateDisplayLength(const std::string& muster) const {
    return datumDarstellung.displayLength(muster);
}

int DarstellungsEinstellungen::dateDisplayLengthPlain(const std::string& muster) const {
    return datumDarstellung.displayLengthPlain(muster);
}

int DarstellungsEinstellungen::dateRangeDisplayLength(const std::string& muster,
                                                      const std::string& trenner) const {
    return datumDarstellung.rangeDisplayLength(muster, trenner);
}

int DarstellungsEinstellungen::dateRangeDisplayLengthPlain(const std::string& muster,
                                                           const std::string& trenner) const {
    return datumDarstellung.rangeDisplayLengthPlain(muster, trenner);
}

// Index 0 gives a backslash and a dot, because a bare dot in a regular expression matches nearly
// any character; the comma needs no escape. Every other index, negative ones included, gives the
// comma.
std::string dezimalTrennerAlsRegex(int index) {
    return index == 0 ? std::string("\\.") : std::string(",");
}

}  // namespace morvelrules_48_0
