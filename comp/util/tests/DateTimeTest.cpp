/*
 * Checks the calendar types and the clock functions against hand-computed values. Dates are
 * compared and shifted through a running day number, times of day through milliseconds, and
 * TazuDate joins the two, so a time that crosses midnight has to carry a day into the date.
 * Formatting uses patterns of its own, close to strftime but not equal to it. The clock tests
 * cover the zone data and the conversion to seconds and microseconds, and use loose bounds
 * wherever the real time is read.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include <boost/lexical_cast.hpp>
#include <boost/numeric/conversion/cast.hpp>

#include "util/LocalClock.h"
#include "util/TazuDate.h"

using namespace tazu::util;

TEST(Calendar, LeapYearsAndDayNumbers) {
    EXPECT_FALSE(isLeapYear(1900));
    EXPECT_TRUE(isLeapYear(2000));
    EXPECT_TRUE(isLeapYear(2024));
    EXPECT_FALSE(isLeapYear(2100));
    // Year 0 is divisible by 400, yet it is not counted as a leap year.
    EXPECT_FALSE(isLeapYear(0));
    // Day numbers start at 1, not 0, with the first day of year 1.
    EXPECT_EQ(SimpleDate(1, 1, 1).dayNumber(), 1);
    EXPECT_EQ(daysBeforeMonth(1, 2024), 0);
    // 31 days of January and 29 of February; the next line has one fewer.
    EXPECT_EQ(daysBeforeMonth(3, 2024), 60);
    EXPECT_EQ(daysBeforeMonth(3, 2023), 59);
    EXPECT_EQ(monthOfDayOfYear(31, 2023), 1);
    // Day 60 is 29 February in a leap year but 1 March in a common one.
    EXPECT_EQ(monthOfDayOfYear(60, 2024), 2);
    EXPECT_EQ(monthOfDayOfYear(60, 2023), 3);
    // A day past the end of the year stays in December instead of running on into the next year.
    EXPECT_EQ(monthOfDayOfYear(400, 2023), 12);
    EXPECT_EQ(SimpleDate(2024, 3, 1).dayOfYear(), 61);

    struct Case {
        SimpleDate from;
        std::int64_t days;
        SimpleDate to;
    };
    // The rows cross month and year ends in both directions. 2100 is no leap year and 2000 is one,
    // so the day before 1 March differs between them.
    const Case cases[] = {
        {{2024, 3, 1}, -1, {2024, 2, 29}},  {{2023, 12, 31}, 1, {2024, 1, 1}}, {{2024, 1, 31}, 0, {2024, 1, 31}},
        {{2100, 3, 1}, -1, {2100, 2, 28}},  {{2000, 3, 1}, -1, {2000, 2, 29}}, {{1, 1, 1}, 365, {2, 1, 1}},
        {{2024, 1, 1}, 366, {2025, 1, 1}},  {{1970, 1, 1}, 20000, {2024, 10, 4}},
    };
    for (const auto& c : cases) {
        const SimpleDate got = c.from + c.days;
        // Compared as text because == goes by day number and would accept 30 February for 1 March.
        EXPECT_EQ(got.toString(), c.to.toString()) << c.from.toString() << " + " << c.days;
        EXPECT_EQ((c.to - c.days).toString(), c.from.toString());
    }
    EXPECT_LT(SimpleDate(2024, 2, 29), SimpleDate(2024, 3, 1));
    EXPECT_EQ(SimpleDate(2024, 2, 30), SimpleDate(2024, 3, 1)); // by day number
}

TEST(Calendar, TimesOfDay) {
    SimpleTime t(23, 30, 0, 0);
    // The return value is the number of days carried: 23:30 plus one hour is 00:30 on the next
    // day, so 1. Subtracting past midnight gives -1 in the same way. The caller has to apply it to
    // the date.
    EXPECT_EQ(t.add(1, 0, 0, 0), 1);
    EXPECT_EQ(t.format("%H:%M:%S.%X"), "00:30:00.000");
    SimpleTime u(0, 30, 0, 0);
    EXPECT_EQ(u.subtract(1, 0, 0, 0), -1);
    EXPECT_EQ(u.toString(), "23:30:00");
    EXPECT_EQ(SimpleTime(25, 61, 61, 5).millisOfDay(), 5); // out-of-range parts count as 0
    SimpleTime v;
    // 86400000 is a whole day, one more than the last valid millisecond, and gives midnight.
    v.setMillisOfDay(86400000);
    EXPECT_EQ(v.toString(), "00:00:00");
    // 3600000 + 120000 + 3000 + 4, which is one hour, two minutes, three seconds and four
    // milliseconds.
    v.setMillisOfDay(3723004);
    EXPECT_EQ(v.format("%T.%X"), "01:02:03.004");
    EXPECT_EQ((SimpleTime(1, 0, 0) + SimpleTime(2, 30, 0)).toString(), "03:30:00");
    EXPECT_LT(SimpleTime(1, 0, 0), SimpleTime(1, 0, 1));
}

TEST(Calendar, Formats) {
    struct Case {
        SimpleTime time;
        const char* pattern;
        const char* text;
    };
    // A percent sign at the end of the pattern, with no letter after it, is kept as text.
    const Case times[] = {
        {{12, 0, 0}, "%p", "am"},     {{0, 0, 0}, "%p", "pm"},       {{0, 0, 0}, "%I", "12"},
        {{13, 5, 9}, "%I", "01"},     {{13, 5, 9}, "%r", "01:05:09 pm"}, {{13, 5, 9}, "%R", "13:05"},
        {{9, 5, 0}, "%H:%M:%S", "09:05:00"}, {{9, 5, 0}, "100%", "100%"},
    };
    for (const auto& c : times) EXPECT_EQ(c.time.format(c.pattern), c.text) << c.pattern;
    const SimpleDate d(2024, 3, 5);
    // Day and month differ, so mixing them up would show. %D and %F put the day first and use
    // points, unlike the same letters in strftime.
    const std::pair<const char*, const char*> dates[] = {
        {"%C", "20"}, {"%d", "05"}, {"%D", "05.03.24"}, {"%e", "3"}, {"%F", "05.03.2024"},
        {"%m", "03"}, {"%y", "24"}, {"%Y", "2024"},     {"%d.%m.%Y", "05.03.2024"},
    };
    for (const auto& c : dates) EXPECT_EQ(d.format(c.first), c.second) << c.first;
    // The year is padded to four digits after the sign.
    EXPECT_EQ(SimpleDate(-5, 1, 1).format("%Y"), "-0005"); // formatted as it is
    const TazuDate both(d, SimpleTime(9, 5, 0));
    EXPECT_EQ(both.format("%c"), "09:05:00 05.03.2024");
    EXPECT_EQ(both.toString(), "09:05:00 05.03.2024");
}

TEST(TazuDate, TransmissionTimeText) {
    TazuDate d;
    // Fourteen digits in the order year, month, day, hours, minutes, seconds, without separators.
    ASSERT_TRUE(parseTazuDate("20240317090500", d));
    EXPECT_EQ(d.format("%d.%m.%Y"), "17.03.2024");
    EXPECT_EQ(d.format("%H:%M:%S"), "09:05:00");

    // Starts from a known value to prove that empty or blank text leaves the target untouched.
    TazuDate kept(SimpleDate(2020, 1, 2), SimpleTime(3, 4, 5));
    EXPECT_FALSE(parseTazuDate("", kept));
    EXPECT_FALSE(parseTazuDate("   ", kept));
    EXPECT_EQ(kept.toString(), "03:04:05 02.01.2020");

    TazuDate y;
    // A default TazuDate holds the current time, so the zeros below show that parts absent from
    // the text are overwritten, not left over. The month is then 0, which is no calendar month.
    ASSERT_TRUE(parseTazuDate("2024", y));
    EXPECT_EQ(y.getYear(), 2024);
    EXPECT_EQ(y.getMonth(), 0);
    EXPECT_EQ(y.getHours(), 0);
    TazuDate junk;
    // A true result therefore does not promise a usable date: the year here is 0.
    EXPECT_TRUE(parseTazuDate("x", junk)); // scan failure is not end of input
    EXPECT_EQ(junk.getYear(), 0);
}

TEST(TazuDate, TextsArithmeticDifferences) {
    // The constructor reads the date first, while toString writes the time first.
    const TazuDate a("17.03.2024 09:05:00");
    EXPECT_EQ(a.toString(), "09:05:00 17.03.2024");
    EXPECT_EQ(TazuDate("01.02.2003").toString(), "00:00:00 01.02.2003");
    EXPECT_THROW(TazuDate("aa.02.2003"), boost::bad_lexical_cast);
    EXPECT_THROW(TazuDate("01.02.2003 1x:00:00"), boost::bad_lexical_cast);

    // Later than a by exactly one day, one hour, one minute, one second and two milliseconds, so
    // each field of the difference can be checked on its own.
    const TazuDate b(SimpleDate(2024, 3, 18), SimpleTime(10, 6, 1, 2));
    const TazuDuration forward = b.difference(a);
    EXPECT_EQ(forward.positive, 1);
    EXPECT_EQ(forward.days, 1);
    EXPECT_EQ(forward.hours, 1);
    EXPECT_EQ(forward.minutes, 1);
    EXPECT_EQ(forward.seconds, 1);
    EXPECT_EQ(forward.milliseconds, 2);
    // The fields hold the size of the difference in both directions; only positive tells which
    // date is later.
    const TazuDuration back = a.difference(b);
    EXPECT_EQ(back.positive, 0);
    EXPECT_EQ(back.days, 1);
    EXPECT_EQ(back.milliseconds, 2);
    // The span is roughly 784 billion days, far beyond 32 bits, so difference throws instead of
    // returning a cut-off count.
    const TazuDate far(SimpleDate(2147483647, 1, 1), SimpleTime(0, 0, 0));
    EXPECT_THROW(far.difference(TazuDate(SimpleDate(1, 1, 1), SimpleTime(0, 0, 0))), boost::numeric::bad_numeric_cast);

    // Extreme values never overflow: dates are held at the edge of 32-bit years.
    SimpleDate edge(2024, 1, 1);
    edge.addDays(INT64_MAX);
    EXPECT_EQ(edge.getYear(), 2147483646);
    // Starts from the upper edge, so the subtraction crosses nearly the whole range and must end
    // near the lower edge without wrapping.
    edge.subtractDays(INT64_MAX);
    EXPECT_LT(edge.getYear(), -2000000000);
    EXPECT_LT(TazuDate(SimpleDate(-2147483647, 1, 1), SimpleTime(0, 0, 0)), far);

    TazuDate late(SimpleDate(2024, 12, 31), SimpleTime(23, 30, 0));
    late.add(0, 0, 0, 1, 0, 0, 0); // the day-number value of (0, 0, 0) plus the carried day
    EXPECT_EQ(late.format("%H:%M"), "00:30");
    EXPECT_EQ(a.addDays(14).toString(), "09:05:00 31.03.2024");
    // 17 days before 17 March is the last day of February, the 29th in 2024. Both calls return a
    // new date and leave a as it was, which the comparisons below rely on.
    EXPECT_EQ(a.subtractDays(17).toString(), "09:05:00 29.02.2024");
    EXPECT_LT(a, b);
    EXPECT_NE(a, b);
    const TazuDate now;
    EXPECT_GT(now.getYear(), 2000);
}

TEST(LocalClock, ZoneIsTheStandardOffsetAndWhetherItHasSummerTime) {
    // Each test runs in a process of its own, so this is the first reading
    // of the zone here.
    ASSERT_EQ(::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1), 0);
    // Neither start value is a possible answer, so a call that wrote nothing would fail the
    // checks.
    int west = 9999, dst = -1;
    EXPECT_EQ(tazu::util::getTimeOfDay(nullptr, nullptr, &west, &dst), 0);
    // CET-1 in TZ means one hour east of UTC, and minutes are counted westwards, hence the minus.
    EXPECT_EQ(west, -60);  // in summer too
    EXPECT_EQ(dst, 1);     // in winter too
}

TEST(LocalClock, EpochAndNow) {
    std::int64_t s = 0, us = 0;
    // The part added to the base counts units of 100 ns: 12345678 is 1 second and 234567
    // microseconds, and the last digit is dropped, not rounded.
    tazu::util::fileTimeToTimeval(116444736000000000ULL + 12345678ULL, s, us);
    EXPECT_EQ(s, 1);
    EXPECT_EQ(us, 234567);
    std::int64_t now = 0;
    int west = 9999, dst = -1;
    EXPECT_EQ(tazu::util::getTimeOfDay(&now, nullptr, &west, &dst), 0);
    EXPECT_GT(now, 1700000000);
    EXPECT_LE(west, 24 * 60);
    EXPECT_TRUE(dst == 0 || dst == 1);
    EXPECT_GE(tazu::util::currentMilliseconds(), 0);
    EXPECT_LT(tazu::util::currentMilliseconds(), 1000);
    // tm_year counts from 1900, so 100 stands for the year 2000.
    EXPECT_GE(tazu::util::currentLocalTime().tm_year, 100);
}
