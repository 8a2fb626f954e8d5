// The completion reward plan, play-time accounting, the offline-time correction and the unlock list.
#include <gtest/gtest.h>

#include <vector>

#include "rules/progression/ExperienceRules.h"
#include "rules/progression/LevelReward.h"
#include "rules/progression/PlayTime.h"
#include "rules/progression/ScoreRules.h"
#include "rules/progression/UnlockLevels.h"

using namespace progression;

namespace {
// Builds the plan's input the way a finished level leaves it: chosenLevel is already the following
// level, so (1, 2, 1, true) means level 1 of world 1 was just completed. The charge counts keep
// their defaults unless a test sets them.
LevelRewardInput Finished(int world, int chosenLevel, int32_t finishedLevels, bool showRoomPoints) {
    LevelRewardInput input;
    input.World = world;
    input.ChosenLevel = chosenLevel;
    // Base values come from the real rule functions, so the totals expected below also pin those
    // functions, not only the plan.
    input.BaseExpa = ExpaPerLevel(world);
    input.BaseScore = ScoreForLevel(world, chosenLevel);
    input.FinishedLevels = finishedLevels;
    input.ShowRoomPoints = showRoomPoints;
    return input;
}
}  // namespace

TEST(LevelReward, FirstCompletionOfTheFirstLevel) {
    const LevelRewardPlan plan = PlanLevelReward(Finished(1, 2, 1, true));
    EXPECT_EQ(plan.Expa.Total, 10);
    EXPECT_EQ(plan.Score.Total, 11);
    EXPECT_EQ(plan.Keys.Base, 40);
    EXPECT_EQ(plan.Keys.Total, 40);
    // No charge was held, so none may be reported as spent.
    EXPECT_FALSE(plan.Expa.ChargeSpent || plan.Score.ChargeSpent || plan.Keys.ChargeSpent);
    EXPECT_TRUE(plan.RoomPoints.Visible);
    // Two finished levels make one room point, so the first fills half the bar and the plus stays
    // hidden.
    EXPECT_FLOAT_EQ(plan.RoomPoints.Fill, 0.5f);
    EXPECT_FALSE(plan.RoomPoints.PlusVisible);
    EXPECT_EQ(plan.MapsFinishedCount, 1);
    // World and chosen level, joined by an underscore.
    EXPECT_EQ(plan.ProgressText, "1_2");
}

// Each charge type acts on its own line only. Holding two experience charges still doubles once:
// 80 becomes 160, not 320.
TEST(LevelReward, ChargesDoubleEachLineOnce) {
    struct Case {
        const char* name;
        // Charges held before the reward; the next row has the totals expected after it.
        int32_t expaX2, scoreX2, tokensX2;
        int32_t expa, score, keys;
    };
    const Case cases[] = {
        {"no charges", 0, 0, 0, 80, 69000, 40},    {"double experience", 2, 0, 0, 160, 69000, 40},
        {"double score", 0, 1, 0, 80, 138000, 40}, {"double keys", 0, 0, 1, 80, 69000, 80},
        {"all three", 1, 1, 1, 160, 138000, 80},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so no charge count carries over from the one before.
        LevelRewardInput input = Finished(4, 60, 59, true);
        input.ExpaX2Count = c.expaX2;
        input.ScoreX2Count = c.scoreX2;
        input.TokensX2Count = c.tokensX2;
        const LevelRewardPlan plan = PlanLevelReward(input);
        EXPECT_EQ(plan.Expa.Total, c.expa) << c.name;
        EXPECT_EQ(plan.Score.Total, c.score) << c.name;
        EXPECT_EQ(plan.Keys.Total, c.keys) << c.name;
        // The flag must be set exactly when a charge was there to use.
        EXPECT_EQ(plan.Expa.ChargeSpent, c.expaX2 > 0) << c.name;
        EXPECT_EQ(plan.Score.ChargeSpent, c.scoreX2 > 0) << c.name;
        EXPECT_EQ(plan.Keys.ChargeSpent, c.tokensX2 > 0) << c.name;
    }
}

// The fill follows whether the count is odd or even: 7 gives half a bar, 60 a full one with the
// plus. When hidden, the fill is 0 and the plus is off even for a count of 2, which would
// otherwise be full.
TEST(LevelReward, RoomPointBarByFinishedCount) {
    struct Case {
        bool show;
        int32_t finished;
        bool visible;
        float fill;
        bool plus;
    };
    const Case cases[] = {
        {true, 1, true, 0.5f, false}, {true, 2, true, 1.0f, true},    {true, 7, true, 0.5f, false},
        {true, 60, true, 1.0f, true}, {false, 2, false, 0.0f, false},  // a replay hides the row
    };
    for (const Case& c : cases) {
        const LevelRewardPlan plan = PlanLevelReward(Finished(1, 3, c.finished, c.show));
        EXPECT_EQ(plan.RoomPoints.Visible, c.visible) << c.finished;
        EXPECT_FLOAT_EQ(plan.RoomPoints.Fill, c.fill) << c.finished;
        EXPECT_EQ(plan.RoomPoints.PlusVisible, c.plus) << c.finished;
    }
}

TEST(LevelReward, VideoAndRatingTexts) {
    // The caller passes the plain amount and the text doubles it: 40 is shown as 80.
    EXPECT_EQ(GreyedKeysText(40, "with ad"), "(80 with ad)");
    EXPECT_EQ(GreyedKeysText(80, "mit Werbung"), "(160 mit Werbung)");
    EXPECT_EQ(AdsMapPercent(1, 3), 33);
    EXPECT_EQ(AdsMapPercent(2, 2), 100);
    // A target of 0 gives 0 percent instead of a division by zero.
    EXPECT_EQ(AdsMapPercent(1, 0), 0);

    // The chosen level is already the next one: finishing 9, 19, ..., 59 and 60 asks.
    for (int level : {10, 20, 60}) EXPECT_TRUE(ShouldAskForRating(level, false)) << level;
    for (int level : {2, 9, 11, 59}) EXPECT_FALSE(ShouldAskForRating(level, false)) << level;
    // The flag overrides the level: 10 would ask without it.
    EXPECT_FALSE(ShouldAskForRating(10, true));
}

// Collect returns the seconds since the last mark and moves the mark to now, so a second call at
// 5010 gives 0. Restart moves the mark without counting, which drops the 3970 seconds between 1030
// and 5000.
TEST(PlayTime, CollectsForegroundStretchesOnly) {
    PlayTimeAccount account;
    account.Restart(1000);
    EXPECT_EQ(account.Collect(1030), 30);  // saved when pausing
    account.Restart(5000);                 // resumed after a long break in the background
    EXPECT_EQ(account.Collect(5010), 10);
    EXPECT_EQ(account.Collect(5010), 0);
}

TEST(PlayTime, SecondsPast2038) {
    // 2038-01-19 03:14:07 UTC is the last second a 32-bit count holds.
    const int64_t lastOf32 = 2147483647;
    PlayTimeAccount account;
    account.Restart(lastOf32 - 5);
    // The stretch starts 5 seconds before the limit and ends 20 after it, so the times must be
    // held in 64 bits to give 25.
    EXPECT_EQ(account.Collect(lastOf32 + 20), 25);
    EXPECT_EQ(account.SessionStartSeconds(), lastOf32 + 20);
    EXPECT_EQ(AddPlayTime(100, 25), 125);
    // The total itself stays in 32 bits: the sum would be 2147483700 and is held at the largest
    // value.
    EXPECT_EQ(AddPlayTime(2147483600, 100), 2147483647);
}

TEST(PlayTime, OfflineCorrection) {
    // First start: only the stored time is set.
    const TimeCorrection first = CorrectTimeAfterPause(0, 1.7e9);
    EXPECT_DOUBLE_EQ(first.LastSaveTimeSeconds, 1.7e9);
    // No elapsed time is different from 0 elapsed seconds: a stored time of 0 or below gives
    // nothing to measure from.
    EXPECT_FALSE(first.ElapsedSeconds.has_value());
    EXPECT_FALSE(CorrectTimeAfterPause(-5, 1.7e9).ElapsedSeconds.has_value());

    const TimeCorrection later = CorrectTimeAfterPause(1.7e9, 1.7e9 + 3600.75);
    EXPECT_DOUBLE_EQ(later.LastSaveTimeSeconds, 1.7e9 + 3600.75);
    ASSERT_TRUE(later.ElapsedSeconds.has_value());
    // The elapsed time drops the fraction, 3600.75 to 3600, while the stored time above keeps it.
    EXPECT_EQ(*later.ElapsedSeconds, 3600);
}

// A short stored list is filled up to four worlds, and a longer one keeps its extra entries.
TEST(UnlockLevels, LoadRules) {
    const std::vector<int32_t> fresh = NewUnlockLevels();
    EXPECT_EQ(fresh, (std::vector<int32_t>{1, 1, 1, 1}));
    struct Case {
        std::vector<int32_t> stored;
        std::vector<int32_t> loaded;
    };
    const Case cases[] = {
        {{5, 3}, {5, 3, 1, 1}},
        {{}, {7, 1, 1, 1}},  // empty keeps the current list
        {{2, 3, 4, 5}, {2, 3, 4, 5}},
        {{2, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6, 7}},
    };
    // Starts with 7 so that keeping this list can be told from falling back to a fresh one.
    const std::vector<int32_t> current{7, 1, 1, 1};
    for (const Case& c : cases) EXPECT_EQ(LoadedUnlockLevels(current, c.stored), c.loaded);
}
