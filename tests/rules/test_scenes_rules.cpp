// Page choice of the stage pager, world and level button states, and the time-played text.
#include <gtest/gtest.h>

#include <vector>

#include "rules/menu/PagerRules.h"
#include "rules/menu/StageRules.h"
#include "rules/progression/PlayTimeText.h"

namespace {

TEST(ScenesStageRules, StagesStartPageAndWorldProgressFollowTheUnlockedLevel) {
    struct Case {
        int unlocked;
        int stages;
        int startPage;
        int stageNumber;
        float progress;
    };
    const Case cases[] = {
        {1, 1, 0, 1, 0.0f},                                              // new world: one stage, empty bar
        {0, 1, 0, 1, 0.0f},                                              // a bad world reads as nothing finished
        {11, 1, 0, 1, 0.5f}, {20, 1, 0, 1, 0.95f}, {21, 2, 1, 2, 0.0f},  // second stage opens, its bar empty
        {41, 3, 2, 3, 0.0f}, {60, 3, 2, 3, 0.95f}, {61, 3, 2, 3, 1.0f},  // all finished: last page, full bar
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unlocked);
        EXPECT_EQ(selection::StageCount(c.unlocked), c.stages);
        EXPECT_EQ(selection::StartPage(c.unlocked), c.startPage);
        const auto progress = selection::WorldProgressFor(c.unlocked);
        EXPECT_EQ(progress.StageNumber, c.stageNumber);
        EXPECT_FLOAT_EQ(progress.Progress, c.progress);
    }
}

TEST(ScenesStageRules, LevelButtonsShowPassedCurrentOrNothing) {
    using selection::LevelButtonLook;
    struct Case {
        int level;
        int unlocked;
        LevelButtonLook look;
    };
    const Case cases[] = {
        {1, 1, LevelButtonLook::Current},   {2, 1, LevelButtonLook::Hidden},   {20, 21, LevelButtonLook::Pass},
        {21, 21, LevelButtonLook::Current}, {22, 21, LevelButtonLook::Hidden}, {60, 61, LevelButtonLook::Pass},
        {1, 61, LevelButtonLook::Pass},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " of " << c.unlocked);
        EXPECT_EQ(selection::LookOfLevel(c.level, c.unlocked), c.look);
    }
    EXPECT_EQ(selection::LevelOfButton(0, 0), 1);
    EXPECT_EQ(selection::LevelOfButton(19, 0), 20);
    EXPECT_EQ(selection::LevelOfButton(0, 1), 21);
    EXPECT_EQ(selection::LevelOfButton(19, 2), 60);
}

TEST(ScenesPagerRules, PointsSpreadEvenly) {
    EXPECT_EQ(pager::InitPoints(1), std::vector<float>{0.0f});
    EXPECT_EQ(pager::InitPoints(2), (std::vector<float>{0.0f, 1.0f}));
    EXPECT_EQ(pager::InitPoints(3), (std::vector<float>{0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(pager::ClampPage(-1, 3), 0);
    EXPECT_EQ(pager::ClampPage(5, 3), 2);
}

TEST(ScenesPagerRules, SlowDragRestsOnTheNearestPage) {
    const auto points = pager::InitPoints(3);
    struct Case {
        float position;
        int page;
    };
    const Case cases[] = {{-0.2f, 0}, {0.2f, 0}, {0.25f, 0}, {0.26f, 1}, {0.74f, 1}, {0.8f, 2}, {1.3f, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(pager::FindNearestSlowSwipe(points, c.position), c.page);
    }
}

TEST(ScenesPagerRules, FastSwipeGoesOnInItsDirection) {
    const auto three = pager::InitPoints(3);
    struct Case {
        int current;
        int direction;
        float position;
        int page;
    };
    const Case cases[] = {
        {0, +1, 0.15f, 1},  // short swipe to the left from page 0 lands on page 1
        {0, +1, 0.05f, 0},  // barely moved: stays within a fifth of a step
        {0, +1, 0.60f, 2},  // flung past page 1
        {1, +1, 0.55f, 1},  // within a fifth of a step of the current page
        {1, +1, 0.62f, 2}, {1, -1, 0.38f, 0},  {2, -1, 1.05f, 2},  // pulled past the end and back: stays
        {2, -1, 0.88f, 1}, {0, -1, -0.05f, 0},                     // swipe right on the first page stays
        {2, +1, 1.08f, 2},                                         // swipe left on the last page stays
        {2, +1, 1.30f, 2},                                         // overshoot past the end falls back to the last page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " " << c.direction << " " << c.position);
        EXPECT_EQ(pager::FindNearestFastSwipe(three, c.current, c.direction, c.position), c.page);
    }
    EXPECT_EQ(pager::FindNearestFastSwipe(pager::InitPoints(1), 0, +1, 0.7f), 0);
    EXPECT_EQ(pager::SwipeDirection(120.0f), -1);
    EXPECT_EQ(pager::SwipeDirection(-120.0f), 1);
}

TEST(ScenesTimePlayed, DaysHoursMinutesWithSecondsDropped) {
    struct Case {
        long long seconds;
        const char* text;
    };
    const Case cases[] = {{0, "0m"},           {59, "0m"},          {60, "1m"},
                          {3599, "59m"},       {3720, "1h 2m"},     {86399, "23h 59m"},
                          {86400, "1d 0h 0m"}, {90061, "1d 1h 1m"}, {2147483647, "24855d 3h 14m"}};
    for (const Case& c : cases) EXPECT_EQ(panels::TimePlayedText(c.seconds), c.text) << c.seconds;
}

// In the player's words: each unit's text puts the number where its "{0}" stands.
TEST(ScenesTimePlayed, UnitsInThePlayersLanguage) {
    const panels::TimeUnitTexts chinese{"{0}天", "{0}小时", "{0}分钟"};
    EXPECT_EQ(panels::TimePlayedText(90061, chinese), "1天 1小时 1分钟");
    EXPECT_EQ(panels::TimePlayedText(480, {"{0} д", "{0} ч", "{0} мин"}), "8 мин");
}

}  // namespace
