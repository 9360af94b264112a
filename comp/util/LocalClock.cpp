/*
 * Reads the clock through the port layer and converts file times to the 1970 epoch by plain
 * arithmetic.
 */
#include "util/LocalClock.h"

#include "util/port/Port.h"

namespace tazu::util {

std::tm currentLocalTime() { return port::currentLocalTime(); }

int currentMilliseconds() { return port::currentMilliseconds(); }

int getTimeOfDay(std::int64_t* seconds, std::int64_t* microseconds, int* minutesWest, int* dst) {
    return port::getTimeOfDay(seconds, microseconds, minutesWest, dst);
}

void fileTimeToTimeval(std::uint64_t fileTime, std::int64_t& seconds, std::int64_t& microseconds) {
    constexpr std::int64_t kEpochDifference = 116444736000000000LL; // 1601 to 1970 in 100 ns
    // Fractions of a microsecond are dropped. 15000000 units past the epoch give 1500000
    // microseconds, so 1 second and 500000.
    const std::int64_t micros = (static_cast<std::int64_t>(fileTime) - kEpochDifference) / 10;
    seconds = micros / 1000000;
    microseconds = micros % 1000000;
}

} // namespace tazu::util
