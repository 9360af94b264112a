#ifndef MORVELRULES_CORE_DATEARITHMETIC_H
#define MORVELRULES_CORE_DATEARITHMETIC_H

#include <boost/date_time/posix_time/ptime.hpp>

#include "ruleruntime/core/IXODate.h"
#include "ruleruntime/core/IXORationalNumber.h"

namespace morvelrules_48_0 {

// Unit codes of the date operations; every other code means seconds.
enum DateUnit { UnitYears = 1, UnitMonths = 2, UnitDays = 5, UnitHours = 11, UnitMinutes = 12, UnitSeconds = 13 };

IXODate addToDate(const IXODate& date, const IXORationalNumber& number, int unit);
// second minus first, in whole units.
IXORationalNumber dateDifference(const IXODate& first, const IXODate& second, int unit);
IXORationalNumber dateComponent(const IXODate& date, int unit);

// Calendar helpers that never throw: every date the calendar cannot hold
// (a day or month out of range, a year outside 1400..9999, an arithmetic
// result beyond those years) comes back as not-a-date-time.
namespace calendar {

boost::posix_time::ptime dateAt(long long year, long long month, long long day);
boost::posix_time::ptime timeAt(long long hour, long long minute, long long second);
boost::posix_time::ptime combine(const boost::posix_time::ptime& date, const boost::posix_time::ptime& time);
boost::posix_time::ptime midnightOf(const boost::posix_time::ptime& t);
boost::posix_time::ptime plusMonths(const boost::posix_time::ptime& t, long long months);
boost::posix_time::ptime plusYears(const boost::posix_time::ptime& t, long long years);
// Accepts only date-times whose calendar date lies in 1400..9999.
bool isUsable(const boost::posix_time::ptime& t);

}  // namespace calendar

}  // namespace morvelrules_48_0

#endif
