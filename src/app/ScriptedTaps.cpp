/*
 * Runs a scripted sequence of taps as a coroutine on an object that survives scene loads. It can
 * first wait for the game's start and switch to a requested scene; then it waits until no scene is
 * pending and the fader is done, and works through the names. Each name is looked up when its turn
 * comes, so a tap can open the dialog that holds the next target. A missing name ends the sequence
 * and sets an exit code.
 */
#include "app/ScriptedTaps.h"

#include "app/AppOptions.h"
#include "dialogs/ScreenFader.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "game/progression/GameManager.h"

namespace app {
namespace {
engine::Runtime& Rt() { return *engine::Runtime::Instance(); }

// The first active object of that name, searched from the top-most root down (dialogs draw above the scene).
engine::GameObject* FindActive(engine::GameObject& object, const std::string& name) {
    // An inactive object hides its whole subtree from the search, so a button in a closed panel is
    // not found even if it is itself active.
    if (!object.ActiveSelf() || object.IsDestroyed()) return nullptr;
    if (object.Name() == name) return &object;
    for (auto& child : object.Children())
        if (engine::GameObject* hit = FindActive(*child, name)) return hit;
    return nullptr;
}

engine::GameObject* FindTopMost(const std::string& name) {
    // Roots come in draw order, so walking backwards meets the one drawn last, on top, first.
    // Inside a root the first match from parent to child wins.
    const std::vector<engine::GameObject*> roots = Rt().RootsInDrawOrder();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        if (engine::GameObject* hit = FindActive(**it, name)) return hit;
    return nullptr;
}
}  // namespace

ScriptedTaps& ScriptedTaps::Create(int sceneAfterStart, std::vector<std::string> names) {
    engine::Runtime::BuildBatch batch;
    engine::GameObject& root = engine::GameObject::Create("ScriptedTaps");
    // Run may load another scene; without this the load would destroy the object that carries the
    // coroutine.
    engine::GameObject::DontDestroyOnLoad(&root);
    auto& taps = root.AddComponent<ScriptedTaps>();
    taps.sceneAfterStart = sceneAfterStart;
    taps.names = std::move(names);
    return taps;
}

void ScriptedTaps::Start() { StartRoutine(Run()); }

engine::Routine ScriptedTaps::Run() {
    auto settled = [] {
        const ScreenFader* fader = ScreenFader::Instance();
        return Rt().PendingSceneIndex() < 0 && (!fader || fader->IsFinished());
    };
    if (sceneAfterStart >= 0) {
        // The screens build from the loaded game, as they do when the player walks to them.
        auto started = engine::WaitUntil([settled] { return GameManager::IsPostStartGameCompleted() && settled(); });
        co_await started;
        if (Rt().ActiveSceneIndex() != sceneAfterStart) Rt().LoadScene(sceneAfterStart);
        // Lets a frame pass after the load request before the settled check is made again.
        co_await engine::NextFrame();
    }
    auto inFront = engine::WaitUntil(settled);
    co_await inFront;
    co_await engine::WaitUnscaled(pause);
    for (const std::string& name : names) {
        // Adds a pause to the one already spent after the previous tap, so "A,-,B" leaves two
        // pauses, 1.2 seconds by default, between A and B.
        if (name == WAIT) {
            co_await engine::WaitUnscaled(pause);
            continue;
        }
        engine::GameObject* target = FindTopMost(name);
        if (!target) {
            engine::Log::Error("[ScriptedTaps]. Nothing named '" + name + "' to tap");
            // The run goes on (its picture shows what was there), but does not end as a success.
            Rt().SetExitCode(EXIT_NOTHING_TO_TAP);
            break;
        }
        const engine::Vec3 world = target->WorldPosition();
        const engine::Vec2 screen = Rt().Device().WorldToScreen({world.x, world.y});
        // Press and release go into separate frames at the same stored point. The target is not
        // touched after the press, so it may move or vanish in between.
        Rt().GetInput().QueuePointer(engine::Input::PointerAction::Down, screen);
        co_await engine::NextFrame();
        Rt().GetInput().QueuePointer(engine::Input::PointerAction::Up, screen);
        co_await engine::WaitUnscaled(pause);
    }
    // Reached after a missing name too, so success has to be read from the exit code.
    _finished = true;
}

void StartScriptedTapsIfAsked(const AppOptions& options) {
    // A scene alone is enough to create the object, with no taps; taps alone pass -1, which skips
    // the scene change.
    if (options.scene || !options.taps.empty()) ScriptedTaps::Create(options.scene.value_or(-1), options.taps);
}

}  // namespace app
