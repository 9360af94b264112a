#ifndef MORVELRULES_FORMATS_DATUMMUSTER_H
#define MORVELRULES_FORMATS_DATUMMUSTER_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <boost/date_time/posix_time/ptime.hpp>

#include "ruleruntime/formats/RtRegex.h"

namespace morvelrules_48_0 {

class TeilbekanntesDatum;

// The pattern engine of date texts: tokens dd/d, MM/M, yyyy, HH, mm, ss,
// the quoted literal 'T', and separator characters.

using DatumTeile = std::map<char, std::uint16_t>;

// The first character that is not 'M', 'd' or 'y'; "" when there is none.
std::string getMusterTrenner(const std::string& muster);
// What remains of the pattern without its token letters, in order.
std::vector<char> getMusterTrennzeichen(const std::string& muster);
// The token letters 'd', 'M', 'y', 'H', 'm', 's' in the order of the pattern.
std::vector<char> buildDatumPartsList(const std::string& muster);
std::string patternToRegexText(const std::string& muster);
RtRegex patternToRegex(const std::string& muster);
// The numbers of a date text; empty when it does not fit the pattern.
std::vector<std::uint16_t> extractDatumNumbers(const std::string& wert, const std::string& muster);
// Token letter -> number; empty unless there is one number per token.
DatumTeile DatumPartsList(const std::string& wert, const std::string& muster);
bool istGueltigesDatumTeile(const DatumTeile& teile);
// monat or jahr -1: not known (31 days, no leap year).
bool istGueltigerTag(int tag, int monat, int jahr);
// Throws the calendar's std::out_of_range for impossible parts.
boost::posix_time::ptime datumAusTeilen(const DatumTeile& teile);
// Without validation: defaults 1.1.1970 00:00:00 for missing parts.
boost::posix_time::ptime parseTeilbekanntesDatum(const TeilbekanntesDatum& datum);
// std::runtime_error ("ParserFehler - ...") when the text names no valid date.
boost::posix_time::ptime parseDatumStreng(const TeilbekanntesDatum& datum);
bool hasParsableParts(const TeilbekanntesDatum& datum);
std::string formatDatum(const boost::posix_time::ptime& zeit, const std::string& muster);
// The pattern as messages show it: "dd.MM.yyyy" gives "TT.MM.JJJJ".
std::string deutschesDatumsformat(const std::string& muster);
bool hatTagMonatOhneJahr(const std::string& muster);
// The order of dates: open parts sort after every known date of their span.
boost::posix_time::ptime vergleichsschluessel(const TeilbekanntesDatum& datum);

}  // namespace morvelrules_48_0

#endif
