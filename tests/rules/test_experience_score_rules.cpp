// Experience, level-ups, score per level and the double charges.
#include <gtest/gtest.h>

#include <limits>

#include "rules/progression/ExperienceRules.h"
#include "rules/progression/ScoreRules.h"

using namespace progression;

TEST(ExperienceRules, MaxExpaGrowsByTenPerLevelAndNegativeLevelNeverLevelsUp) {
    EXPECT_EQ(MaxExpa(0), 10);
    EXPECT_EQ(MaxExpa(1), 20);
    EXPECT_EQ(MaxExpa(2), 30);
    EXPECT_EQ(MaxExpa(-1), std::numeric_limits<int32_t>::max());
    EXPECT_FALSE(AddExpa(-3, 0, 1'000'000).LevelledUp);
}

TEST(ExperienceRules, OneLevelPerGain) {
    struct Case {
        int32_t level, expa, gain;
        ExpaGain expected;
    };
    const Case cases[] = {
        {0, 0, 10, {1, 0, true}},   // exactly the maximum
        {0, 0, 9, {0, 9, false}},   // just below
        {0, 5, 40, {1, 35, true}},  // worth two levels: surplus stays above the new maximum of 20
        {1, 35, 1, {2, 16, true}},  // the next gain, however small, brings the second level
        {2, 16, 0, {2, 16, false}}, {4, 49, 1, {5, 0, true}},
    };
    for (const Case& c : cases) {
        const ExpaGain gain = AddExpa(c.level, c.expa, c.gain);
        EXPECT_EQ(gain.Level, c.expected.Level) << c.level << "/" << c.expa << "+" << c.gain;
        EXPECT_EQ(gain.Expa, c.expected.Expa) << c.level << "/" << c.expa << "+" << c.gain;
        EXPECT_EQ(gain.LevelledUp, c.expected.LevelledUp) << c.level << "/" << c.expa << "+" << c.gain;
    }
}

TEST(ExperienceRules, ExpaPerWorldTable) {
    EXPECT_EQ(ExpaPerLevel(1), 10);
    EXPECT_EQ(ExpaPerLevel(2), 20);
    EXPECT_EQ(ExpaPerLevel(3), 40);
    EXPECT_EQ(ExpaPerLevel(4), 80);
    EXPECT_EQ(ExpaPerLevel(0), 0);
    EXPECT_EQ(ExpaPerLevel(5), 0);
}

TEST(ScoreRules, ScorePerWorldAndLevel) {
    struct Case {
        int world, level;
        int32_t score;
    };
    const Case cases[] = {
        {1, 2, 11},  {1, 6, 15}, {2, 6, 150}, {3, 1, 1000}, {4, 60, 69000},
        {1, 60, 69}, {0, 5, 0},  {5, 5, 0},   {-1, 5, 0},   {1, -9, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ScoreForLevel(c.world, c.level), c.score) << c.world << "/" << c.level;
}

TEST(ScoreRules, DoubleChargeDoublesAndIsSpentOnlyWhenHeld) {
    const DoubledReward none = ApplyDoubleCharge(69000, 0);
    EXPECT_EQ(none.Total, 69000);
    EXPECT_EQ(none.Bonus, 0);
    EXPECT_FALSE(none.ChargeSpent);

    // World 4, level 59 finished: the chosen level is 60.
    const DoubledReward doubled = ApplyDoubleCharge(ScoreForLevel(4, 60), 3);
    EXPECT_EQ(doubled.Base, 69000);
    EXPECT_EQ(doubled.Bonus, 69000);
    EXPECT_EQ(doubled.Total, 138000);
    EXPECT_TRUE(doubled.ChargeSpent);

    // A negative count (only from stored data) is no charge.
    EXPECT_FALSE(ApplyDoubleCharge(10, -1).ChargeSpent);
}
