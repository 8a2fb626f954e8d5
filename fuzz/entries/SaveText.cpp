#include <string>

#include <nlohmann/json.hpp>

#include "FuzzEntries.h"
#include "FuzzHost.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHost.h"
#include "engine/Runtime.h"
#include "game/progression/GameManager.h"
#include "rules/save/Base64.h"
#include "rules/save/DictionaryJson.h"
#include "services/core/B64XSecurityModule.h"
#include "services/saving/GameSavingLogic.h"

using namespace services;

namespace FuzzEntries {
namespace {

GameManager& Game() {
    static GameManager* game = [] {
        engine::HeadlessHost& host = SharedHost();
        {
            engine::Runtime::BuildBatch batch;
            engine::GameObject& application = engine::GameObject::Create("Application");
            application.AddComponent<B64XSecurityModule>();
            application.AddComponent<GameManager>();
        }
        // The start-up frame: Init, the (empty) load, the post-start steps.
        host.Step();
        return GameManager::Instance();
    }();
    return *game;
}

void LoadStoredText(GameManager& game, const std::string& text) {
    GameSavingLogic logic(nullptr, nullptr);
    const bool loaded = logic.TryLoadGame(text, [&](const ::SaveDictionary& save) { game.LoadFromDictionary(&save); });
    if (!loaded) return;
    // Whatever loaded must save, and the saved text must load again.
    const std::string saved = logic.SaveGameToString([&] { return game.SaveToDictionary(); });
    if (saved.empty()) Fail("a loaded save gave no saved text");
    if (!logic.TryLoadGame(saved, nullptr)) Fail("the game's own saved text does not load");
}

}  // namespace

int SaveText(const uint8_t* data, size_t size) {
    GameManager& game = Game();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // The bytes as the stored text, and as the JSON inside one, so mutations reach the load too.
    LoadStoredText(game, bytes);
    LoadStoredText(game, Base64::Encode(bytes));
    return 0;
}

}  // namespace FuzzEntries
