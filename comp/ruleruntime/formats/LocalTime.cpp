#include "ruleruntime/formats/LocalTime.h"

#include <boost/date_time/local_time/local_time.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace morvelrules_48_0 {

namespace {

// Created once on first use; the POSIX rule is the German one: CET, and
// CEST from the last Sunday of March 02:00 to the last Sunday of October 03:00.
const boost::local_time::time_zone_ptr& germanZone() {
    static const boost::local_time::time_zone_ptr zone(
        new boost::local_time::posix_time_zone("CET+01CEST+01,M3.5.0/02:00,M10.5.0/03:00"));
    return zone;
}

const boost::local_time::time_zone_ptr& utcZone() {
    static const boost::local_time::time_zone_ptr zone(new boost::local_time::posix_time_zone("UTC"));
    return zone;
}

}  // namespace

boost::posix_time::ptime utcToLocal(const boost::posix_time::ptime& utc) {
    if (utc.is_special()) return utc;
    const boost::local_time::local_date_time inUtc(utc, utcZone());
    return inUtc.local_time_in(germanZone()).local_time();
}

boost::posix_time::ptime localNow() {
    return utcToLocal(boost::posix_time::second_clock::universal_time());
}

boost::gregorian::date localToday() { return localNow().date(); }

}  // namespace morvelrules_48_0
