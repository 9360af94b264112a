#ifndef TAZU_UTIL_SIMPLEDATE_H
#define TAZU_UTIL_SIMPLEDATE_H

#include <cstdint>
#include <string>

namespace tazu::util {

bool isLeapYear(std::int32_t year);
std::int32_t daysBeforeMonth(std::int32_t month, std::int32_t year);
std::int32_t monthOfDayOfYear(std::int32_t dayOfYear, std::int32_t year);

// A proleptic Gregorian calendar date; fields are not validated.
class SimpleDate {
public:
    SimpleDate(); // today, local time
    SimpleDate(std::int32_t year, std::int32_t month, std::int32_t day);
    virtual ~SimpleDate() = default;
    SimpleDate(const SimpleDate&) = default;
    SimpleDate& operator=(const SimpleDate&) = default;

    std::int32_t getYear() const { return year_; }
    std::int32_t getMonth() const { return month_; }
    std::int32_t getDay() const { return day_; }
    void setYear(std::int32_t v) { year_ = v; }
    void setMonth(std::int32_t v) { month_ = v; }
    void setDay(std::int32_t v) { day_ = v; }
    void setDate(std::int32_t year, std::int32_t month, std::int32_t day);

    std::int64_t dayNumber() const;
    std::int32_t dayOfYear() const;
    std::int64_t dateMillis() const; // held at the edges of the 64-bit range
    void setDayNumber(std::int64_t dayNumber);

    SimpleDate& addDays(std::int64_t n);
    SimpleDate& subtractDays(std::int64_t n);
    // Adds / subtracts the day-number value of the triple.
    SimpleDate& addDate(std::int32_t year, std::int32_t month, std::int32_t day);
    SimpleDate& subtractDate(std::int32_t year, std::int32_t month, std::int32_t day);

    SimpleDate operator+(std::int64_t days) const;
    SimpleDate operator-(std::int64_t days) const;
    SimpleDate& operator+=(std::int64_t days) { return addDays(days); }
    SimpleDate& operator-=(std::int64_t days) { return subtractDays(days); }
    SimpleDate operator+(const SimpleDate& other) const;
    SimpleDate operator-(const SimpleDate& other) const;

    std::string toString() const; // dd.mm.yyyy
    std::string format(const std::string& pattern) const;
    // "dd.mm.yyyy"; a part that is no number throws boost::bad_lexical_cast.
    void parse(const std::string& text);

private:
    std::int32_t year_;
    std::int32_t month_;
    std::int32_t day_;
};

bool operator==(const SimpleDate& a, const SimpleDate& b);
bool operator!=(const SimpleDate& a, const SimpleDate& b);
bool operator<(const SimpleDate& a, const SimpleDate& b);
bool operator<=(const SimpleDate& a, const SimpleDate& b);
bool operator>(const SimpleDate& a, const SimpleDate& b);
bool operator>=(const SimpleDate& a, const SimpleDate& b);

} // namespace tazu::util

#endif
