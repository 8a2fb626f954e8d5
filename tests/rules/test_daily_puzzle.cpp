/*
 * Checks the daily puzzle from calendar to finished board: a date gives a day number and a
 * weekday, the weekday sets the size, and the search avoids a given set of outlines. Shipped()
 * reads those outlines from the level assets on each call, so the tests that use it need the
 * source tree at run time. Generating in one go and advancing a DailySearch in steps have to end
 * in the same record.
 */
#include "rules/level/daily/CivilDate.h"
#include "rules/level/daily/DailyPuzzle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

using daily::CivilDate;

std::set<std::string> Shipped() {
    const auto report = levelrules::CheckDirectory(std::filesystem::path(HEXFIT_SOURCE_DIR) / "assets" / "Levels");
    std::set<std::string> outlines;
    // The set keeps one entry for equal outlines, so the size checked later counts distinct
    // outlines, not levels.
    for (const auto& level : report.Levels) outlines.insert(level.OutlineKey);
    return outlines;
}

TEST(CivilDateTest, DayNumbersAndWeekdaysOfKnownDates) {
    struct Case {
        CivilDate Date;
        int32_t Day;
        int Weekday;
    };
    // Weekdays run from 1 for Monday to 7 for Sunday, so day 0, a Thursday, gives 4. Dates before
    // 1970 have negative day numbers.
    const Case cases[] = {
        {{1970, 1, 1}, 0, 4},     {{1969, 12, 31}, -1, 3},   {{2000, 2, 29}, 11016, 2}, {{2000, 3, 1}, 11017, 3},
        {{2027, 1, 4}, 20822, 1}, {{2027, 1, 10}, 20828, 7}, {{2100, 3, 1}, 47541, 1},  {{1600, 1, 1}, -135140, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(daily::FormatDate(c.Date));
        EXPECT_EQ(daily::DayNumber(c.Date), c.Day);
        EXPECT_EQ(daily::DateOfDay(c.Day), c.Date);
        EXPECT_EQ(daily::Weekday(c.Date), c.Weekday);
    }
    // Every day of a span of leap and common years goes there and back, one day apart.
    for (int32_t day = daily::DayNumber({1999, 12, 1}); day < daily::DayNumber({2101, 3, 1}); ++day)
        ASSERT_EQ(daily::DayNumber(daily::DateOfDay(day)), day);
}

TEST(CivilDateTest, ParsesOnlyRealDatesInTheirOneForm) {
    EXPECT_EQ(daily::ParseDate("2027-02-28"), (CivilDate{2027, 2, 28}));
    EXPECT_EQ(daily::ParseDate("2028-02-29"), (CivilDate{2028, 2, 29}));
    // "+027-01-05" has the right length and a number parser might take its sign, so each place has
    // to be checked for a digit.
    for (const char* bad : {"2027-02-29", "2027-13-01", "2027-00-10", "2027-04-31", "2027-1-05", "27-01-05",
                            "2027/01/05", "2027-01-05 ", "+027-01-05", "0000-01-01", ""}) {
        EXPECT_FALSE(daily::ParseDate(bad)) << bad;
    }
    EXPECT_EQ(daily::FormatDate({2027, 3, 7}), "2027-03-07");
}

TEST(DailyPuzzleTest, SizeGrowsThroughTheWeekWithDecoysFromThursday) {
    for (int weekday = 1; weekday <= 7; ++weekday) {
        const auto size = daily::SizeFor(weekday);
        EXPECT_EQ(size.Decoys > 0, weekday >= 4) << weekday;
        if (weekday > 1) {
            EXPECT_GT(size.Pieces, daily::SizeFor(weekday - 1).Pieces) << weekday;
            EXPECT_GT(size.Slots, daily::SizeFor(weekday - 1).Slots) << weekday;
        }
    }
    // Sunday is as big as the closing levels of the last world.
    EXPECT_GE(daily::SizeFor(7).Pieces - daily::SizeFor(7).Decoys, levelrules::FINAL_MIN_PIECES);
}

TEST(DailyPuzzleTest, AWeekOfDaysIsProvenUniqueNewAndOfItsWeekdaysSize) {
    const auto shipped = Shipped();
    // Stops here if the levels weren't found: with an empty set the check against shipped outlines
    // would pass for nothing.
    ASSERT_EQ(shipped.size(), 240u);
    std::set<std::string> records;
    for (int day = 4; day <= 10; ++day) {  // Monday 2027-01-04 to Sunday
        const CivilDate date{2027, 1, day};
        SCOPED_TRACE(daily::FormatDate(date));
        const auto puzzle = daily::Generate(date, shipped);
        ASSERT_TRUE(puzzle.Ok);
        const auto size = daily::SizeFor(daily::Weekday(date));
        // Judged again from the record alone, not from what the generator says of it.
        const auto report = levelrules::CheckLevel(2, 1, puzzle.Record);
        EXPECT_TRUE(report.Ok());
        EXPECT_EQ(report.Solutions, 1);
        EXPECT_TRUE(report.SolutionsExact);
        EXPECT_EQ(report.Tray, levelrules::TrayVerdict::Spaced);
        EXPECT_EQ(report.Pieces, size.Pieces);
        EXPECT_EQ(report.Decoys, size.Decoys);
        EXPECT_FALSE(shipped.count(report.OutlineKey));
        EXPECT_TRUE(records.insert(puzzle.Record.positions).second) << "a board repeated within the week";
        EXPECT_EQ(daily::Generate(date, shipped).Record, puzzle.Record);
    }
}

TEST(DailyPuzzleTest, RecordOfADateIsPinned) {
    // The same bytes on every machine and in every build: if this changes, players on different builds
    // get different puzzles on the same day.
    const auto puzzle = daily::Generate({2027, 1, 4}, Shipped());
    ASSERT_TRUE(puzzle.Ok);
    EXPECT_EQ(puzzle.Record.positions, "0,1|0,2|1,1|1,2|2,0|2,1|2,2|2,3|2,4|3,1|3,2|4,1|4,2|");
    // Leaving aside the last pair of each piece, the four pieces hold 3 + 2 + 5 + 3 = 13 cells,
    // which are the 13 positions, each used once. The last pair is no further board cell: 6,3 and
    // 10,2 don't occur among the positions.
    EXPECT_EQ(puzzle.Record.pieces, "2,0-2,1-2,2-2,2|4,1-4,2-4,2|1,2-2,3-2,4-3,1-3,2-6,3|0,1-0,2-1,1-10,2|");
}

TEST(DailyPuzzleTest, AnOutlineToAvoidMovesTheDayToAnotherBoard) {
    const CivilDate date{2027, 1, 5};
    auto avoid = Shipped();
    const auto first = daily::Generate(date, avoid);
    ASSERT_TRUE(first.Ok);
    // Avoiding nothing but its own outline is enough to turn the accepted board down. The 2 is
    // Tuesday, the weekday of this date.
    EXPECT_FALSE(daily::Acceptable(first.Report, daily::SizeFor(2), {first.Report.OutlineKey}));
    avoid.insert(first.Report.OutlineKey);
    const auto second = daily::Generate(date, avoid);
    ASSERT_TRUE(second.Ok);
    EXPECT_NE(second.Report.OutlineKey, first.Report.OutlineKey);
}

TEST(DailyPuzzleTest, StepsOfAnySizeMakeTheSameRecord) {
    // The game spreads the search over frames: however the steps fall, the day's record is the same.
    const auto shipped = Shipped();
    // A Monday and a Sunday, the smallest and the largest size of the week.
    for (const CivilDate date : {CivilDate{2027, 1, 4}, CivilDate{2027, 3, 7}}) {
        SCOPED_TRACE(daily::FormatDate(date));
        const auto whole = daily::Generate(date, shipped);
        ASSERT_TRUE(whole.Ok);
        for (int steps : {1, 7}) {
            daily::DailySearch search(date, shipped);
            // Counts only the calls that return false, not the one that finishes, so more than one
            // means at least three calls.
            int calls = 0;
            while (!search.Advance(steps)) ++calls;
            EXPECT_EQ(search.Result().Record, whole.Record) << steps << " steps a call";
            if (steps == 1) {
                EXPECT_GT(calls, 1) << "the search did come in steps";
            }
        }
    }
}

TEST(DailyPuzzleTest, SeedsDifferByDateAndAttempt) {
    EXPECT_NE(daily::SeedFor({2027, 1, 4}, 0), daily::SeedFor({2027, 1, 5}, 0));
    EXPECT_NE(daily::SeedFor({2027, 1, 4}, 0), daily::SeedFor({2027, 1, 4}, 1));
    // Month and day are the same here, so the year has to enter the seed too.
    EXPECT_NE(daily::SeedFor({2027, 1, 4}, 0), daily::SeedFor({2028, 1, 4}, 0));
    EXPECT_EQ(daily::SeedFor({2027, 1, 4}, 3), daily::SeedFor({2027, 1, 4}, 3));
}

}  // namespace
