#pragma once
// The daily gift: how much it pays and when it is due. Days are counted in UTC from 1970-01-01, so the day
// changes at the same moment everywhere and a month boundary never hides a day.
#include <cstdint>

namespace progression {

inline constexpr int32_t DAILY_BONUS_KEYS = 80;
inline constexpr int64_t DAY_SECONDS = 86400;

// The UTC day of a moment given in Unix seconds (days before 1970 are negative).
int32_t DayIndex(double unixSeconds);
// Due once on every day other than the one the gift was last given on.
bool IsDailyGiftDue(int32_t storedDay, int32_t today);

}  // namespace progression
