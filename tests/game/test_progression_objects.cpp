// Player, chest, score, rooms, the room catalogue and the experience helper, with their save forms.
#include <gtest/gtest.h>

#include <vector>

#include <nlohmann/json.hpp>

#include "game/progression/Chest.h"
#include "game/progression/GameHelper.h"
#include "game/progression/Player.h"
#include "game/progression/PlayerRooms.h"
#include "game/progression/RoomLayout.h"
#include "game/progression/RoomsDB.h"
#include "game/progression/ScoreController.h"
#include "rules/save/DictionaryJson.h"
#include "services/ProgressionTestSupport.h"

namespace {
// GoogleTest builds a new fixture for each test, so every test starts with its own module and log,
// constructed in that order and destroyed in reverse.
class ProgressionObjects : public ::testing::Test {
protected:
    SecureModuleScope module;
    LogWatch log;
};

struct LevelUpCounter {
    int count = 0;
    void OnLevelUp() { ++count; }
};

// Keeps the submissions in call order, repeats included, so a test can tell a score sent again
// from one sent once.
class RecordingLeaderboard : public ILeaderboardService {
public:
    std::vector<int32_t> submitted;
    void SetLeaderboardScore(int32_t score) override { submitted.push_back(score); }
    void ShowLeaderboard() override {}
};

// The result of Read is dereferenced unchecked, so pass only literals that are known to parse.
SaveDictionary Parse(const char* json) { return *DictionaryJson::Read(json); }
}  // namespace

TEST_F(ProgressionObjects, PlayerLevelsUpOncePerGainAndRaisesTheEvent) {
    Player player;
    LevelUpCounter counter;
    const engine::Subscription levelUps = Player::LevelUpEvent.Connect(&counter, &LevelUpCounter::OnLevelUp);

    player.AddExpa(10);
    EXPECT_EQ(player.Level(), 1);
    EXPECT_EQ(player.Expa(), 0);
    EXPECT_EQ(counter.count, 1);

    player.AddExpa(5);
    player.AddExpa(50);  // 55 ≥ 20: one level only
    EXPECT_EQ(player.Level(), 2);
    EXPECT_EQ(player.Expa(), 35);
    EXPECT_EQ(player.MaxExpa(), 30);
    player.AddExpa(1);
    EXPECT_EQ(player.Level(), 3);
    EXPECT_EQ(player.Expa(), 6);
    EXPECT_EQ(counter.count, 3);
}

TEST_F(ProgressionObjects, ScoreUnlocksAtPlayerLevelTwo) {
    Player player;
    EXPECT_FALSE(player.IsScoreUnlocked());
    const SaveDictionary levelOne = Parse(R"({"level":1})");
    const SaveDictionary levelTwo = Parse(R"({"level":2})");
    // Loading sets the level directly, so the lock can be tried on both sides of its threshold
    // without earning experience.
    player.LoadFromDictionary(&levelOne);
    EXPECT_FALSE(player.IsScoreUnlocked());
    player.LoadFromDictionary(&levelTwo);
    EXPECT_TRUE(player.IsScoreUnlocked());
}

TEST_F(ProgressionObjects, PlayerSaveLeavesOutZerosAndRoundTrips) {
    Player fresh;
    EXPECT_TRUE(fresh.SaveToDictionary().empty());

    Player player;
    // 15 pays the 10 for level 1 and leaves 5, so both level and expa are non-zero and appear in
    // the save.
    player.AddExpa(15);
    player.AddExpaX2(3);
    player.DecExpaX2();
    player.IncTokensX2();
    player.IncScoreX2();
    player.IncWinAgain();
    player.IncWinAgain();
    const SaveDictionary saved = player.SaveToDictionary();
    // Comparing the written text fixes the key names and their order, which comparing dictionaries
    // alone might not show.
    EXPECT_EQ(DictionaryJson::Write(saved), R"({"level":1,"expa":5,"expaX2":2,"tokensX2":1,"scoreX2":1,"winAgain":2})");

    Player loaded;
    loaded.LoadFromDictionary(&saved);
    EXPECT_EQ(loaded.SaveToDictionary(), saved);

    // A missing dictionary keeps everything; a present one resets missing keys to 0.
    loaded.LoadFromDictionary(nullptr);
    EXPECT_EQ(loaded.WinAgainCount(), 2);
    // The number is stored as a string here and must still load as 4. Level and winAgain are
    // absent, so their old values 1 and 2 must become 0.
    const SaveDictionary partial = Parse(R"({"expaX2":"4"})");
    loaded.LoadFromDictionary(&partial);
    EXPECT_EQ(loaded.ExpaX2Count(), 4);
    EXPECT_EQ(loaded.Level(), 0);
    EXPECT_EQ(loaded.WinAgainCount(), 0);
}

TEST_F(ProgressionObjects, ChestOpensOnlyWithAHundredKeys) {
    Player player;
    Chest chest(player);
    EXPECT_FALSE(chest.IsChestUnlocked());  // keys arrive before chests unlock
    // One key short of the price: OpenChest must change neither the keys nor the opened count.
    chest.AddTokens(99);
    chest.OpenChest();
    EXPECT_EQ(chest.Tokens(), 99);
    EXPECT_EQ(chest.OpenedChestsCount(), 0);

    // 99 + 151 = 250 keys, which is two whole chests with 50 keys over.
    chest.AddTokens(151);
    EXPECT_EQ(chest.ChestsCount(), 2);
    // Opening takes 100 keys and leaves 150, so one more chest can be opened. The player is still
    // at level 0: opening depends on the keys, not on IsChestUnlocked.
    chest.OpenChest();
    EXPECT_EQ(chest.Tokens(), 150);
    EXPECT_EQ(chest.ChestsCount(), 1);
    EXPECT_EQ(chest.OpenedChestsCount(), 1);
    EXPECT_TRUE(chest.CanOpenChest());

    // Level 1 unlocks chests. The chest isn't told about it, so it must read the player's current
    // level when asked.
    player.AddExpa(10);
    EXPECT_TRUE(chest.IsChestUnlocked());

    const SaveDictionary saved = chest.SaveToDictionary();
    // The unlocked state isn't saved, since it follows from the player.
    EXPECT_EQ(DictionaryJson::Write(saved), R"({"tokens":150,"openedChests":1})");
    Chest loaded(player);
    loaded.LoadFromDictionary(&saved);
    EXPECT_EQ(loaded.Tokens(), 150);
    EXPECT_EQ(loaded.OpenedChestsCount(), 1);
    EXPECT_TRUE(Chest(player).SaveToDictionary().empty());
}

TEST_F(ProgressionObjects, ScoreNeverGoesDownAndEveryChangeIsSubmitted) {
    ScoreController score;
    RecordingLeaderboard board;
    score.SetLeaderboard(&board);

    // A chest score before any level paid: adds 0, still submits.
    score.AddScore(score.GetDefaultScoreFromChest());
    // This pays 11. The next two calls would lower the total, to 5 and to 8, so both leave it at
    // 11 but still submit, which is why 11 is recorded three times.
    score.AddScore(score.GetScoreFromMap(1, 2));
    score.UpdateScore(5);
    score.AddScore(-3);
    EXPECT_EQ(score.Score(), 11);
    EXPECT_EQ(board.submitted, (std::vector<int32_t>{0, 11, 11, 11}));

    // The best level score only rises; a bad world pays nothing and leaves it alone.
    score.GetScoreFromMap(2, 6);
    score.GetScoreFromMap(1, 5);
    EXPECT_EQ(score.MaxGetScoreFromMap(), 150);
    EXPECT_EQ(score.GetScoreFromMap(5, 1), 0);
    EXPECT_TRUE(log.HasError("Wrong worldNum: 5"));
    EXPECT_EQ(score.MaxGetScoreFromMap(), 150);

    const SaveDictionary saved = score.SaveToDictionary();
    EXPECT_EQ(DictionaryJson::Write(saved), R"({"score":11,"maxScoreFromMap":150})");
    ScoreController loaded;
    loaded.LoadFromDictionary(&saved);
    EXPECT_EQ(loaded.Score(), 11);
    EXPECT_EQ(loaded.MaxGetScoreFromMap(), 150);
}

TEST_F(ProgressionObjects, WithoutALeaderboardTheSubmissionIsLoggedAsNotSent) {
    ScoreController score;
    // SetLeaderboard is never called here. Adding score must still work, and the log names the
    // total that could not be sent.
    score.AddScore(11);
    EXPECT_TRUE(log.Has("No leaderboard service is present; score 11 was not submitted"));
}

TEST_F(ProgressionObjects, GameHelperKeepsTheBestExperiencePerLevel) {
    GameHelper helper;
    EXPECT_EQ(helper.GetExpaFromMap(4), 80);
    EXPECT_EQ(helper.GetExpaFromMap(1), 10);
    // The chest amount follows the best level so far, 80, and not the latest one, which paid 10.
    EXPECT_EQ(helper.GetDefaultExpaFromChest(), 80);
    EXPECT_EQ(helper.GetExpaFromMap(0), 0);
    EXPECT_TRUE(log.HasError("Wrong worldNum: 0"));
    EXPECT_EQ(helper.MaxGetExpaPerMap(), 80);

    // The value exceeds 2147483647, so a signed 32-bit step anywhere on the way would change it.
    helper.SetClock([] { return int64_t{4102444800}; });  // 2100-01-01: past the 32-bit range
    EXPECT_EQ(helper.GetCurrentSeconds(), 4102444800);
    // A null clock brings back real time, which no test can predict, so only a lower bound is
    // checked.
    helper.SetClock(nullptr);
    EXPECT_GT(helper.GetCurrentSeconds(), 1'600'000'000);
}

TEST_F(ProgressionObjects, RoomsSaveEveryRoomAndLoadOnlyThoseStored) {
    PlayerRooms rooms;
    // Unlike the player's zeros, empty rooms are written out, each with an empty array.
    EXPECT_EQ(DictionaryJson::Write(rooms.SaveToDictionary()),
              R"({"r0":{"level":[]},"r1":{"level":[]},"r2":{"level":[]},"r3":{"level":[]}})");

    rooms.GetRoom(0)->UpgradeItem(0);
    // Setting index 2 in an empty room fills indexes 0 and 1 with 0. The used points are the sum
    // of the levels: 0 + 0 + 4 = 4.
    rooms.GetRoom(3)->SetLevelByIndex(2, 4);
    EXPECT_EQ(rooms.GetRoom(3)->Levels(), (std::vector<int32_t>{0, 0, 4}));
    EXPECT_EQ(rooms.GetRoomUsedPoints(3), 4);

    // Valid indexes run from 0 to 3. A wrong one gives nullptr, or 0 points, and is logged either
    // way.
    EXPECT_EQ(rooms.GetRoom(4), nullptr);
    EXPECT_TRUE(log.HasError("Wrong room index: 4"));
    EXPECT_EQ(rooms.GetRoomUsedPoints(-1), 0);
    EXPECT_TRUE(log.HasError("Wrong room index: -1"));

    // r1 gets [2, 2, 2], r3 has no dictionary and keeps its levels, r0 has no array and empties.
    const SaveDictionary data = Parse(R"({"r0":{},"r1":{"level":[2,2,2]}})");
    rooms.LoadFromDictionary(&data);
    EXPECT_TRUE(rooms.GetRoom(0)->Levels().empty());
    // Index 3 lies past the three stored levels and reads as 0 instead of failing.
    EXPECT_EQ(rooms.GetRoom(1)->GetLevelByIndex(3), 0);
    EXPECT_EQ(rooms.GetRoom(1)->GetMaxLevel(), 2);
    EXPECT_EQ(rooms.GetRoomUsedPoints(1), 6);
    EXPECT_EQ(rooms.GetRoom(3)->Levels(), (std::vector<int32_t>{0, 0, 4}));

    rooms.LoadFromDictionary(nullptr);
    EXPECT_EQ(rooms.GetRoomUsedPoints(1), 6);
}

TEST_F(ProgressionObjects, CataloguePicturesByLevel) {
    RoomsDB db;
    db.DefFloor = "floor0";
    db.DefWall = "wall0";
    EXPECT_EQ(db.GetFloorSprite(0), "floor0");
    // Level 0 is answered from the defaults, which exist for floor and wall but not for the table.
    EXPECT_EQ(db.GetTableSprite(0), "");
    EXPECT_EQ(db.GetTableSprite(1), "");  // empty catalogue: no picture
    // Level n is read from entry n - 1, so these two entries serve levels 1 and 2.
    for (int level = 1; level <= 2; ++level) {
        RoomInfo info;
        info.FloorSprite = "floor" + std::to_string(level);
        info.TableSprite = "table" + std::to_string(level);
        info.CeilingSprite = "ceiling" + std::to_string(level);
        db.RoomInfos.push_back(info);
    }
    EXPECT_EQ(db.GetWallSprite(0), "wall0");
    EXPECT_EQ(db.GetFloorSprite(2), "floor2");
    EXPECT_EQ(db.GetCeilingSprite(1), "ceiling1");
    // Checked before the out-of-range lookup below, this shows that the valid lookups, and the one
    // in the empty catalogue, logged no such error.
    EXPECT_FALSE(log.HasError("RoomInfosCount"));
    // Level 5 means index 4, beyond the two entries: the last entry's picture is used and the
    // index is logged.
    EXPECT_EQ(db.GetTableSprite(5), "table2");
    EXPECT_TRUE(log.HasError("roomIndex: 4. RoomInfosCount: 2"));
}

TEST_F(ProgressionObjects, TheShippedRoomArtHoldsFiveLevelsOfEightPictures) {
    const std::string root = std::string(HEXFIT_SOURCE_DIR) + "/assets/";
    std::string text;
    {
        FILE* f = std::fopen((root + "art/rooms/layout.json").c_str(), "rb");
        ASSERT_NE(f, nullptr);
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof(buffer), f)) > 0) text.append(buffer, n);
        std::fclose(f);
    }
    const std::optional<RoomLayout> layout = ParseRoomLayout(text);
    ASSERT_TRUE(layout.has_value());
    ASSERT_FALSE(layout->Folders.empty());
    EXPECT_EQ(layout->Places.size(), 8u);
    // The builder asks this callback whether a picture exists, with paths relative to the assets
    // folder. Only the first folder of the layout is checked.
    const RoomsDB db = BuildRoomsDB(*layout, layout->Folders.front(), [&](const std::string& path) {
        FILE* f = std::fopen((root + path).c_str(), "rb");
        if (f) std::fclose(f);
        return f != nullptr;
    });
    EXPECT_EQ(db.RoomInfos.size(), 5u);
    EXPECT_FALSE(db.DefFloor.empty());
    EXPECT_FALSE(db.DefWall.empty());
    for (const RoomInfo& info : db.RoomInfos)
        for (const std::string* p :
             {&info.FloorSprite, &info.WallSprite, &info.FurnitureSprite, &info.RefrigeratorSprite, &info.Chair1Sprite,
              &info.TableSprite, &info.Chair2Sprite, &info.CeilingSprite})
            EXPECT_FALSE(p->empty());

    // Both texts are well-formed JSON, so it is their shape that gets refused: an array at the
    // top, and an item with nothing but an index.
    EXPECT_FALSE(ParseRoomLayout("[1,2]").has_value());
    EXPECT_FALSE(ParseRoomLayout(R"({"items":[{"index":0}]})").has_value());
}
