#pragma once
// UTC date-times at 100-nanosecond resolution and the conversions the time services need.
#include <chrono>
#include <cstdint>
#include <string>

namespace services {

using TimeTicks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
using UtcTime = std::chrono::time_point<std::chrono::system_clock, TimeTicks>;

namespace TimeUtc {

// The device clock.
UtcTime Now();
// Seconds since 1970-01-01 00:00:00 UTC, fractions included.
double ToUnixSeconds(UtcTime time);
UtcTime FromUnixSeconds(double seconds);
// Day of the month, 1–31.
int DayOfMonth(UtcTime time);
// Full date and long time in the invariant form: "Monday, 01 January 2024 00:00:00".
std::string FullDateLongTime(UtcTime time);
// "2024-01-01 00:00:00.500" (for messages and tests).
std::string IsoText(UtcTime time);

}  // namespace TimeUtc

}  // namespace services
