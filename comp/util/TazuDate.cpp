#include "util/TazuDate.h"

#include <boost/numeric/conversion/cast.hpp>

#include <cstdio>
#include <limits>

#include "util/StringUtils.h"

namespace tazu::util {

TazuDate::TazuDate() : SimpleDate(), SimpleTime() {}

TazuDate::TazuDate(const std::string& text) : SimpleDate(1, 1, 1), SimpleTime(0, 0, 0, 0) {
    std::string datePart;
    std::string timePart;
    splitAtFirst(" ", text, datePart, timePart);
    SimpleDate::parse(datePart);
    SimpleTime::parse(timePart.empty() ? std::string("00:00:00") : timePart);
}

std::string TazuDate::format(const std::string& pattern) const {
    const std::string withC = replaceAll(pattern, "%c", toString());
    return SimpleDate::format(SimpleTime::format(withC));
}

std::string TazuDate::toString() const { return SimpleTime::toString() + " " + SimpleDate::toString(); }

TazuDate TazuDate::addDays(std::int64_t n) const {
    TazuDate copy(*this);
    copy.SimpleDate::addDays(n);
    return copy;
}

TazuDate TazuDate::subtractDays(std::int64_t n) const {
    TazuDate copy(*this);
    copy.SimpleDate::subtractDays(n);
    return copy;
}

TazuDate& TazuDate::add(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hours,
                        std::int32_t minutes, std::int32_t seconds, std::int32_t milliseconds) {
    const std::int32_t carry = SimpleTime::add(hours, minutes, seconds, milliseconds);
    SimpleDate::addDate(year, month, day + carry);
    return *this;
}

TazuDate& TazuDate::subtract(std::int32_t year, std::int32_t month, std::int32_t day,
                             std::int32_t hours, std::int32_t minutes, std::int32_t seconds,
                             std::int32_t milliseconds) {
    const std::int32_t borrow = SimpleTime::subtract(hours, minutes, seconds, milliseconds);
    SimpleDate::subtractDate(year, month, day - borrow);
    return *this;
}

std::int64_t TazuDate::millis() const {
    const __int128 v = exactMillis();
    if (v > std::numeric_limits<std::int64_t>::max()) return std::numeric_limits<std::int64_t>::max();
    if (v < std::numeric_limits<std::int64_t>::min()) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(v);
}

TazuDuration TazuDate::difference(const TazuDate& other) const {
    const __int128 a = exactMillis();
    const __int128 b = other.exactMillis();
    TazuDuration d;
    d.positive = a < b ? 0 : 1;
    const __int128 diff = a < b ? b - a : a - b;
    const __int128 days = diff / 86400000;
    // Day counts are at most a few 10^11, so they fit 64 bits for the cast.
    d.days = boost::numeric_cast<std::int32_t>(static_cast<std::int64_t>(days));
    std::int64_t rest = static_cast<std::int64_t>(diff % 86400000);
    d.hours = static_cast<std::int32_t>(rest / 3600000);
    rest %= 3600000;
    d.minutes = static_cast<std::int32_t>(rest / 60000);
    rest %= 60000;
    d.seconds = static_cast<std::int32_t>(rest / 1000);
    d.milliseconds = static_cast<std::int32_t>(rest % 1000);
    return d;
}

bool operator==(const TazuDate& a, const TazuDate& b) { return a.exactMillis() == b.exactMillis(); }
bool operator!=(const TazuDate& a, const TazuDate& b) { return a.exactMillis() != b.exactMillis(); }
bool operator<(const TazuDate& a, const TazuDate& b) { return a.exactMillis() < b.exactMillis(); }
bool operator<=(const TazuDate& a, const TazuDate& b) { return a.exactMillis() <= b.exactMillis(); }
bool operator>(const TazuDate& a, const TazuDate& b) { return a.exactMillis() > b.exactMillis(); }
bool operator>=(const TazuDate& a, const TazuDate& b) { return a.exactMillis() >= b.exactMillis(); }

bool parseTazuDate(const std::string& text, TazuDate& date) {
    int f[6] = {0, 0, 0, 0, 0, 0};
    const int n = std::sscanf(text.c_str(), "%4d%2d%2d%2d%2d%2d", &f[0], &f[1], &f[2], &f[3], &f[4], &f[5]);
    if (n == EOF) return false;
    date.setDate(f[0], f[1], f[2]);
    date.setTime(f[3], f[4], f[5], 0);
    return true;
}

} // namespace tazu::util
