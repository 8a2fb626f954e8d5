/*
 * Turns Unix seconds into a day number, then compares it with the stored day to decide whether the
 * gift is due and which day to keep.
 */
#include "rules/progression/DailyBonusRules.h"

#include <cmath>
#include <cstdint>

namespace progression {

int32_t DayIndex(double unixSeconds) {
    if (!std::isfinite(unixSeconds)) return 0;
    // Floor rather than truncation, so second -1 falls on day -1 and not on day 0.
    const double days = std::floor(unixSeconds / static_cast<double>(DAY_SECONDS));
    if (days >= 2147483647.0) return INT32_MAX;
    if (days <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(days);
}

bool IsStoredDayFromAClockAhead(int32_t storedDay, int32_t today) {
    // Widened to 64 bits because today + 1 would overflow at INT32_MAX.
    return static_cast<int64_t>(storedDay) > static_cast<int64_t>(today) + 1;
}

bool IsDailyGiftDue(int32_t storedDay, int32_t today) {
    return today > storedDay || IsStoredDayFromAClockAhead(storedDay, today);
}

int32_t DayToStore(int32_t storedDay, int32_t today) {
    return today > storedDay || IsStoredDayFromAClockAhead(storedDay, today) ? today : storedDay;
}

}  // namespace progression
