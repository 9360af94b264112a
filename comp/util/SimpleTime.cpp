#include "util/SimpleTime.h"

#include "util/Conversions.h"
#include "util/NumberText.h"
#include "util/StringUtils.h"
#include "util/Utf8.h"
#include "util/port/Port.h"

namespace tazu::util {
namespace {

constexpr std::int64_t kDay = 86400000;

std::int64_t millisOf(std::int32_t h, std::int32_t m, std::int32_t s, std::int32_t ms) {
    const std::int64_t sec = (s >= 60 || s < 0) ? 0 : s;
    const std::int64_t min = (m >= 60 || m < 0) ? 0 : m;
    const std::int64_t hour = (h >= 24 || h < 0) ? 0 : h;
    return ms + 1000 * (sec + 60 * min + 3600 * hour);
}

std::string padded(std::int64_t value, std::size_t width) {
    return padNumberText(toString(static_cast<long long>(value)), width);
}

} // namespace

SimpleTime::SimpleTime() {
    const std::tm now = port::currentLocalTime();
    setTime(now.tm_hour, now.tm_min, now.tm_sec, port::currentMilliseconds());
}

SimpleTime::SimpleTime(std::int32_t h, std::int32_t m, std::int32_t s, std::int32_t ms)
    : milliseconds_(ms), seconds_(s), minutes_(m), hours_(h) {}

void SimpleTime::setTime(std::int32_t h, std::int32_t m, std::int32_t s, std::int32_t ms) {
    hours_ = h;
    minutes_ = m;
    seconds_ = s;
    milliseconds_ = ms;
}

std::int64_t SimpleTime::millisOfDay() const { return millisOf(hours_, minutes_, seconds_, milliseconds_); }

void SimpleTime::setMillisOfDay(std::int64_t v) {
    if (v < 0 || v >= kDay) {
        setTime(0, 0, 0, 0);
        return;
    }
    const auto h = static_cast<std::int32_t>(v / 3600000);
    v %= 3600000;
    const auto m = static_cast<std::int32_t>(v / 60000);
    v %= 60000;
    setTime(h, m, static_cast<std::int32_t>(v / 1000), static_cast<std::int32_t>(v % 1000));
}

void SimpleTime::setSecondsOfDay(std::int64_t seconds) { setMillisOfDay(seconds * 1000); }

std::int32_t SimpleTime::add(std::int32_t h, std::int32_t m, std::int32_t s, std::int32_t ms) {
    std::int64_t sum = millisOfDay() + millisOf(h, m, s, ms);
    std::int32_t days = 0;
    while (sum >= kDay) {
        sum -= kDay;
        ++days;
    }
    while (sum < 0) {
        sum += kDay;
        --days;
    }
    setMillisOfDay(sum);
    return days;
}

std::int32_t SimpleTime::subtract(std::int32_t h, std::int32_t m, std::int32_t s, std::int32_t ms) {
    std::int64_t diff = millisOfDay() - millisOf(h, m, s, ms);
    std::int32_t days = 0;
    while (diff < 0) {
        diff += kDay;
        --days;
    }
    while (diff >= kDay) {
        diff -= kDay;
        ++days;
    }
    setMillisOfDay(diff);
    return days;
}

SimpleTime SimpleTime::operator+(const SimpleTime& o) const { return SimpleTime(*this) += o; }
SimpleTime SimpleTime::operator-(const SimpleTime& o) const { return SimpleTime(*this) -= o; }
SimpleTime& SimpleTime::operator+=(const SimpleTime& o) {
    add(o.hours_, o.minutes_, o.seconds_, o.milliseconds_);
    return *this;
}
SimpleTime& SimpleTime::operator-=(const SimpleTime& o) {
    subtract(o.hours_, o.minutes_, o.seconds_, o.milliseconds_);
    return *this;
}

std::string SimpleTime::toString() const { return format("%T"); }

std::string SimpleTime::format(const std::string& pattern) const {
    const std::int32_t h12 = hours_ == 0 ? 12 : (hours_ >= 13 && hours_ <= 23 ? hours_ - 12 : hours_);
    const std::string ampm = (hours_ >= 1 && hours_ <= 12) ? "am" : "pm";
    const std::string hh = padded(hours_, 2);
    const std::string ii = padded(h12, 2);
    const std::string mm = padded(minutes_, 2);
    const std::string ss = padded(seconds_, 2);
    std::string t = pattern;
    t = replaceAll(t, "%H", hh);
    t = replaceAll(t, "%I", ii);
    t = replaceAll(t, "%M", mm);
    t = replaceAll(t, "%p", ampm);
    t = replaceAll(t, "%r", ii + ":" + mm + ":" + ss + " " + ampm);
    t = replaceAll(t, "%R", hh + ":" + mm);
    t = replaceAll(t, "%S", ss);
    t = replaceAll(t, "%T", hh + ":" + mm + ":" + ss);
    t = replaceAll(t, "%X", padded(milliseconds_, 3));
    return t;
}

void SimpleTime::parse(const std::string& text) {
    std::string rest = text;
    const std::string s = takeLastToken(rest, ":");
    const std::string m = takeLastToken(rest, ":");
    const std::string h = utf8str::takeRightUtf8(rest, 2);
    const int hours = parseInt(h);
    const int minutes = parseInt(m);
    const int seconds = parseInt(s);
    setTime(hours, minutes, seconds, 0);
}

bool operator==(const SimpleTime& a, const SimpleTime& b) { return a.millisOfDay() == b.millisOfDay(); }
bool operator!=(const SimpleTime& a, const SimpleTime& b) { return a.millisOfDay() != b.millisOfDay(); }
bool operator<(const SimpleTime& a, const SimpleTime& b) { return a.millisOfDay() < b.millisOfDay(); }
bool operator<=(const SimpleTime& a, const SimpleTime& b) { return a.millisOfDay() <= b.millisOfDay(); }
bool operator>(const SimpleTime& a, const SimpleTime& b) { return a.millisOfDay() > b.millisOfDay(); }
bool operator>=(const SimpleTime& a, const SimpleTime& b) { return a.millisOfDay() >= b.millisOfDay(); }

} // namespace tazu::util
