#pragma once
// The whole game on a small headless frame: the four scenes as the game registers them, the application
// object started, the consent answered, and nothing reaching beyond this machine.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "app/AppOptions.h"
#include "app/SceneRegistry.h"
#include "dialogs/DialogController.h"
#include "dialogs/ScreenFader.h"
#include "engine/HeadlessHost.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "game/progression/GameManager.h"
#include "rules/Scene.h"
#include "services/ProgressionTestSupport.h"
#include "services/core/Initializer.h"
#include "services/time/TimeManager.h"
#include "support/LoopbackAddresses.h"

namespace scenetest {

class GameScenes : public ::testing::Test {
protected:
    // A small frame keeps the software drawing cheap; input maps through the same camera.
    static constexpr int WIDTH = 90;
    static constexpr int HEIGHT = 160;

    explicit GameScenes(int width = WIDTH, int height = HEIGHT) : host("", width, height) {}
    // Stored preferences to set before the game starts (a language, say).
    virtual void BeforeStart() {}

    void SetUp() override {
        engine::Log::SetQuiet(true);
        ASSERT_TRUE(host.Ok());
        services::Initializer::ResetForNewRuntime();
        host.Rt().Prefs().SetInt("gdpr_shown", 1);
        BeforeStart();
        app::RegisterScenes(host.Rt(), app::AppOptions{});
        host.Rt().LoadSceneNow(0);
        ASSERT_TRUE(Settled(Scene::Home));
        ASSERT_NE(GameManager::Instance(), nullptr);
    }

    // Steps until the scene is in front with no fade running, then lets its show tweens rest.
    bool Settled(Scene scene) {
        const bool ok = host.StepUntil(
            [&] {
                const ScreenFader* fader = ScreenFader::Instance();
                return host.Rt().ActiveSceneIndex() == SceneIndex(scene) && host.Rt().PendingSceneIndex() < 0 &&
                       (!fader || fader->IsFinished());
            },
            600);
        host.StepSeconds(0.4);
        return ok && host.Rt().ActiveSceneIndex() == SceneIndex(scene);
    }
    void TapNamed(const std::string& name) {
        engine::GameObject* object = host.Find(name);
        ASSERT_NE(object, nullptr) << name;
        ASSERT_TRUE(object->ActiveInHierarchy()) << name;
        host.Tap(*object);
        host.Step(2);
    }
    void Back() {
        host.PressKey(engine::Key::Escape);
        host.Step();
    }
    static bool Showing(DialogType type) {
        const DialogController* dialogs = DialogController::Instance();
        return dialogs && dialogs->IsDialogShowing(type);
    }
    static GameManager& Game() { return *GameManager::Instance(); }

    // From now on trusted time is `trustedSeconds`, which only the test moves, in place of the device clock.
    void UseVirtualClock(double seconds) {
        trustedSeconds = seconds;
        services::TimeManager* time = services::TimeManager::Instance();
        ASSERT_NE(time, nullptr);
        auto& clock =
            engine::GameObject::Create("VirtualClock", &time->gameObject()).AddComponent<ManualTime>(trustedSeconds);
        time->SetEntities({&clock});
        time->Init(nullptr);
    }

    const testsupport::LoopbackAddresses loopback;
    engine::HeadlessHost host;
    double trustedSeconds = 0;
};

}  // namespace scenetest
