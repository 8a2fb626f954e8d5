#pragma once
// The daily gift: how much it pays and when it is due. Days are counted in UTC from 1970-01-01, so the day
// changes at the same moment everywhere and a month boundary never hides a day.
#include <cstdint>

namespace progression {

inline constexpr int32_t DAILY_BONUS_KEYS = 80;
inline constexpr int64_t DAY_SECONDS = 86400;

// The UTC day of a moment given in Unix seconds (days before 1970 are negative).
int32_t DayIndex(double unixSeconds);
// Due once the day has moved forward past the one the gift was last given on; a clock set back pays
// nothing until it passes that day again. A stored day more than a day after today was stored under a
// clock that was wrong (set to 2099, say): it counts as no day, or the gift would wait for years.
bool IsDailyGiftDue(int32_t storedDay, int32_t today);
// The stored day came from a clock running far ahead of today's.
bool IsStoredDayFromAClockAhead(int32_t storedDay, int32_t today);
// The day to store when the gift pays today: today, unless a later day stands (a clock set back).
int32_t DayToStore(int32_t storedDay, int32_t today);

}  // namespace progression
