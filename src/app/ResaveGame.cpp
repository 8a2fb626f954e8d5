// The save tool's resave: a headless run of the game's start-up on a stored save text, in a data
// folder of its own, so the text is loaded and saved again by exactly the code the game runs.
#include "app/Resave.h"

#include "engine/GameObject.h"
#include "engine/HeadlessHost.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "game/progression/GameManager.h"
#include "services/core/B64XSecurityModule.h"
#include "services/saving/GameSavingLogic.h"

using namespace services;

namespace SaveTool {

ResaveResult ResaveGame(const std::string& saveText, IGameLogger& logger) {
    ResaveResult result;
    engine::HeadlessHost host;
    if (!host.Ok()) {
        logger.LogError("resave: the headless runtime could not start");
        return result;
    }
    result.Available = true;
    host.Rt().Prefs().SetString(GameSavingLogic::SAVE_KEY, saveText);
    {
        engine::Runtime::BuildBatch batch;
        engine::GameObject& application = engine::GameObject::Create("Application");
        application.AddComponent<B64XSecurityModule>();
        application.AddComponent<GameManager>();
    }
    // One frame runs the start-up: Init, the load from stored preferences, the post-start full save.
    host.Step();
    GameManager* game = GameManager::Instance();
    if (!game || !game->IsInitialized()) {
        logger.LogError("resave: the game did not start");
        return result;
    }
    if (!game->IsLoadSuccess()) {
        logger.LogError("resave: the save text could not be loaded");
        return result;
    }
    result.SaveText = host.Rt().Prefs().GetString(GameSavingLogic::SAVE_KEY);
    result.Success = !result.SaveText.empty();
    if (!result.Success) logger.LogError("resave: the game saved nothing");
    return result;
}

}  // namespace SaveTool
