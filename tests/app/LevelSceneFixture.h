#pragma once
// The level scene on the headless host, with the application object the game has (GameManager with its
// player, and the sound catalogue over a player that records what it plays), the game's dialog layer in the
// level and in the level selection, and helpers that drag pieces with injected pointer events.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameDialogs.h"
#include "app/LevelScene.h"
#include "dialogs/DialogController.h"
#include "engine/FakeSoundPlayer.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "game/board/Piece.h"
#include "game/board/Tile.h"
#include "game/board/TileRegion.h"
#include "game/progression/GameManager.h"
#include "game/progression/GameState.h"
#include "game/progression/popups/LevelCompletePopup.h"
#include "rules/Scene.h"
#include "services/TestLogger.h"
#include "services/audio/AudioManager.h"
#include "services/audio/Sound.h"
#include "services/core/B64XSecurityModule.h"
#include "services/core/Initializer.h"
#include "support/LogWatch.h"
#include "support/TestApplication.h"

namespace boardtest {

using glm::vec2;
using glm::vec3;

// Four slots in two columns, two vertical dominoes that fill them, and a decoy shaped like the first domino.
inline constexpr const char* SQUARE_POSITIONS = "0,0|0,1|1,0|1,1|";
inline constexpr const char* SQUARE_PIECES = "0,0-0,1-2,1|1,0-1,1-6,1|0,0-0,1-10,1-r|";

using testsupport::LogWatch;

// How the level is reached: from the level selection of a running game, or straight from the command line,
// where the application object is made in the same frame as the level and reads the saved game after it.
enum class Launch { AfterStartUp, StraightIntoTheLevel, WithoutApplication };

class LevelSceneTest : public testing::Test {
protected:
    void SetUp() override {
        GameState::chosenWorld = 2;  // no tutorial outside world 1
        GameState::chosenLevel = 1;
        GameState::canPlay = true;
        LevelCompletePopup::ShowRoomPoints = false;
    }
    void TearDown() override {
        host.reset();
        GameState::chosenWorld = 1;
        GameState::chosenLevel = 1;
        GameState::canPlay = true;
        LevelCompletePopup::ShowRoomPoints = false;
    }

    // Builds the level scene around a record (none: the record is missing).
    void Start(std::optional<GameLevel> record, Launch launch = Launch::AfterStartUp) {
        host = std::make_unique<engine::HeadlessHost>("", windowSize.x, windowSize.y);
        ASSERT_TRUE(host->Ok());
        services::Initializer::ResetForNewRuntime();
        app::LevelSceneOptions options;
        options.uiLayers = launch != Launch::WithoutApplication;
        levelRecord = std::move(record);
        options.levelSource = [this](int, int) { return levelRecord; };
        host->Rt().RegisterScene(SceneIndex(Scene::LevelSelection), "LevelSelection", [] { app::BuildSceneDialogs(); });
        host->Rt().RegisterScene(SceneIndex(Scene::Level), "Level", [this, options, launch] {
            if (launch == Launch::StraightIntoTheLevel)
                engine::GameObject::Create("Initializer")
                    .AddComponent<services::Initializer>([this](engine::GameObject*) { BuildApplication(); });
            app::BuildLevelScene(options);
        });
        if (launch == Launch::AfterStartUp) {
            {
                engine::Runtime::BuildBatch batch;
                BuildApplication();
            }
            host->Step();
            ASSERT_TRUE(GameManager::IsPostStartGameCompleted());
            if (prepareGame) prepareGame(Game());
        }
        host->Rt().LoadSceneNow(3);
        host->Step(2);
    }
    void Start(const char* positions = SQUARE_POSITIONS, const char* pieces = SQUARE_PIECES,
               Launch launch = Launch::AfterStartUp) {
        Start(GameLevel{positions, pieces}, launch);
    }

    // The application object: the game with its protected counters, and the sound catalogue whose clips are
    // named after the effects.
    void BuildApplication() {
        testsupport::BuildTestApplication({.more = [this](engine::GameObject& application, Game::Managers&) {
            auto& audio = application.AddComponent<services::AudioManager>();
            player = &engine::GameObject::Create("EffectsPlayer", &application).AddComponent<FakeSoundPlayer>();
            audio.SetAudioSources({player});
            audio.Init(&audioLog);
            auto& sound = application.AddComponent<services::Sound>();
            for (const char* name : {"Select", "OnBoard", "OnBottom", "Replay", "Complete"})
                sound.otherClips.push_back(engine::AudioClip::Placeholder(name));
            sound.buttonClips.push_back(engine::AudioClip::Placeholder("Button"));
        }});
    }

    GameManager& Game() { return *GameManager::Instance(); }
    TileRegion& Board() { return *TileRegion::Instance(); }
    Piece& P(size_t i) { return *Board().pieces.at(i); }
    Tile& Slot(vec2 address) { return *Board().slots.Find(address); }
    vec3 SlotWorld(vec2 address) { return Slot(address).gameObject().WorldPosition(); }
    vec3 Anchor(Piece& p) { return p.tiles.front()->gameObject().WorldPosition(); }
    engine::GameObject* OnCanvas(const std::string& name) { return host->Find("LevelCanvas")->FindChild(name); }
    bool DialogShowing(DialogType type) {
        DialogController* dialogs = DialogController::Instance();
        return dialogs && dialogs->IsDialogShowing(type);
    }
    // The effects played so far, by name, and forgets them.
    std::vector<std::string> TakeSounds() {
        std::vector<std::string> names;
        if (!player) return names;
        for (const auto& clip : player->played) names.push_back(clip ? clip->Name() : "?");
        player->played.clear();
        player->Finish();
        return names;
    }

    // Picks the piece up by its anchor cell and lets it go with the anchor at anchorTarget.
    void DragAnchorTo(Piece& p, vec3 anchorTarget) {
        const vec3 touch = Anchor(p);
        host->PointerDown(touch);
        host->Step();
        ASSERT_EQ(p.status, Piece::Status::Dragging);
        const vec3 finger = anchorTarget - p.beginPosition - p.upDelta + p.beginTouchPosition;
        for (int i = 1; i <= 5; ++i) {
            host->PointerMove(touch + (finger - touch) * (static_cast<float>(i) / 5));
            host->Step();
        }
        host->PointerUp(finger);
        host->Step();
    }
    bool Settle(Piece& p) {
        return host->StepUntil(
            [&] { return p.status == Piece::Status::OnBoard || p.status == Piece::Status::OnBottom; });
    }
    void Land(Piece& p, vec2 slot) {
        DragAnchorTo(p, SlotWorld(slot));
        ASSERT_TRUE(Settle(p));
        ASSERT_EQ(p.status, Piece::Status::OnBoard);
    }
    void SolveSquare() {
        Land(P(0), {0, 0});
        Land(P(1), {1, 0});
    }

    // Runs on the started game before the level is loaded (the saved state a player brings to the level).
    std::function<void(GameManager&)> prepareGame;
    std::unique_ptr<engine::HeadlessHost> host;
    // The record the level scene loads: the one given to Start, or another set before the scene is loaded again.
    std::optional<GameLevel> levelRecord;
    // The window the level is shown in, set before Start.
    glm::ivec2 windowSize{270, 480};
    TestLogger audioLog;
    FakeSoundPlayer* player = nullptr;
};

}  // namespace boardtest
