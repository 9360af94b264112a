/*
 * Checks the conversion from UTC to German local time against fixed pairs around both clock
 * changes, and the current local time against the UTC clock.
 */
#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>

#include "ruleruntime/formats/LocalTime.h"

using namespace morvelrules_48_0;
namespace pt = boost::posix_time;

TEST(LocalTime, GermanDaylightSavingChanges) {
    struct Fall {
        const char* utc;
        const char* lokal;
    } faelle[] = {
        {"2024-01-15 12:00:00", "2024-01-15 13:00:00"},  // winter: UTC+1
        {"2024-07-15 12:00:00", "2024-07-15 14:00:00"},  // summer: UTC+2
        {"2024-03-31 00:59:59", "2024-03-31 01:59:59"},  // last second of CET
        {"2024-03-31 01:00:00", "2024-03-31 03:00:00"},  // summer time begins
        {"2024-10-27 00:59:59", "2024-10-27 02:59:59"},  // last second of CEST
        {"2024-10-27 01:00:00", "2024-10-27 02:00:00"},  // back to CET
        {"2023-12-31 23:30:00", "2024-01-01 00:30:00"},  // across the turn of the year
    };
    // Both changes happen at 01:00 UTC. In March local time jumps from 01:59:59 to 03:00:00; in
    // October it falls from 02:59:59 back to 02:00:00.
    for (const Fall& f : faelle) {
        EXPECT_EQ(pt::time_from_string(f.lokal), utcToLocal(pt::time_from_string(f.utc))) << f.utc;
    }
}

TEST(LocalTime, NowIsLocalAtSecondResolution) {
    const pt::ptime now = localNow();
    EXPECT_EQ(0, now.time_of_day().fractional_seconds());
    const pt::time_duration diff = now - pt::second_clock::universal_time();
    // The offset is 60 or 120 minutes; the extra minute on either side absorbs the time between
    // the two clock reads.
    EXPECT_TRUE(diff >= pt::minutes(59) && diff <= pt::minutes(121)) << diff;
    EXPECT_EQ(localToday(), localNow().date());
    EXPECT_TRUE(utcToLocal(pt::ptime(pt::not_a_date_time)).is_not_a_date_time());
}
