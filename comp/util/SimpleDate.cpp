#include "util/SimpleDate.h"

#include <limits>

#include "util/Conversions.h"
#include "util/NumberText.h"
#include "util/StringUtils.h"
#include "util/port/Port.h"

namespace tazu::util {
namespace {

constexpr std::int32_t kMonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

std::int32_t monthLength(std::int32_t month, std::int32_t year) {
    if (month == 2 && isLeapYear(year)) return 29;
    return kMonthLengths[month - 1];
}

std::int64_t dayNumberOf(std::int64_t y, std::int32_t m, std::int64_t d) {
    const std::int64_t p = y - 1;
    return d + daysBeforeMonth(m, static_cast<std::int32_t>(y)) + 365 * y + p / 400 + p / 4 - p / 100 -
           365;
}

std::string padded(std::int64_t value, std::size_t width) {
    return padNumberText(toString(static_cast<long long>(value)), width);
}

} // namespace

bool isLeapYear(std::int32_t year) {
    return year >= 1 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

std::int32_t daysBeforeMonth(std::int32_t month, std::int32_t year) {
    // The table has twelve months; a later month counts the whole year.
    std::int32_t sum = 0;
    for (std::int32_t m = 1; m < month && m <= 12; ++m) sum += monthLength(m, year);
    return sum;
}

std::int32_t monthOfDayOfYear(std::int32_t dayOfYear, std::int32_t year) {
    if (dayOfYear <= 30) return 1;
    std::int32_t cumulative = 0;
    for (std::int32_t m = 1; m <= 12; ++m) {
        cumulative += monthLength(m, year);
        if (cumulative >= dayOfYear) return m;
    }
    return 12;
}

SimpleDate::SimpleDate() {
    const std::tm now = port::currentLocalTime();
    year_ = now.tm_year + 1900;
    month_ = now.tm_mon + 1;
    day_ = now.tm_mday;
}

SimpleDate::SimpleDate(std::int32_t year, std::int32_t month, std::int32_t day)
    : year_(year), month_(month), day_(day) {}

void SimpleDate::setDate(std::int32_t year, std::int32_t month, std::int32_t day) {
    year_ = year;
    month_ = month;
    day_ = day;
}

std::int64_t SimpleDate::dayNumber() const { return dayNumberOf(year_, month_, day_); }

std::int64_t SimpleDate::dateMillis() const {
    const __int128 v = static_cast<__int128>(dayNumber()) * 86400000;
    if (v > std::numeric_limits<std::int64_t>::max()) return std::numeric_limits<std::int64_t>::max();
    if (v < std::numeric_limits<std::int64_t>::min()) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(v);
}

std::int32_t SimpleDate::dayOfYear() const { return daysBeforeMonth(month_, year_) + day_; }

void SimpleDate::setDayNumber(std::int64_t n) {
    // Only years of 32 bits can be held; a day beyond them is held at the edge.
    const std::int64_t first = dayNumberOf(std::numeric_limits<std::int32_t>::min() + 1, 1, 1);
    const std::int64_t last = dayNumberOf(std::numeric_limits<std::int32_t>::max() - 1, 12, 31);
    if (n < first) n = first;
    if (n > last) n = last;
    // Estimate the year from the 400-year cycle, then correct it.
    std::int64_t y = (n / 146097) * 400 + 1;
    while (dayNumberOf(y, 1, 1) > n) --y;
    while (dayNumberOf(y + 1, 1, 1) <= n) ++y;
    const auto year = static_cast<std::int32_t>(y);
    const auto doy = static_cast<std::int32_t>(n - dayNumberOf(y, 1, 1) + 1);
    const std::int32_t month = monthOfDayOfYear(doy, year);
    setDate(year, month, doy - daysBeforeMonth(month, year));
}

SimpleDate& SimpleDate::addDays(std::int64_t n) {
    std::int64_t target = 0;
    if (__builtin_add_overflow(dayNumber(), n, &target))
        target = n > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    setDayNumber(target);
    return *this;
}
SimpleDate& SimpleDate::subtractDays(std::int64_t n) {
    std::int64_t target = 0;
    if (__builtin_sub_overflow(dayNumber(), n, &target))
        target = n < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    setDayNumber(target);
    return *this;
}
SimpleDate& SimpleDate::addDate(std::int32_t year, std::int32_t month, std::int32_t day) {
    return addDays(dayNumberOf(year, month, day));
}
SimpleDate& SimpleDate::subtractDate(std::int32_t year, std::int32_t month, std::int32_t day) {
    return subtractDays(dayNumberOf(year, month, day));
}

SimpleDate SimpleDate::operator+(std::int64_t days) const { return SimpleDate(*this).addDays(days); }
SimpleDate SimpleDate::operator-(std::int64_t days) const { return SimpleDate(*this).subtractDays(days); }
SimpleDate SimpleDate::operator+(const SimpleDate& o) const {
    return SimpleDate(*this).addDate(o.year_, o.month_, o.day_);
}
SimpleDate SimpleDate::operator-(const SimpleDate& o) const {
    return SimpleDate(*this).subtractDate(o.year_, o.month_, o.day_);
}

std::string SimpleDate::toString() const { return format("%F"); }

std::string SimpleDate::format(const std::string& pattern) const {
    std::string t = pattern;
    t = replaceAll(t, "%C", padded(year_ / 100, 2));
    t = replaceAll(t, "%d", padded(day_, 2));
    t = replaceAll(t, "%D", padded(day_, 2) + "." + padded(month_, 2) + "." + padded(year_ % 100, 2));
    t = replaceAll(t, "%e", tazu::util::toString(month_));
    t = replaceAll(t, "%F", padded(day_, 2) + "." + padded(month_, 2) + "." + padded(year_, 4));
    t = replaceAll(t, "%m", padded(month_, 2));
    t = replaceAll(t, "%y", padded(year_ % 100, 2));
    t = replaceAll(t, "%Y", padded(year_, 4));
    return t;
}

void SimpleDate::parse(const std::string& text) {
    std::string rest = text;
    const std::string day = takeToken(rest, ".");
    const std::string month = takeToken(rest, ".");
    const int d = parseInt(day);
    const int m = parseInt(month);
    const int y = parseInt(rest);
    setDate(y, m, d);
}

bool operator==(const SimpleDate& a, const SimpleDate& b) { return a.dayNumber() == b.dayNumber(); }
bool operator!=(const SimpleDate& a, const SimpleDate& b) { return a.dayNumber() != b.dayNumber(); }
bool operator<(const SimpleDate& a, const SimpleDate& b) { return a.dayNumber() < b.dayNumber(); }
bool operator<=(const SimpleDate& a, const SimpleDate& b) { return a.dayNumber() <= b.dayNumber(); }
bool operator>(const SimpleDate& a, const SimpleDate& b) { return a.dayNumber() > b.dayNumber(); }
bool operator>=(const SimpleDate& a, const SimpleDate& b) { return a.dayNumber() >= b.dayNumber(); }

} // namespace tazu::util
