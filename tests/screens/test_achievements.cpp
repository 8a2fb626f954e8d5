// Achievements on a running game: progress recomputed from the game state and capped at the target, reported
// to the platform on their events and once per start, and the save (including one with fewer stored values
// than achievements).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Resources.h"
#include "game/progression/AchievCatalogue.h"
#include "game/progression/AchievKinds.h"
#include "rules/progression/ChestReward.h"
#include "rules/save/DictionaryJson.h"
#include "screens/RetentionTestSupport.h"
#include "services/localization/LocalizationAssets.h"

#include <set>
#include <string>

using namespace services;

namespace {

using retentiontest::GameSetup;
using retentiontest::RetentionFixture;

// Starts a game with four achievements of different kinds, changes the game state, fires the
// game's events and compares what was reported to the platform and what was stored. The order of
// this list is relied on throughout: Achiev(index), the order of the reports and the positions in
// the saved list all follow it. Reports are percentages of the target, while Value() and the save
// hold the plain count. Start has to run before Achiev, which reaches the manager through its
// Instance().
std::vector<std::unique_ptr<BaseAchiev>> TestAchievements() {
    std::vector<std::unique_ptr<BaseAchiev>> list;
    list.push_back(std::make_unique<FinishPuzzleAchiev>("levels_10", 10));
    list.push_back(std::make_unique<FinishWorldAchiev>("world_2", 60, 2));
    list.push_back(std::make_unique<GetLevelAchiev>("level_5", 5));
    list.push_back(std::make_unique<OpenChestAchiev>("chests_4", 4));
    return list;
}

class AchievementsTest : public ::testing::Test, public RetentionFixture {
protected:
    GameManager& Start() { return StartGame(GameSetup{TestAchievements, false, false}); }
    GameManager& Restart() { return RestartGame(GameSetup{TestAchievements, false, false}); }
    // Looked up on each call instead of kept, so after Restart it reaches the manager that is
    // current then. The index is not checked: 0 to 3 for the list above.
    BaseAchiev& Achiev(size_t index) { return *AchievementManager::Instance()->Achievs()[index]; }
};

}  // namespace

TEST_F(AchievementsTest, EveryAchievementIsReportedOncePerStart) {
    Start();
    EXPECT_EQ(reports->order, (std::vector<std::string>{"levels_10", "world_2", "level_5", "chests_4"}));
    EXPECT_FLOAT_EQ(reports->last["level_5"], 0.0f) << "a new player is level 0";
    EXPECT_FLOAT_EQ(reports->last["levels_10"], 0.0f);

    // A later start reports again, from the loaded state.
    GameManager::Instance()->Player().AddExpa(10);
    // Saved by hand so that the restart has level 1 to load.
    GameManager::Instance()->SaveGameToPreferences();
    // The level-up above has reported as well; emptied so that the comparison below sees only the
    // reports of the second start.
    reports->order.clear();
    Restart();
    EXPECT_EQ(reports->order, (std::vector<std::string>{"levels_10", "world_2", "level_5", "chests_4"}));
    EXPECT_FLOAT_EQ(reports->last["level_5"], 20.0f) << "player level 1 of 5";
}

TEST_F(AchievementsTest, ProgressIsCappedAtTheTarget) {
    GameManager& game = Start();
    game.Player().AddExpa(10);  // level 1, reported on the level-up
    EXPECT_FLOAT_EQ(reports->last["level_5"], 20.0f);
    // Goes two past the target of 10; closing the win popup then makes the level achievements
    // recompute.
    for (int i = 0; i < 12; ++i) game.IncMapsFinishedCount();
    game.FireWinPopupClosedEvent();
    EXPECT_FLOAT_EQ(reports->last["levels_10"], 100.0f);
    EXPECT_EQ(Achiev(0).Value(), 10) << "12 levels store 10";

    // The world achievement is full only once all 60 levels of world 2 are finished (unlocked level 61).
    game.SetUnlockedLevelNumber(2, 60);
    game.FireWinPopupClosedEvent();
    // The unlocked level is the one after the last finished: 60 unlocked means 59 finished, and 59
    // of 60 is about 98.3 percent.
    EXPECT_EQ(Achiev(1).Value(), 59);
    EXPECT_LT(reports->last["world_2"], 100.0f);
    game.SetUnlockedLevelNumber(2, 61);
    game.FireWinPopupClosedEvent();
    EXPECT_FLOAT_EQ(reports->last["world_2"], 100.0f);

    // Entries carry no identifier, only their position. A value of zero is left out, which is why
    // the unopened chests give an empty {}.
    const SaveDictionary saved = AchievementManager::Instance()->SaveToDictionary();
    EXPECT_EQ(DictionaryJson::Write(saved), R"({"Achievs":[{"value":10},{"value":60},{"value":1},{}]})");
}

TEST_F(AchievementsTest, EachKindListensToItsOwnEvent) {
    GameManager& game = Start();
    // The start has just reported all four, so the list is emptied before listening for single
    // events.
    reports->order.clear();

    // The player level only on a level-up.
    game.FireWinPopupClosedEvent();
    EXPECT_EQ(reports->order, (std::vector<std::string>{"levels_10", "world_2"}));
    reports->order.clear();
    // Fired without any change of level: the event alone is enough to bring a report.
    Player::LevelUpEvent.Invoke();
    EXPECT_EQ(reports->order, (std::vector<std::string>{"level_5"}));
    reports->order.clear();

    // The chest is filled, opened and only then announced. The list below holds chests_4 alone, so
    // none of these steps wakes another kind; one chest of 4 is 25 percent.
    game.Chest().AddTokens(game.Chest().MaxTokens());
    game.Chest().OpenChest();
    game.FireChestOpenedEvent(ChestReward{});
    EXPECT_EQ(reports->order, (std::vector<std::string>{"chests_4"}));
    EXPECT_FLOAT_EQ(reports->last["chests_4"], 25.0f);
}

TEST_F(AchievementsTest, ASaveWithFewerValuesLoadsTheFirstOnesAndTheStartRefreshesAll) {
    // Brings the third achievement to 1 first, so that a kept value can be told from one reset to
    // 0.
    Start().Player().AddExpa(10);
    AchievementManager& manager = *AchievementManager::Instance();
    // Stored values are matched by position: 7 goes to levels_10, the text stands in world_2's
    // place, and the last two have nothing.
    const SaveDictionary twoValues = *DictionaryJson::Read(R"({"Achievs":[{"value":7},"junk"]})");
    manager.LoadFromDictionary(&twoValues);
    EXPECT_EQ(Achiev(0).Value(), 7);
    EXPECT_EQ(Achiev(1).Value(), 0) << "an element that is no dictionary leaves its achievement alone";
    EXPECT_EQ(Achiev(2).Value(), 1) << "no stored value: the current one stays";

    const SaveDictionary empty = *DictionaryJson::Read(R"({"Achievs":[]})");
    manager.LoadFromDictionary(&empty);
    manager.LoadFromDictionary(nullptr);
    EXPECT_EQ(Achiev(0).Value(), 7) << "an empty list or no dictionary keeps the values";

    // Saved and loaded by a new run; the start then sets every value from the game state anyway.
    GameManager::Instance()->SaveGameToPreferences();
    const SaveDictionary saved = StoredSave();
    EXPECT_EQ(DictionaryJson::Write(saved["achievs"]), R"({"Achievs":[{"value":7},{},{"value":1},{}]})");
    Restart();
    EXPECT_EQ(Achiev(0).Value(), 0) << "no level finished: the refresh overwrites the loaded 7";
}

TEST(AchievCatalogue, PlatformIdentifiersAreSettingsWithDefaults) {
    const auto list = AchievCatalogue::DefaultAchievements();
    // Fatal, because the loop below would pass without checking anything on an empty list.
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(AchievCatalogue::SettingName("finish_world_1"), "achiev_finish_world_1");
    for (const auto& achiev : list) {
        EXPECT_FALSE(achiev->StoreAchievId().empty());
        // Progress is a share of the target, so a target of zero would have no percentage.
        EXPECT_GT(achiev->NeedValue(), 0);
        EXPECT_FALSE(achiev->TitleTerm.empty());
    }
}

// Each achievement is told apart by its title: no two share one, in any language, and none is missing.
TEST(AchievementTitles, EveryAchievementHasItsOwnTitleInEveryLanguage) {
    LocalizationAssets assets;
    for (const auto& issue : assets.Load(engine::Resources(HEXFIT_SOURCE_DIR "/assets")))
        ADD_FAILURE() << issue.ToString();
    const auto achievements = AchievCatalogue::DefaultAchievements();
    for (const std::string& language : assets.Languages()) {
        // A new set for each language: two languages may share a title, two achievements within
        // one may not.
        std::set<std::string> titles;
        for (const auto& achievement : achievements) {
            const auto title = assets.Table().Find(language, achievement->TitleTerm);
            // Fatal, since the next check dereferences the title.
            ASSERT_TRUE(title && !title->empty()) << achievement->TitleTerm << " in " << language;
            EXPECT_TRUE(titles.insert(std::string(*title)).second)
                << "'" << *title << "' is the title of two achievements in " << language;
        }
    }
}
