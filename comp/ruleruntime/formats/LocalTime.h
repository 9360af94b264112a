#ifndef MORVELRULES_FORMATS_LOCALTIME_H
#define MORVELRULES_FORMATS_LOCALTIME_H

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/ptime.hpp>

namespace morvelrules_48_0 {

// German wall-clock time (CET/CEST) of a UTC time-point.
boost::posix_time::ptime utcToLocal(const boost::posix_time::ptime& utc);
// Now in German local time, at second resolution.
boost::posix_time::ptime localNow();
boost::gregorian::date localToday();

}  // namespace morvelrules_48_0

#endif
