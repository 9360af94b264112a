/*
 * Calendar arithmetic on Boost time points, wrapped for the runtime's own date and number types.
 * The functions in calendar reject impossible input and answer not_a_date_time instead of
 * throwing, so their results can be passed on and tested with is_special. The three functions at
 * the end first settle undefined operands, then choose the arithmetic by unit, and carry the doubt
 * about empty operands into the flags of the result. Differences in years and months are found by
 * moving the first date forward with plusYears and plusMonths, so a change to either also changes
 * what counts as a full year or month.
 */
#include "ruleruntime/core/DateArithmetic.h"

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>

namespace morvelrules_48_0 {

namespace pt = boost::posix_time;
namespace greg = boost::gregorian;

namespace calendar {

namespace {

// Boost's gregorian dates begin with the year 1400. Both bounds are inclusive.
const long long kFirstYear = 1400;
const long long kLastYear = 9999;

// The month must be 1 to 12, since it indexes the table; dateAt checks it before calling.
int daysInMonth(long long year, long long month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

}  // namespace

// Special values are sorted out first because they have no calendar year to compare.
bool isUsable(const pt::ptime& t) {
    if (t.is_special()) return false;
    try {
        const long long y = t.date().year();
        return y >= kFirstYear && y <= kLastYear;
    } catch (const std::exception&) {
        return false;
    }
}

pt::ptime dateAt(long long year, long long month, long long day) {
    // The check runs on the wide integers, before the casts below: a year of 67536 would otherwise
    // wrap to 2000 in 16 bits.
    if (year < kFirstYear || year > kLastYear || month < 1 || month > 12 || day < 1 ||
        day > daysInMonth(year, month)) {
        return pt::ptime(pt::not_a_date_time);
    }
    try {
        return pt::ptime(greg::date(static_cast<unsigned short>(year), static_cast<unsigned short>(month),
                                    static_cast<unsigned short>(day)));
    } catch (const std::exception&) {
        return pt::ptime(pt::not_a_date_time);
    }
}

pt::ptime timeAt(long long hour, long long minute, long long second) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return pt::ptime(pt::not_a_date_time);
    }
    // The day is only a carrier for the time; combine takes the time of day and drops it.
    return pt::ptime(greg::date(1970, 1, 1), pt::hours(hour) + pt::minutes(minute) + pt::seconds(second));
}

pt::ptime combine(const pt::ptime& date, const pt::ptime& time) {
    if (!isUsable(date) || time.is_special()) return pt::ptime(pt::not_a_date_time);
    return pt::ptime(date.date(), time.time_of_day());
}

pt::ptime midnightOf(const pt::ptime& t) {
    if (!isUsable(t)) return pt::ptime(pt::not_a_date_time);
    return pt::ptime(t.date());
}

pt::ptime plusMonths(const pt::ptime& t, long long months) {
    if (!isUsable(t)) return pt::ptime(pt::not_a_date_time);
    const greg::date d = t.date();
    // Far beyond the calendar's years: no date, and no overflow below.
    if (months > 12 * kLastYear || months < -12 * kLastYear) return pt::ptime(pt::not_a_date_time);
    // Months are counted from year 0 with January as 0. For 31 January 2023 plus 1: 2023 * 12 + 0
    // + 1 = 24277, which gives year 2023, month 2, and the day is cut from 31 to 28.
    const long long total = static_cast<long long>(d.year()) * 12 + (d.month() - 1) + months;
    // Rounds down for negative totals too, so that month stays within 1 to 12: -1 gives year -1,
    // month 12.
    const long long year = total >= 0 ? total / 12 : (total - 11) / 12;
    const long long month = total - year * 12 + 1;
    if (year < kFirstYear || year > kLastYear) return pt::ptime(pt::not_a_date_time);
    const long long day = std::min<long long>(d.day(), daysInMonth(year, month));
    const pt::ptime r = dateAt(year, month, day);
    return r.is_special() ? r : pt::ptime(r.date(), t.time_of_day());
}

pt::ptime plusYears(const pt::ptime& t, long long years) {
    if (!isUsable(t)) return pt::ptime(pt::not_a_date_time);
    const greg::date d = t.date();
    if (years > kLastYear || years < -kLastYear) return pt::ptime(pt::not_a_date_time);
    const long long year = d.year() + years;
    if (year < kFirstYear || year > kLastYear) return pt::ptime(pt::not_a_date_time);
    // The last day of a month stays the last day of the target month.
    const bool lastDay = d.day() == daysInMonth(d.year(), d.month());
    // 28 February 2023 plus one year is therefore 29 February 2024, whereas plusMonths with 12
    // gives 28 February 2024.
    const long long day = lastDay ? daysInMonth(year, d.month()) : std::min<long long>(d.day(), daysInMonth(year, d.month()));
    const pt::ptime r = dateAt(year, d.month(), day);
    return r.is_special() ? r : pt::ptime(r.date(), t.time_of_day());
}

}  // namespace calendar

namespace {

pt::ptime plusDuration(const pt::ptime& t, long long n, long long secondsPerUnit) {
    if (!calendar::isUsable(t)) return pt::ptime(pt::not_a_date_time);
    // About 8600 years in seconds: anything larger leaves the calendar.
    const long long limit = 8600LL * 366 * 86400;
    // Dividing the limit keeps the product below from overflowing. For days the bound is 8600 *
    // 366 = 3147600.
    if (n > limit / secondsPerUnit || n < -limit / secondsPerUnit) return pt::ptime(pt::not_a_date_time);
    try {
        const pt::ptime r = t + pt::seconds(n * secondsPerUnit);
        return calendar::isUsable(r) ? r : pt::ptime(pt::not_a_date_time);
    } catch (const std::exception&) {
        return pt::ptime(pt::not_a_date_time);
    }
}

long long microsBetween(const pt::ptime& first, const pt::ptime& second) {
    return (second - first).total_microseconds();
}

long long yearsFrom(const pt::ptime& first, const pt::ptime& second) {
    if (second < first) return -yearsFrom(second, first);
    long long y = static_cast<long long>(second.date().year()) - first.date().year();
    const pt::ptime moved = calendar::plusYears(first, y);
    // The year is not complete while the moved date lies after second: from 15 June 2020 to 14
    // June 2021, y drops from 1 to 0.
    if (moved.is_special() || second < moved) y -= 1;
    return y;
}

long long monthsFrom(const pt::ptime& first, const pt::ptime& second) {
    if (second < first) return -monthsFrom(second, first);
    // The full years are only a starting point that saves steps. It never overshoots, as
    // plusMonths lands no later than plusYears for the same span.
    long long g = 12 * yearsFrom(first, second);
    for (;;) {
        // Each try starts from first, not from the previous result, so a shortened day does not
        // carry over: 31 January leads to 28 February and then to 31 March.
        const pt::ptime moved = calendar::plusMonths(first, g);
        if (moved.is_special() || second < moved) break;
        ++g;
    }
    return g - 1;
}

}  // namespace

IXODate addToDate(const IXODate& date, const IXORationalNumber& number, int unit) {
    if (date.isUndefined() || number.isUndefined()) return IXODate::undefinedDate();
    // An inexact number makes the resulting date as uncertain as an empty date does.
    const bool empty = date.isEmpty() || number.mayBeGreater() || number.mayBeLess();
    if (!date.hasValue() || number.isInvalid()) return IXODate(pt::ptime(pt::not_a_date_time), empty, false);
    const long long n = number.toLong();
    pt::ptime r;
    switch (unit) {
        case UnitYears: r = calendar::plusYears(date.getValue(), n); break;
        case UnitMonths: r = calendar::plusMonths(date.getValue(), n); break;
        case UnitDays: r = plusDuration(date.getValue(), n, 86400); break;
        case UnitHours: r = plusDuration(date.getValue(), n, 3600); break;
        case UnitMinutes: r = plusDuration(date.getValue(), n, 60); break;
        // Any other unit counts as seconds, here and in the two functions below.
        default: r = plusDuration(date.getValue(), n, 1); break;
    }
    return IXODate(r, empty, false);
}

IXORationalNumber dateDifference(const IXODate& first, const IXODate& second, int unit) {
    if (first.isUndefined() || second.isUndefined()) return IXORationalNumber::undefinedNumber();
    const bool open = first.isEmpty() || second.isEmpty();
    // Stays 0 when either date is unusable.
    long long v = 0;
    const pt::ptime& a = first.getValue();
    const pt::ptime& b = second.getValue();
    if (calendar::isUsable(a) && calendar::isUsable(b)) {
        switch (unit) {
            case UnitYears: v = yearsFrom(a, b); break;
            case UnitMonths: v = monthsFrom(a, b); break;
            // Integer division cuts toward zero: 36 hours are 1 day, and -36 hours are -1.
            case UnitDays: v = microsBetween(a, b) / 3600000000LL / 24; break;
            case UnitHours: v = microsBetween(a, b) / 1000000LL / 3600; break;
            case UnitMinutes: v = microsBetween(a, b) / 1000000LL / 60; break;
            default: v = microsBetween(a, b) / 1000000LL; break;
        }
    }
    return IXORationalNumber(RationalNumber(v), false, open, open, false);
}

IXORationalNumber dateComponent(const IXODate& date, int unit) {
    if (date.isUndefined()) return IXORationalNumber::undefinedNumber();
    const bool open = date.isEmpty();
    long long v = 0;
    const pt::ptime& t = date.getValue();
    if (calendar::isUsable(t)) {
        const long long tod = t.time_of_day().total_microseconds();
        switch (unit) {
            case UnitYears: v = t.date().year(); break;
            case UnitMonths: v = t.date().month(); break;
            case UnitDays: v = t.date().day(); break;
            case UnitHours: v = tod / 3600000000LL; break;
            // For 13:45:30 the time of day holds 825 whole minutes, and 825 % 60 = 45. Hours need
            // no remainder, as a time of day stays below 24 hours.
            case UnitMinutes: v = (tod / 60000000LL) % 60; break;
            default: v = (tod / 1000000LL) % 60; break;
        }
    }
    return IXORationalNumber(RationalNumber(v), false, open, open, false);
}

}  // namespace morvelrules_48_0
