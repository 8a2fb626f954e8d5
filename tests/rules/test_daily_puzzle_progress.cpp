/*
 * Plays solves on chosen days into a DailyPuzzleProgress and checks what is paid, stored and
 * shown. RecordDailySolved updates the progress in place, while the functions for the streak and
 * month shown weigh the stored values against today. Order matters: a day before the last one
 * solved pays nothing and changes nothing.
 */
#include "rules/level/daily/CivilDate.h"
#include "rules/progression/DailyPuzzleProgress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using progression::DailyPuzzleProgress;

int32_t Day(int year, int month, int day) { return daily::DayNumber({year, month, day}); }

TEST(DailyPuzzleProgressTest, SolvesPayOncePerDayAndCountTheStreak) {
    struct Step {
        int32_t Today;
        bool Pays;
        int32_t Streak;  // stored after the step
    };
    struct Case {
        std::string Name;
        std::vector<Step> Steps;
    };
    const Case cases[] = {
        {"first day", {{Day(2027, 1, 4), true, 1}}},
        {"consecutive days", {{Day(2027, 1, 4), true, 1}, {Day(2027, 1, 5), true, 2}, {Day(2027, 1, 6), true, 3}}},
        {"twice the same day", {{Day(2027, 1, 4), true, 1}, {Day(2027, 1, 4), false, 1}}},
        {"a missed day restarts", {{Day(2027, 1, 4), true, 1}, {Day(2027, 1, 5), true, 2}, {Day(2027, 1, 7), true, 1}}},
        {"clock set back", {{Day(2027, 1, 10), true, 1}, {Day(2027, 1, 9), false, 1}, {Day(2026, 12, 1), false, 1}}},
        {"across a month and a year", {{Day(2026, 12, 31), true, 1}, {Day(2027, 1, 1), true, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        DailyPuzzleProgress progress;
        for (const auto& step : c.Steps) {
            const DailyPuzzleProgress before = progress;
            EXPECT_EQ(progression::RecordDailySolved(progress, step.Today), step.Pays)
                << daily::FormatDate(daily::DateOfDay(step.Today));
            if (!step.Pays) {
                EXPECT_EQ(progress, before) << "a day that pays nothing changes nothing";
            }
            EXPECT_EQ(progress.Streak, step.Streak);
            // Holds after a refused step too: once 9 January is refused, the last solved day is
            // still the 10th.
            EXPECT_TRUE(progression::IsDailySolved(progress, progress.LastSolvedDay));
        }
    }
}

TEST(DailyPuzzleProgressTest, StreakShownEndsAfterAMissedDay) {
    DailyPuzzleProgress progress;
    EXPECT_EQ(progression::DailyStreakShown(progress, Day(2027, 1, 4)), 0);
    progression::RecordDailySolved(progress, Day(2027, 1, 4));
    progression::RecordDailySolved(progress, Day(2027, 1, 5));
    EXPECT_EQ(progression::DailyStreakShown(progress, Day(2027, 1, 5)), 2);
    EXPECT_EQ(progression::DailyStreakShown(progress, Day(2027, 1, 6)), 2);  // today's still open
    // The stored streak is 2 since the 5th. By the 7th a whole day has been missed, so 0 is shown
    // though no solve has been recorded in between.
    EXPECT_EQ(progression::DailyStreakShown(progress, Day(2027, 1, 7)), 0);
    EXPECT_FALSE(progression::IsDailySolved(progress, Day(2027, 1, 6)));
    // Day 0 is a real day, 1 January 1970, and a fresh progress mustn't count it as solved.
    EXPECT_FALSE(progression::IsDailySolved(DailyPuzzleProgress{}, 0));
}

TEST(DailyPuzzleProgressTest, MonthDaysBelongToTheMonthOfTheLastSolve) {
    DailyPuzzleProgress progress;
    for (int day : {1, 2, 5, 31}) progression::RecordDailySolved(progress, Day(2027, 1, day));
    // Each day has bit day - 1: the 31st is bit 30, so a full month fits in an int32_t without
    // touching the sign bit.
    const int32_t january = (1 << 0) | (1 << 1) | (1 << 4) | (1 << 30);
    EXPECT_EQ(progress.Month, 202701);
    EXPECT_EQ(progression::DailyMonthDaysShown(progress, Day(2027, 1, 31)), january);
    EXPECT_EQ(progression::DailyMonthDaysShown(progress, Day(2027, 2, 1)), 0);  // February starts empty
    progression::RecordDailySolved(progress, Day(2027, 2, 1));
    // The first solve in February replaces January's bits, leaving only bit 0. The streak runs on
    // across the month's end, from 1 on 31 January to 2.
    EXPECT_EQ(progress.MonthDays, 1);
    EXPECT_EQ(progress.Streak, 2);
}

}  // namespace
