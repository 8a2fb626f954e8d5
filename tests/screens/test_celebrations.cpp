// The moments of what the player earns away from the board: each new player level, the world a level opens and an
// achievement reached come as a toast, in the player's language, once each.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dialogs/Toast.h"
#include "engine/HeadlessHost.h"
#include "engine/Runtime.h"
#include "game/progression/AchievKinds.h"
#include "game/progression/Celebrations.h"
#include "game/progression/GameManager.h"
#include "game/progression/Player.h"
#include "services/core/B64XSecurityModule.h"
#include "services/localization/AssetLocalization.h"
#include "support/TestApplication.h"

using namespace services;

namespace {

class CelebrationsTest : public ::testing::Test {
protected:
    engine::HeadlessHost host{"", 270, 480};
    GameManager* game = nullptr;
    Toast* toast = nullptr;
    AssetLocalization* localization = nullptr;

    void SetUp() override {
        {
            engine::Runtime::BuildBatch batch;
            testsupport::BuildTestApplication(
                {.more = [](engine::GameObject& application, Game::Managers&) {
                    application.AddComponent<Celebrations>();
                }});
            localization = &engine::GameObject::Create("services").AddComponent<AssetLocalization>();
            toast = &ui::BuildToast();
        }
        host.Step();
        localization->SelectLanguageCode("de");
        game = GameManager::Instance();
        ASSERT_NE(game, nullptr);
    }

    void RaiseLevelTo(int32_t level) {
        while (game->Player().Level() < level) game->Player().AddExpa(1);
    }
    // The toast's message now, then time enough for it to go (and the next to come).
    std::string NextMessage() {
        const std::string shown = toast->IsShowing() ? toast->CurrentMessage() : std::string("<none>");
        host.StepSeconds(Celebrations::TOAST_SECONDS + Toast::HIDE_TIME + 0.5);
        return shown;
    }
};

TEST_F(CelebrationsTest, EachNewLevelAndTheWorldItOpensGetAMoment) {
    RaiseLevelTo(5);  // a new player is at level 0; level 5 opens the second world
    host.Step();
    for (int level = 1; level <= 5; ++level)
        EXPECT_EQ(NextMessage(), "Aufgestiegen! Du bist jetzt auf Level " + std::to_string(level) + ".");
    EXPECT_EQ(NextMessage(), "Neue Welt freigeschaltet: Fortgeschritten!");
    EXPECT_EQ(NextMessage(), "<none>") << "one level, one moment";
}

TEST_F(CelebrationsTest, AnAchievementIsCelebratedOnceWhenItsTargetIsReached) {
    GetLevelAchiev achievement("hexfit.player_level_3", 3);
    achievement.TitleTerm = "Achiev/PlayerLevel5";
    achievement.Init();
    int reached = 0;
    auto counting = BaseAchiev::ReachedEvent.Connect([&](const BaseAchiev& a) { reached += &a == &achievement; });
    RaiseLevelTo(2);
    EXPECT_EQ(reached, 0);
    host.StepSeconds(3 * (Celebrations::TOAST_SECONDS + Toast::HIDE_TIME + 0.5));
    RaiseLevelTo(3);
    EXPECT_EQ(reached, 1);
    host.Step();
    EXPECT_EQ(NextMessage(), "Aufgestiegen! Du bist jetzt auf Level 3.");
    EXPECT_EQ(NextMessage(), "Erfolg freigeschaltet: Aufsteiger");
    RaiseLevelTo(6);
    EXPECT_EQ(reached, 1) << "not again past the target";
}

}  // namespace
