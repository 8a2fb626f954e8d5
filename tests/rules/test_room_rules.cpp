// Room caps, used and earned points, and what an item row of the upgrade dialog shows.
#include <gtest/gtest.h>

#include <vector>

#include "rules/progression/RoomRules.h"

using namespace progression;

TEST(RoomRules, UpgradeCapRisesInTiers) {
    struct Case {
        const char* name;
        std::vector<int32_t> levels;
        int32_t cap;
        int32_t used;
    };
    const Case cases[] = {
        {"new room", {}, 1, 0},
        {"wall at 1", {1}, 1, 1},
        {"five of six at 1", {1, 1, 1, 1, 1}, 1, 5},
        {"all six at 1", {1, 1, 1, 1, 1, 1}, 2, 6},
        {"stored [2, 2, 2]", {2, 2, 2}, 2, 6},
        {"all zero", {0, 0, 0, 0, 0, 0}, 1, 0},
        {"one ahead", {3, 2, 2, 2, 2, 2}, 3, 13},
        {"all six at 4", {4, 4, 4, 4, 4, 4}, 5, 24},
        {"all six at 5: the ceiling", {5, 5, 5, 5, 5, 5}, 5, 30},
        {"extra entry differs", {1, 1, 1, 1, 1, 1, 0}, 1, 6},
        {"extra entry agrees", {1, 1, 1, 1, 1, 1, 1}, 2, 7},
        {"extra entry is the top", {1, 1, 1, 1, 1, 1, 2}, 2, 8},
        {"stored above the limit", {7, 7, 7, 7, 7, 7}, 5, 42},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoomMaxLevel(c.levels), c.cap) << c.name;
        EXPECT_EQ(RoomUsedPoints(c.levels), c.used) << c.name;
    }
}

TEST(RoomRules, ItemLevelPastTheEndIsZero) {
    const std::vector<int32_t> levels{2, 2, 2};
    EXPECT_EQ(ItemLevel(levels, 2), 2);
    EXPECT_EQ(ItemLevel(levels, 3), 0);
    EXPECT_EQ(ItemLevel(levels, 5), 0);
    EXPECT_EQ(ItemLevel(levels, -1), 0);
}

TEST(RoomRules, PointsEarnedAndFree) {
    struct Case {
        int32_t unlocked;
        int32_t used;
        int32_t earned;
        int32_t free;
    };
    const Case cases[] = {
        {1, 0, 0, 0},                   // new player
        {2, 0, 0, 0},                   // one level finished
        {3, 0, 1, 1},                   // two levels: one point
        {8, 2, 3, 1},                   // seven finished, two spent
        {8, 5, 3, 0},                   // more spent than earned (stored data): never negative
        {61, 0, 30, 30},                // the whole world
        {61, 30, 30, 0}, {0, 0, 0, 0},  // a broken stored value earns nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoomPointsEarned(c.unlocked), c.earned) << c.unlocked;
        EXPECT_EQ(RoomPointsFree(RoomPointsEarned(c.unlocked), c.used), c.free) << c.unlocked << "/" << c.used;
    }
}

TEST(RoomRules, ItemRowOfTheUpgradeDialog) {
    // New room: cap 1, the button shows, one empty icon.
    RoomItemView fresh = RoomItemViewFor(0, 1, true);
    EXPECT_TRUE(fresh.ButtonVisible);
    EXPECT_TRUE(fresh.ButtonOpaque);
    EXPECT_TRUE(fresh.Icons[0].Visible);
    EXPECT_FALSE(fresh.Icons[0].Full);
    EXPECT_FALSE(fresh.Icons[1].Visible);

    // Wall at 1 with cap 1: its button hides, its first icon is full.
    RoomItemView wall = RoomItemViewFor(1, 1, true);
    EXPECT_FALSE(wall.ButtonVisible);
    EXPECT_TRUE(wall.Icons[0].Full);

    // No free point: still shown, dimmed.
    RoomItemView poor = RoomItemViewFor(1, 2, false);
    EXPECT_TRUE(poor.ButtonVisible);
    EXPECT_FALSE(poor.ButtonOpaque);
    EXPECT_TRUE(poor.Icons[1].Visible);
    EXPECT_FALSE(poor.Icons[1].Full);

    // Everything at 5: no button, five full icons.
    RoomItemView full = RoomItemViewFor(5, 5, false);
    EXPECT_FALSE(full.ButtonVisible);
    for (const auto& icon : full.Icons) {
        EXPECT_TRUE(icon.Visible);
        EXPECT_TRUE(icon.Full);
    }
}
