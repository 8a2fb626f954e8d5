#pragma once
// The player's record of daily puzzles: the last day solved, the streak of consecutive days up to it, and
// which days of its month were solved. Days are the trusted UTC day numbers the daily gift uses. A day pays
// once; a day at or before the last solved one (a clock set back, or played ahead and set back again) pays
// nothing and changes nothing. Pure rules: no engine header.
#include <cstdint>

namespace progression {

struct DailyPuzzleProgress {
    int32_t LastSolvedDay = 0;  // 0: never (1970-01-01 is before the game)
    int32_t Streak = 0;         // consecutive days ending at LastSolvedDay
    int32_t Month = 0;          // year × 100 + month of the days below; 0: none
    int32_t MonthDays = 0;      // bit d − 1 set: day d of that month solved
    bool operator==(const DailyPuzzleProgress&) const = default;
};

// Today's puzzle is solved.
bool IsDailySolved(const DailyPuzzleProgress& progress, int32_t today);
// The streak as the card shows it: still running when the last solved day is today or yesterday, else 0.
int32_t DailyStreakShown(const DailyPuzzleProgress& progress, int32_t today);
// The days of today's month solved (bit d − 1 for day d); 0 when the record is of another month.
int32_t DailyMonthDaysShown(const DailyPuzzleProgress& progress, int32_t today);
// Whether a puzzle finished on `today` counts for its `day`: it was that day's puzzle when play began
// (`begunOn`), and the clock has not gone back before that day since. So a puzzle begun before midnight still
// counts for its own day after it; one opened for another date does not.
bool DailyCountsForItsDay(int32_t day, int32_t begunOn, int32_t today);
// Solving the puzzle of `day`: true when it pays (a day after the last solved one), with the record updated.
bool RecordDailySolved(DailyPuzzleProgress& progress, int32_t day);

}  // namespace progression
