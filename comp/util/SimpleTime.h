#ifndef TAZU_UTIL_SIMPLETIME_H
#define TAZU_UTIL_SIMPLETIME_H

#include <cstdint>
#include <string>

namespace tazu::util {

// A time of day with milliseconds; fields are not validated.
class SimpleTime {
public:
    SimpleTime(); // now, local time
    SimpleTime(std::int32_t hours, std::int32_t minutes, std::int32_t seconds,
               std::int32_t milliseconds = 0);
    virtual ~SimpleTime() = default;
    SimpleTime(const SimpleTime&) = default;
    SimpleTime& operator=(const SimpleTime&) = default;

    std::int32_t getHours() const { return hours_; }
    std::int32_t getMinutes() const { return minutes_; }
    std::int32_t getSeconds() const { return seconds_; }
    std::int32_t getMilliseconds() const { return milliseconds_; }
    void setTime(std::int32_t hours, std::int32_t minutes, std::int32_t seconds,
                 std::int32_t milliseconds = 0);

    std::int64_t millisOfDay() const;
    std::int64_t secondsOfDay() const { return millisOfDay() / 1000; }
    void setMillisOfDay(std::int64_t millis);
    void setSecondsOfDay(std::int64_t seconds);

    // Returns the whole days carried (0 or 1) / borrowed (0 or -1).
    std::int32_t add(std::int32_t hours, std::int32_t minutes, std::int32_t seconds,
                     std::int32_t milliseconds);
    std::int32_t subtract(std::int32_t hours, std::int32_t minutes, std::int32_t seconds,
                          std::int32_t milliseconds);

    SimpleTime operator+(const SimpleTime& other) const;
    SimpleTime operator-(const SimpleTime& other) const;
    SimpleTime& operator+=(const SimpleTime& other);
    SimpleTime& operator-=(const SimpleTime& other);

    std::string toString() const; // HH:MM:SS
    std::string format(const std::string& pattern) const;
    // "HH:MM:SS"; a part that is no number throws boost::bad_lexical_cast.
    void parse(const std::string& text);

private:
    std::int32_t milliseconds_;
    std::int32_t seconds_;
    std::int32_t minutes_;
    std::int32_t hours_;
};

bool operator==(const SimpleTime& a, const SimpleTime& b);
bool operator!=(const SimpleTime& a, const SimpleTime& b);
bool operator<(const SimpleTime& a, const SimpleTime& b);
bool operator<=(const SimpleTime& a, const SimpleTime& b);
bool operator>(const SimpleTime& a, const SimpleTime& b);
bool operator>=(const SimpleTime& a, const SimpleTime& b);

} // namespace tazu::util

#endif
