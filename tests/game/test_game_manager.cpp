// The game manager on a headless runtime: start-up defaults, the save dictionary and its load rules,
// post-start callbacks, play time across pause and resume, the offline-time correction and sparks.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "dialogs/views/UIManager.h"
#include "engine/HeadlessHost.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "game/progression/GameManager.h"
#include "rules/save/DictionaryJson.h"
#include "services/ProgressionTestSupport.h"
#include "services/localization/Localization.h"
#include "services/saving/GameSavingLogic.h"
#include "services/time/TimeEntity.h"
#include "services/time/TimeManager.h"
#include "support/StoredSave.h"
#include "support/TestApplication.h"

using namespace services;

namespace {

// The messages the game puts on screen.
class RecordingUIManager : public UIManager {
public:
    std::vector<std::string> messages;
    // Keeps the text instead of showing it, so that a test can count and compare messages.
    void ShowSimpleMessage(const std::string& message) override { messages.push_back(message); }
};

// Counts how often the callback reaches it. The sparks test also uses it as a plain component to
// run a routine on.
struct CallbackCounter : engine::Component {
    int calls = 0;
    void OnPostStart() { ++calls; }
};

// Lists the keys in iteration order. The tests compare whole lists in which "Billing" comes first
// and "rooms" last, so they pin the order in which the save is written, not just its content.
std::vector<std::string> Keys(const SaveDictionary& data) {
    std::vector<std::string> keys;
    for (auto it = data.begin(); it != data.end(); ++it) keys.push_back(it.key());
    return keys;
}

// The text has to parse, because the result is dereferenced without a check.
SaveDictionary Json(const char* text) { return *DictionaryJson::Read(text); }

class GameManagerTest : public ::testing::Test {
protected:
    engine::HeadlessHost host;
    LogWatch log;
    // The game reads this through a function that captures the fixture, so adding to the field
    // between two calls is all it takes to move the clock. It is separate from the play clock so
    // that a test can move one without the other.
    int64_t deviceSeconds = 1'000'000;
    int64_t playSeconds = 0;  // the monotonic play clock
    // Handed over by address when the application is built, so later changes reach the game as
    // well.
    double trustedSeconds = 1.7e9;
    engine::GameObject* application = nullptr;
    UIManager* uiManager = nullptr;  // given to the game when set

    // Builds the application object as the template does and runs its start-up.
    GameManager& StartGame() {
        {
            // The clocks are set while the batch is still open. It closes at the end of this
            // block, before the step that follows, so start-up already reads the test's times and
            // not the real ones.
            engine::Runtime::BuildBatch batch;
            const testsupport::TestApplication built =
                testsupport::BuildTestApplication({.trustedSeconds = &trustedSeconds, .uiManager = uiManager});
            application = built.object;
            GameManager& game = *built.game;
            game.GameHelper().SetClock([this] { return deviceSeconds; });
            game.GameHelper().SetPlayClock([this] { return playSeconds; });
        }
        host.Step();
        EXPECT_NE(GameManager::Instance(), nullptr);
        return *GameManager::Instance();
    }

    // Quits and starts again on the same stored preferences, like a new run of the game.
    GameManager& RestartGame() {
        // The quit handler is called while the component still exists, and the step after the
        // destruction lets it take effect before the instance is checked. The host is kept, and
        // with it the stored preferences. References to the old game are dead afterwards; use the
        // returned one.
        application->GetComponent<GameManager>()->OnApplicationQuit();
        engine::GameObject::Destroy(application);
        host.Step();
        EXPECT_EQ(GameManager::Instance(), nullptr);
        return StartGame();
    }

    std::optional<SaveDictionary> StoredSave() { return testsupport::StoredSave(host.Rt().Prefs()); }
};

}  // namespace

TEST_F(GameManagerTest, NewPlayerDefaultsAndTheFirstSave) {
    GameManager& game = StartGame();
    EXPECT_EQ(game.HintsCount(), 3);
    EXPECT_EQ(game.UnlockLevels(), (std::vector<int32_t>{1, 1, 1, 1}));
    // Rooms are counted from 0 and worlds from 1, so room 0 belongs to world 1.
    for (int room = 0; room < 4; ++room) {
        EXPECT_EQ(game.GetGotPoints(room), 0);
        EXPECT_FALSE(game.HasFreeRoomPoints(room));
    }
    EXPECT_TRUE(GameManager::IsPostStartGameCompleted());
    EXPECT_EQ(host.Rt().TargetFrameRate(), 60);

    // The post-start step saved: no "hints" (it is the default), the fresh player left out.
    const std::optional<SaveDictionary> saved = StoredSave();
    // Stops the test here if nothing was saved, since the lines below dereference the value.
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(Keys(*saved), (std::vector<std::string>{"Billing", "lastSaveTime", "unlockLevels", "rooms"}));
    EXPECT_EQ(DictionaryJson::Write((*saved)["unlockLevels"]), "[1,1,1,1]");
    // The first correction only records the trusted time.
    EXPECT_DOUBLE_EQ(game.LastSaveTimeSeconds(), 1.7e9);
}

TEST_F(GameManagerTest, TheWholeStateSurvivesASaveAndAStartUp) {
    GameManager& game = StartGame();
    game.IncHintsCount(4);
    game.SetUnlockedLevelNumber(1, 8);
    // One past the last level, 60, which is how a finished world is stored.
    game.SetUnlockedLevelNumber(4, 61);
    game.SetDailyBonusDay(5);
    game.IncMapsFinishedCount();
    game.IncMapsFinishedCount();
    game.IncMapsFinishedAdsCount();
    // Only the video reported with true counts, so the total read back is 1.
    game.OnVideoFinished(true);
    game.OnVideoFinished(false);
    game.GameHelper().GetExpaFromMap(3);
    // Comes back as level 1 with 15 points: 10 of the 25 went into reaching that level.
    game.Player().AddExpa(25);
    game.Player().IncWinAgain();
    game.Chest().AddTokens(130);
    game.ScoreController().AddScore(game.ScoreController().GetScoreFromMap(2, 4));
    // Two single upgrades of different items, read back below as 2 used points.
    game.Rooms().GetRoom(0)->UpgradeItem(0);
    game.Rooms().GetRoom(0)->UpgradeItem(1);
    deviceSeconds += 75;
    playSeconds += 75;
    game.Save(false);

    const std::optional<SaveDictionary> saved = StoredSave();
    ASSERT_TRUE(saved.has_value());
    // Values that still have their default are left out of a save, so every counter was changed
    // above to make its key appear. Compare the four keys of a new player's save.
    EXPECT_EQ(Keys(*saved),
              (std::vector<std::string>{"Billing", "lastSaveTime", "time", "MaxGetExpaPerMap", "hints", "dailyBonusDay",
                                        "mapsFinished", "mapsFinishedAds", "totalAds", "totalTime", "unlockLevels",
                                        "player", "chest", "scores", "rooms"}));
    EXPECT_TRUE((*saved)["lastSaveTime"].is_string());  // a double is kept as invariant text
    EXPECT_EQ((*saved)["time"], 75);
    EXPECT_EQ((*saved)["totalTime"], 75);

    // Restarting runs the quit handler, but no clock has moved since the save, so the play time
    // stays at 75. From here on only the new reference may be used.
    GameManager& loaded = RestartGame();
    EXPECT_EQ(loaded.HintsCount(), 7);
    EXPECT_EQ(loaded.UnlockLevels(), (std::vector<int32_t>{8, 1, 1, 61}));
    EXPECT_EQ(loaded.DailyBonusDay(), 5);
    EXPECT_EQ(loaded.MapsFinishedCount(), 2);
    EXPECT_EQ(loaded.MapsFinishedAdsCount(), 1);
    EXPECT_EQ(loaded.TotalAdsCount(), 1);
    EXPECT_EQ(loaded.TotalTimeInGame(), 75);
    EXPECT_EQ(loaded.GameHelper().MaxGetExpaPerMap(), 40);
    EXPECT_EQ(loaded.Player().Level(), 1);
    EXPECT_EQ(loaded.Player().Expa(), 15);
    EXPECT_EQ(loaded.Player().WinAgainCount(), 1);
    EXPECT_EQ(loaded.Chest().Tokens(), 130);
    EXPECT_EQ(loaded.ScoreController().Score(), 130);
    EXPECT_EQ(loaded.ScoreController().MaxGetScoreFromMap(), 130);
    EXPECT_EQ(loaded.Rooms().GetRoomUsedPoints(0), 2);
    EXPECT_DOUBLE_EQ(loaded.LastSaveTimeSeconds(), 1.7e9);

    // Room points: 7 levels of world 1 finished, 2 spent → 3 earned, 1 free; world 4 complete → 30.
    EXPECT_EQ(loaded.GetGotPoints(0), 3);
    // Every two finished levels earn one point, rounded down: 8 unlocked means 7 finished and 3
    // points, 61 unlocked means 60 finished and 30 points.
    EXPECT_EQ(loaded.GetFreeRoomPoints(0), 1);
    EXPECT_EQ(loaded.GetGotPoints(3), 30);
    loaded.Rooms().GetRoom(0)->SetLevelByIndex(2, 5);
    // The item set to level 5 costs more than the 3 points earned. The free points stop at 0 and
    // do not go negative.
    EXPECT_EQ(loaded.GetFreeRoomPoints(0), 0);
}

TEST_F(GameManagerTest, LoadRulesOfTheStoredKeys) {
    GameManager& game = StartGame();
    struct Case {
        const char* name;
        const char* json;
        std::vector<int32_t> unlock;
        int32_t time;
        int32_t hints;
    };
    // The rows run in turn on the same game and build on each other: the second expects the list
    // that the first one loaded, so they cannot be reordered. An absent or empty list keeps the
    // current one, whereas absent hints go back to 3. A stored 0 is kept, and hints given as the
    // text "9" are read as a number. "time" alone does not set the play time; "totalTime" does.
    const Case cases[] = {
        {"two worlds stored", R"({"unlockLevels":[5,3]})", {5, 3, 1, 1}, 0, 3},
        {"empty array keeps the list", R"({"unlockLevels":[]})", {5, 3, 1, 1}, 0, 3},
        {"six entries stay six", R"({"unlockLevels":[2,3,4,5,6,7]})", {2, 3, 4, 5, 6, 7}, 0, 3},
        {"time without totalTime", R"({"time":500,"hints":0})", {2, 3, 4, 5, 6, 7}, 0, 0},
        {"totalTime decides", R"({"time":500,"totalTime":42,"hints":"9"})", {2, 3, 4, 5, 6, 7}, 42, 9},
    };
    for (const Case& c : cases) {
        const SaveDictionary data = Json(c.json);
        game.LoadFromDictionary(&data);
        EXPECT_EQ(game.UnlockLevels(), c.unlock) << c.name;
        EXPECT_EQ(game.TotalTimeInGame(), c.time) << c.name;
        EXPECT_EQ(game.HintsCount(), c.hints) << c.name;
    }

    // A missing dictionary changes nothing; a missing sub-dictionary keeps its owner's state.
    game.Player().IncWinAgain();
    game.LoadFromDictionary(nullptr);
    EXPECT_EQ(game.HintsCount(), 9);
    // Has neither player nor hints. The win count raised above must survive, while the hints drop
    // from 9 to the default 3.
    const SaveDictionary noPlayer = Json(R"({"chest":{"tokens":20}})");
    game.LoadFromDictionary(&noPlayer);
    EXPECT_EQ(game.Player().WinAgainCount(), 1);
    EXPECT_EQ(game.Chest().Tokens(), 20);
    EXPECT_EQ(game.HintsCount(), 3);

    // With a six-entry list world 5 exists for reading but is no world for writing.
    EXPECT_EQ(game.GetUnlockedLevelNumber(5), 6);
}

// Nothing in the test application owns these two entries. The game has to carry them from load to
// save unchanged, or a player's data would be lost whenever such an owner is absent.
TEST_F(GameManagerTest, SubDictionariesOfAbsentOwnersAreKept) {
    GameManager& game = StartGame();
    const SaveDictionary data = Json(R"({"achievs":{"Achievs":[{"id":3}]},"offers":{"Offers":[1]}})");
    game.LoadFromDictionary(&data);
    const SaveDictionary saved = game.SaveToDictionary();
    EXPECT_EQ(DictionaryJson::Write(saved["achievs"]), R"({"Achievs":[{"id":3}]})");
    EXPECT_EQ(DictionaryJson::Write(saved["offers"]), R"({"Offers":[1]})");
    const std::vector<std::string> keys = Keys(saved);
    // Counted from the end, because the keys before these depend on which values differ from their
    // defaults.
    EXPECT_EQ(keys[keys.size() - 3], "achievs");
    EXPECT_EQ(keys[keys.size() - 2], "offers");
    EXPECT_EQ(keys.back(), "rooms");
}

TEST_F(GameManagerTest, WorldNumbersOutsideTheListAreRefused) {
    GameManager& game = StartGame();
    // A refused read logs an error and returns 0, a number no real world has, since worlds start
    // at 1. A refused write logs and leaves the list as it was, without growing it.
    EXPECT_EQ(game.GetUnlockedLevelNumber(0), 0);
    EXPECT_TRUE(log.HasError("[GameManager]. Wrong world number '0'"));
    game.SetUnlockedLevelNumber(5, 9);
    EXPECT_TRUE(log.HasError("[GameManager]. Wrong world number '5'"));
    EXPECT_EQ(game.UnlockLevels(), (std::vector<int32_t>{1, 1, 1, 1}));
    game.SetUnlockedLevelNumber(2, 61);
    EXPECT_EQ(game.GetUnlockedLevelNumber(2), 61);
    EXPECT_EQ(game.GetGotPoints(1), 30);
}

TEST_F(GameManagerTest, SpendingHintsRaisesTheDecreaseEventAndIsNotBounded) {
    GameManager& game = StartGame();
    struct Listener {
        int decreased = 0;
        void OnDecreased() { ++decreased; }
    } listener;
    // Declared after the listener it points to, so it is destroyed first; locals go in reverse
    // order.
    const engine::Subscription decreased = GameManager::HintsDecreasedEvent.Connect(&listener, &Listener::OnDecreased);
    game.IncHintsCount(1);
    EXPECT_EQ(listener.decreased, 0);
    // Starting from 3 + 1 = 4 hints, five decrements end at -1. The event is raised for each of
    // them, including the one that goes below zero, and not for the increment before.
    for (int i = 0; i < 5; ++i) game.IncHintsCount(-1);
    EXPECT_EQ(game.HintsCount(), -1);
    EXPECT_EQ(listener.decreased, 5);
}

TEST_F(GameManagerTest, PostStartCallbacksRunExactlyOnce) {
    // Made before the game exists: registration is static and waits for a start that is still to
    // come.
    engine::GameObject& owner = engine::GameObject::Create("Owner");
    auto& early = owner.AddComponent<CallbackCounter>();
    auto& late = owner.AddComponent<CallbackCounter>();
    engine::Subscription first = GameManager::SetPostStartGameCallback(&early, &CallbackCounter::OnPostStart);
    // The same object and method again replace the earlier registration. The first handle then
    // refers to something already gone, so resetting it must not remove the new one.
    engine::Subscription second = GameManager::SetPostStartGameCallback(&early, &CallbackCounter::OnPostStart);
    EXPECT_EQ(GameManager::PostStartGameEvent.Count(), 1u);  // twice: still once
    first.Reset();                                           // the replaced registration's handle ends nothing
    EXPECT_EQ(GameManager::PostStartGameEvent.Count(), 1u);
    EXPECT_EQ(early.calls, 0);

    StartGame();
    EXPECT_EQ(early.calls, 1);
    // The list is emptied once the callbacks have run, which is why a later pause and resume
    // cannot call them again.
    EXPECT_EQ(GameManager::PostStartGameEvent.Count(), 0u);

    // Start-up is already complete, so the callback runs inside this call and nothing is left
    // waiting.
    engine::Subscription lateRegistration = GameManager::SetPostStartGameCallback(&late, &CallbackCounter::OnPostStart);
    EXPECT_EQ(late.calls, 1);  // at once
    host.Rt().SetApplicationPaused(true);
    host.Rt().SetApplicationPaused(false);
    host.Step(5);
    EXPECT_EQ(early.calls, 1);
    EXPECT_EQ(late.calls, 1);
    GameManager::RemovePostStartGameCallback(&late, &CallbackCounter::OnPostStart);
    EXPECT_EQ(GameManager::PostStartGameEvent.Count(), 0u);
}

TEST_F(GameManagerTest, BackgroundTimeIsNotPlayTimeButAdvancesTheOfflineClock) {
    GameManager& game = StartGame();
    // Device and play clock advance together here, so the 30 seconds count whichever of the two
    // the game reads.
    deviceSeconds += 30;
    playSeconds += 30;
    host.Rt().SetApplicationPaused(true);  // saves locally
    EXPECT_EQ(game.TotalTimeInGame(), 30);

    deviceSeconds += 4000;

    playSeconds += 4000;  // in the background
    // The offline correction uses this clock. Its fraction must be kept in the last save time,
    // hence the odd 0.9.
    trustedSeconds += 4000.9;
    host.Rt().SetApplicationPaused(false);
    // The play clock went on for 4000 seconds during the pause, yet the total stays at 30, so
    // resuming has to begin a new stretch from the current reading.
    EXPECT_EQ(game.TotalTimeInGame(), 30);
    EXPECT_DOUBLE_EQ(game.LastSaveTimeSeconds(), 1.7e9 + 4000.9);
    EXPECT_TRUE(log.Has("Delta seconds: 4000"));

    deviceSeconds += 10;

    playSeconds += 10;
    host.Rt().SetApplicationPaused(true);
    // 30 from before the pause plus 10 after it; without a new start on resume this would be 4040.
    EXPECT_EQ(game.TotalTimeInGame(), 40);
    EXPECT_EQ((*StoredSave())["totalTime"], 40);
}

TEST_F(GameManagerTest, PlayTimeKeepsCountingPast2038) {
    // Starts 20 seconds below the largest signed 32-bit value, so the first 100 seconds cross it.
    // Both clocks are set before the start, because play time is the difference from the reading
    // taken then.
    deviceSeconds = 2147483647 - 20;  // 2038-01-19 03:13:47 UTC
    playSeconds = deviceSeconds;
    GameManager& game = StartGame();
    deviceSeconds += 100;
    playSeconds += 100;
    game.Save(false);
    EXPECT_EQ(game.TotalTimeInGame(), 100);
    deviceSeconds += 3600;
    playSeconds += 3600;
    game.Save(false);
    // 100 + 3600: the second stretch starts and ends beyond the 32-bit limit and is added in full.
    EXPECT_EQ(game.TotalTimeInGame(), 3700);
}

TEST_F(GameManagerTest, PlayTimeIsTheFrameClocksNotTheDeviceClocks) {
    GameManager& game = StartGame();
    game.GameHelper().SetPlayClock(nullptr);  // the engine's own
    // Books whatever the change of clock brings, so that the reading below is a fair starting
    // point for the comparison.
    game.Save(false);
    const int32_t before = game.TotalTimeInGame();
    struct Jump {
        const char* name;
        int64_t seconds;
    };
    // The jumps add up: after both, the device clock is one year of 365 days behind its start.
    // Each is followed by 3 seconds of frames and a save, so a jump that leaked into the play time
    // would exceed the bounds below.
    for (const Jump& jump : {Jump{"the device clock set a year ahead", 31'536'000},
                             Jump{"and two years back", -2 * 31'536'000}}) {
        SCOPED_TRACE(jump.name);
        deviceSeconds += jump.seconds;
        host.StepSeconds(3);
        game.Save(false);
    }
    // The total is in whole seconds, so a part of a second may be missing at the end; 5 is
    // accepted as well as 6.
    EXPECT_GE(game.TotalTimeInGame(), before + 5);
    EXPECT_LE(game.TotalTimeInGame(), before + 6) << "six seconds of frames, whatever the device clock said";
}

TEST_F(GameManagerTest, RatingIsAStoredPreferenceOutsideTheSave) {
    StartGame();
    EXPECT_FALSE(GameManager::IsGameRated());
    GameManager::SetIsGameRated();
    EXPECT_TRUE(GameManager::IsGameRated());
    EXPECT_EQ(host.Rt().Prefs().GetInt("IsGameRated"), 1);
    // Only the exact value 1 means rated; any other number, such as 2, does not count.
    host.Rt().Prefs().SetInt("IsGameRated", 2);
    EXPECT_FALSE(GameManager::IsGameRated());
}

TEST_F(GameManagerTest, SparksAppearThreeTimesOnTheirSchedule) {
    StartGame();
    engine::GameObject& panel = engine::GameObject::Create("Panel");
    auto& runner = panel.AddComponent<CallbackCounter>();
    host.Step();
    std::vector<engine::GameObject*> made;
    // The factory captures the list by reference, so the list has to outlive the routine's use of
    // it.
    runner.StartRoutine(GameManager::SparksRoutine(
        [&] {
            made.push_back(&engine::GameObject::Create("Spark"));
            return made.back();
        },
        {1.5f, -2, 0}));
    // Steps the clock on and then counts, so the arguments are increments and the calls depend on
    // their order. The comments beside them give the running total.
    const auto countAt = [&](double seconds) {
        host.StepSeconds(seconds);
        return made.size();
    };
    EXPECT_EQ(countAt(0.15), 0u);
    EXPECT_EQ(countAt(0.1), 1u);   // 0.25 s
    EXPECT_EQ(countAt(0.15), 1u);  // 0.40 s
    EXPECT_EQ(countAt(0.1), 2u);   // 0.50 s
    EXPECT_EQ(countAt(0.25), 3u);  // 0.75 s
    // A further second brings nothing new: the routine ends after its third spark.
    EXPECT_EQ(countAt(1.0), 3u);
    EXPECT_FLOAT_EQ(made[0]->WorldPosition().x, 1.5f);
    EXPECT_FLOAT_EQ(made[0]->WorldPosition().y, -2.0f);
}

TEST_F(GameManagerTest, CloudLoads) {
    GameManager& game = StartGame();
    game.LoadFromCloud("");
    EXPECT_TRUE(log.Has("[GameManager]. Save data is empty"));

    // Text that cannot be decoded ends with a logged result of False and not with a failure of the
    // game.
    game.LoadFromCloud("definitely not a save");
    EXPECT_TRUE(log.Has("[GameManager]. Finish load game from Cloud. Result: False"));

    GameSavingLogic logic(nullptr, nullptr);
    // The text comes from the game's own saving code, so the test holds whatever encoding that
    // code uses, as long as writing and loading agree.
    const std::string text = logic.SaveGameToString([] { return Json(R"({"hints":12,"unlockLevels":[4]})"); });
    game.LoadFromCloud(text);
    EXPECT_TRUE(log.Has("[GameManager]. Cloud Json: " + text));
    EXPECT_EQ(game.HintsCount(), 12);
    EXPECT_EQ(game.UnlockLevels(), (std::vector<int32_t>{4, 1, 1, 1}));
}

TEST_F(GameManagerTest, APurchaseIsConfirmedOnScreen) {
    auto& ui = engine::GameObject::Create("UI").AddComponent<RecordingUIManager>();
    // Must be set before the start, since the pointer is handed over while the application is
    // being built.
    uiManager = &ui;
    GameManager& game = StartGame();
    game.OnPurchaseSucceed2("hints_1", 1);
    // Ends the test if there is no message, because the next line reads the first one.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], Localization::Localize("Menu/Success"));
}
