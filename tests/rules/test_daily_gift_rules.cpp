// The daily gift's calendar: the UTC day of a moment, and whether the gift is due against the stored day.
#include <gtest/gtest.h>

#include <cstdint>

#include "rules/progression/DailyBonusRules.h"

TEST(DailyBonusRules, DaysChangeAtUtcMidnight) {
    struct Case {
        double unixSeconds;
        int32_t day;
    };
    // Second -1 belongs to day -1, so the division has to round down; rounding towards zero would
    // give day 0. 1.7e9 / 86400 is about 19675.9, hence day 19675, which the cases below build on.
    for (const Case& c : {Case{0, 0}, Case{86399.9, 0}, Case{86400, 1}, Case{-1, -1}, Case{1.7e9, 19675}}) {
        EXPECT_EQ(progression::DayIndex(c.unixSeconds), c.day) << c.unixSeconds;
    }
    struct Due {
        int32_t stored, today;
        bool due;
        const char* why;
    };
    for (const Due& c :
         {Due{0, 19675, true, "a new player"}, Due{19675, 19675, false, "the same day"},
          Due{19675, 19676, true, "the next day"}, Due{19675, 19705, true, "thirty days on, the same day of the month"},
          Due{19675, 19674, false, "the clock set back a day"},
          Due{19675, 19673, true, "stored two days ahead of today: a clock that ran ahead"},
          Due{46022, 19675, true, "stored in 2096 by a clock set to it"},
          Due{INT32_MAX, 19675, true, "stored on the last day there is"},
          Due{19675, -5, true, "the clock set before 1970, far behind the stored day"}}) {
        EXPECT_EQ(progression::IsDailyGiftDue(c.stored, c.today), c.due) << c.why;
        // The stored day moves only when the gift is due. With 19675 stored and the clock back at
        // 19674 it stays 19675, so putting the clock right again brings no second gift for that
        // day.
        EXPECT_EQ(progression::DayToStore(c.stored, c.today), c.due ? c.today : c.stored) << c.why;
    }
}
