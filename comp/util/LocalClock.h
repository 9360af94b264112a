#ifndef TAZU_UTIL_LOCALCLOCK_H
#define TAZU_UTIL_LOCALCLOCK_H

#include <cstdint>
#include <ctime>

namespace tazu::util {

// The local calendar time now (year since 1900, month 0-based, as std::tm).
std::tm currentLocalTime();
// The millisecond part (0 to 999) of the current time.
int currentMilliseconds();
// Seconds and microseconds since 1 January 1970, minutes west of UTC and the
// daylight-saving flag; each output may be null. Returns 0.
int getTimeOfDay(std::int64_t* seconds, std::int64_t* microseconds, int* minutesWest, int* dst);
// A file time (100-nanosecond units since 1601) as seconds and microseconds
// since 1970.
void fileTimeToTimeval(std::uint64_t fileTime, std::int64_t& seconds, std::int64_t& microseconds);

} // namespace tazu::util

#endif
