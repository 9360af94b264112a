#ifndef MORVELRULES_FORMATS_DATUMOPERATIONEN_H
#define MORVELRULES_FORMATS_DATUMOPERATIONEN_H

#include <string>

#include <boost/date_time/posix_time/ptime.hpp>

namespace morvelrules_48_0 {

class TeilbekanntesDatum;
class Bereichsgrenze;

// Date operations of the rule API. Everything that builds a date-time
// answers not-a-date-time instead of throwing when the input forms no date.

// Midnight of the day; not-a-date-time outside the calendar (years 1400 to 9999).
boost::posix_time::ptime dateFromParts(int tag, int monat, int jahr);
// 1970-01-01 at that time.
boost::posix_time::ptime timeFromParts(int stunde, int minute, int sekunde);
boost::posix_time::ptime combineDateAndTime(const boost::posix_time::ptime& datum,
                                            const boost::posix_time::ptime& zeit);

// Completes a date without year by the year and reads it.
boost::posix_time::ptime completeAndParseDate(const TeilbekanntesDatum& datum, int jahr);
// Completes missing year, month and day for the begin or end of a span.
boost::posix_time::ptime toDateForBound(const TeilbekanntesDatum& datum, const Bereichsgrenze& grenze, int jahr);
const Bereichsgrenze& boundFor(bool beginn);

// Fixed-position test of a date text under "dd", "MM", "yyyy" or "yy".
bool datumTextPlausibel(const std::string& wert, const std::string& muster);
// The full year of a two-digit year, not later than the current year.
int zweistelligesJahr(int jahr);

std::string monatsToken(bool kurz);
std::string tagesToken(bool kurz);
std::string kurzesMuster(const std::string& muster);
std::string langesMuster(const std::string& muster);

}  // namespace morvelrules_48_0

#endif
