#pragma once
// The application object in the order the application template builds it: the security module first (the
// game's counters are protected through it), then the game, then the managers the test asks for, handed to
// the game before it wakes. Build it inside a Runtime::BuildBatch, as the template is built; the test
// programs below the app layer cannot link the template itself, and a test wants only some of its managers.
#include <functional>

#include "dialogs/views/UIManager.h"
#include "engine/GameObject.h"
#include "game/application/Game.h"
#include "game/progression/GameManager.h"
#include "services/ProgressionTestSupport.h"
#include "services/core/B64XSecurityModule.h"
#include "services/localization/AssetLocalization.h"
#include "services/time/TimeManager.h"

namespace testsupport {

struct ApplicationParts {
    // Trusted time read from these seconds, which the test moves by hand; none: no time manager.
    const double* trustedSeconds = nullptr;
    // Frames a fresh trusted time takes to answer, as network time does.
    int trustedTimeFrames = 0;
    // The translation tables on the application object, as the game's localization manager.
    bool localization = false;
    UIManager* uiManager = nullptr;
    // Adds the test's further components to the application object and names them in the managers.
    std::function<void(engine::GameObject& application, Game::Managers& managers)> more = {};
};

struct TestApplication {
    engine::GameObject* object = nullptr;
    GameManager* game = nullptr;
    services::TimeManager* time = nullptr;
    ManualTime* clock = nullptr;
    services::AssetLocalization* localization = nullptr;
};

inline TestApplication BuildTestApplication(const ApplicationParts& parts = {}) {
    TestApplication built;
    engine::GameObject& application = engine::GameObject::Create("Application");
    built.object = &application;
    application.AddComponent<services::B64XSecurityModule>();
    built.game = &application.AddComponent<GameManager>();
    Game::Managers managers;
    if (parts.localization) {
        built.localization = &application.AddComponent<services::AssetLocalization>();
        managers.localization = built.localization;
    }
    if (parts.trustedSeconds) {
        built.time = &application.AddComponent<services::TimeManager>();
        built.clock =
            &engine::GameObject::Create("ManualTime", &application).AddComponent<ManualTime>(*parts.trustedSeconds);
        built.clock->framesToAnswer = parts.trustedTimeFrames;
        built.time->SetEntities({built.clock});
        managers.timeManager = built.time;
    }
    managers.uiManager = parts.uiManager;
    if (parts.more) parts.more(application, managers);
    built.game->SetManagers(managers);
    return built;
}

}  // namespace testsupport
