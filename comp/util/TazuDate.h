#ifndef TAZU_UTIL_TAZUDATE_H
#define TAZU_UTIL_TAZUDATE_H

#include <cstdint>
#include <string>

#include "util/SimpleDate.h"
#include "util/SimpleTime.h"

namespace tazu::util {

struct TazuDuration {
    std::int32_t positive = 1; // 1 when the first is not earlier than the second
    std::int32_t days = 0;
    std::int32_t hours = 0;
    std::int32_t seconds = 0;
    std::int32_t minutes = 0;
    std::int32_t milliseconds = 0;
};

// A date with a time of day, local time, no time zones.
class TazuDate : public SimpleDate, public SimpleTime {
public:
    TazuDate(); // today and now
    TazuDate(const TazuDate&) = default;
    TazuDate& operator=(const TazuDate&) = default;
    TazuDate(const SimpleDate& date, const SimpleTime& time) : SimpleDate(date), SimpleTime(time) {}
    // "dd.mm.yyyy HH:MM:SS" (the time part may be missing).
    explicit TazuDate(const std::string& text);

    // The millisecond value that orders dates. Computed in 128 bits: years
    // near the 32-bit limits give values beyond 64 bits.
    __int128 exactMillis() const {
        return static_cast<__int128>(dayNumber()) * 86400000 + millisOfDay();
    }
    // The same in 64 bits, held at the edges of the range.
    std::int64_t millis() const;

    std::string format(const std::string& pattern) const;
    std::string toString() const; // "HH:MM:SS dd.mm.yyyy"

    TazuDate addDays(std::int64_t n) const;
    TazuDate subtractDays(std::int64_t n) const;
    TazuDate& add(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hours,
                  std::int32_t minutes, std::int32_t seconds, std::int32_t milliseconds);
    TazuDate& subtract(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hours,
                       std::int32_t minutes, std::int32_t seconds, std::int32_t milliseconds);

    // Throws boost::numeric::bad_numeric_cast when the days exceed 32 bits.
    TazuDuration difference(const TazuDate& other) const;
};

bool operator==(const TazuDate& a, const TazuDate& b);
bool operator!=(const TazuDate& a, const TazuDate& b);
bool operator<(const TazuDate& a, const TazuDate& b);
bool operator<=(const TazuDate& a, const TazuDate& b);
bool operator>(const TazuDate& a, const TazuDate& b);
bool operator>=(const TazuDate& a, const TazuDate& b);

// Reads "yyyymmddHHMMSS"; false only for an empty or blank text (the date
// stays unchanged). Fields that cannot be read become 0; no range check.
bool parseTazuDate(const std::string& text, TazuDate& date);

} // namespace tazu::util

#endif
