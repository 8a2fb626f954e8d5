// What the page's tests and demos may ask the running game: where its tap targets and the pieces' places
// are on the page, in the page's own pixels, so a browser driver can play with real pointer events.
#include <emscripten.h>

#include <nlohmann/json.hpp>

#include "app/ScreenProbe.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogType.h"
#include "dialogs/Toast.h"
#include "engine/Input.h"
#include "engine/Text.h"
#include "game/board/MainController.h"
#include "game/board/Piece.h"
#include "game/board/Tile.h"
#include "game/board/TileRegion.h"
#include "rules/level/LevelFormat.h"
#include "rules/level/LevelSolver.h"
#include "screens/scenes/ButtonLevel.h"
#include "screens/scenes/ButtonPlay.h"
#include "screens/scenes/ButtonWorld.h"
#include "services/audio/AudioManager.h"

namespace app {
namespace {

nlohmann::json PagePoint(glm::vec3 world) {
    const engine::Vec2 screen = Rt().Device().WorldToScreen({world.x, world.y});
    return nlohmann::json::array({screen.x, screen.y});
}

nlohmann::json At(engine::GameObject* object) {
    return object && object->ActiveInHierarchy() ? PagePoint(object->WorldPosition()) : nlohmann::json();
}

// The drags that finish the level: each piece not yet on the board, from where it lies to where the finger
// must let go so that it lands on its place of the solution. A lifted piece rides above the finger, so the
// place to let go is known once the piece is held ("held").
nlohmann::json LevelMoves() {
    nlohmann::json moves = nlohmann::json::array();
    MainController* controller = MainController::Instance();
    TileRegion* region = TileRegion::Instance();
    if (!controller || !region || !controller->gameLevel) return moves;
    const levelsolver::SolveResult solution = levelsolver::Solve(levelformat::ParseLevel(*controller->gameLevel));
    for (const levelsolver::PlacedPiece& placed : solution.Solution) {
        const size_t index = static_cast<size_t>(placed.PieceIndex);
        Piece* piece = index < region->pieces.size() ? region->pieces[index] : nullptr;
        Tile* slot = region->slots.Find(placed.Anchor);
        if (!piece || !slot || piece->status == Piece::Status::OnBoard) continue;
        moves.push_back({{"piece", placed.PieceIndex},
                         {"held", piece->status != Piece::Status::OnBottom},
                         {"from", PagePoint(piece->gameObject().WorldPosition())},
                         {"to", PagePoint(slot->gameObject().WorldPosition() - piece->upDelta)}});
    }
    return moves;
}

std::string Describe() {
    nlohmann::json state;
    const int scene = Rt().ActiveSceneIndex();
    state["scene"] = scene;
    state["settled"] = SceneSettled(static_cast<Scene>(scene));
    state["frame"] = Rt().FrameCount();
    state["time"] = Rt().Time().unscaledTime;
    Dialog* front = FrontDialog();
    state["dialog"] = front ? nlohmann::json(std::string(DialogTypeName(front->dialogType))) : nlohmann::json();
    state["dialogClosing"] = DialogClosing();
    Toast* toast = Toast::Instance();
    state["toast"] = toast && toast->IsShowing() ? nlohmann::json(toast->CurrentMessage()) : nlohmann::json();
    state["dismiss"] = front ? At(DismissButton(*front)) : nlohmann::json();
    engine::Text* message = front && front->message ? front->message->GetComponent<engine::Text>() : nullptr;
    state["message"] = message ? nlohmann::json(message->GetText()) : nlohmann::json();
    state["quit"] = front ? At(FindByName(front->gameObject(), "QuitButton")) : nlohmann::json();
    const engine::GameObject* focused = Rt().GetInput().Focus().Focused();
    state["focus"] = focused ? nlohmann::json(focused->Name()) : nlohmann::json();
    ButtonPlay* play = FindComponent<ButtonPlay>([](ButtonPlay&) { return true; });
    state["play"] = play ? At(&play->gameObject()) : nlohmann::json();
    nlohmann::json worlds = nlohmann::json::object();
    nlohmann::json levels = nlohmann::json::object();
    Rt().ForEachComponent([&](engine::Component& c) {
        if (auto* w = dynamic_cast<ButtonWorld*>(&c); w && w->IsUnlocked())
            worlds[std::to_string(w->world)] = At(&w->gameObject());
        if (auto* l = dynamic_cast<ButtonLevel*>(&c)) levels[std::to_string(l->level)] = At(&l->gameObject());
    });
    state["worlds"] = worlds;
    state["levels"] = levels;
    state["moves"] = scene == SceneIndex(Scene::Level) ? LevelMoves() : nlohmann::json::array();
    const services::AudioManager* audio = services::AudioManager::Instance();
    state["musicTracks"] = audio ? audio->MusicTrackCount() : 0;
    return state.dump();
}

}  // namespace
}  // namespace app

extern "C" {

// The screen as JSON: scene, settled, dialog, its message, toast, dismiss, quit, focus (the focused object's
// name), play, worlds, levels, moves (points are [x, y]), musicTracks (the music the game has found so far).
EMSCRIPTEN_KEEPALIVE const char* hexfit_query() {
    static std::string answer;
    answer = engine::Runtime::Instance() ? app::Describe() : std::string("null");
    return answer.c_str();
}

// Frames drawn so far (-1 before the game runs), for a driver that wants each event in a frame of its own.
EMSCRIPTEN_KEEPALIVE long hexfit_frame() {
    auto* runtime = engine::Runtime::Instance();
    return runtime ? runtime->FrameCount() : -1;
}

// The browser's back gesture: the game's back key, but at home with nothing open a phone leaves the page
// (1: the page goes back in its history instead).
EMSCRIPTEN_KEEPALIVE int hexfit_back() {
    auto* runtime = engine::Runtime::Instance();
    if (!runtime) return 1;
    if (runtime->ActiveSceneIndex() == SceneIndex(Scene::Home) && !app::FrontDialog()) return 1;
    runtime->GetInput().QueueKey(engine::Key::Escape);
    return 0;
}
}
