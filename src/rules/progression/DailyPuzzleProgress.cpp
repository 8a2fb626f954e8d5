/*
 * Updates the streak and the month's mask as days are solved, and reads them back against today so
 * that stale values show as 0 without being cleared. RecordDailySolved alone writes to the record.
 */
#include "rules/progression/DailyPuzzleProgress.h"

#include "rules/level/daily/CivilDate.h"

namespace progression {
namespace {
int32_t MonthOf(int32_t day) {
    const daily::CivilDate date = daily::DateOfDay(day);
    // The year is part of the value (March 2025 gives 202503), so the same month of another year
    // does not match.
    return date.Year * 100 + date.Month;
}
}  // namespace

bool IsDailySolved(const DailyPuzzleProgress& progress, int32_t today) {
    return progress.LastSolvedDay != 0 && progress.LastSolvedDay == today;
}

int32_t DailyStreakShown(const DailyPuzzleProgress& progress, int32_t today) {
    if (progress.LastSolvedDay == 0 || progress.Streak <= 0) return 0;
    // With LastSolvedDay 100 the streak shows on days 100 and 101, and 0 from day 102.
    return progress.LastSolvedDay == today || progress.LastSolvedDay == today - 1 ? progress.Streak : 0;
}

int32_t DailyMonthDaysShown(const DailyPuzzleProgress& progress, int32_t today) {
    return progress.Month != 0 && progress.Month == MonthOf(today) ? progress.MonthDays : 0;
}

bool DailyCountsForItsDay(int32_t day, int32_t begunOn, int32_t today) { return day == begunOn && day <= today; }

bool RecordDailySolved(DailyPuzzleProgress& progress, int32_t day) {
    if (progress.LastSolvedDay != 0 && day <= progress.LastSolvedDay) return false;
    // Must be worked out before LastSolvedDay is overwritten below.
    const bool continues = progress.LastSolvedDay != 0 && progress.LastSolvedDay == day - 1 && progress.Streak > 0;
    progress.Streak = continues ? progress.Streak + 1 : 1;
    progress.LastSolvedDay = day;
    const int32_t month = MonthOf(day);
    if (progress.Month != month) {
        progress.Month = month;
        progress.MonthDays = 0;
    }
    progress.MonthDays |= static_cast<int32_t>(1u << (daily::DateOfDay(day).Day - 1));
    return true;
}

}  // namespace progression
