// The menu scenes as the game builds them: the cost of one frame of each, and of a scene change without the
// fade (build the new scene, start it, draw its first frame). Peak memory over a long self-play is measured
// on the game itself: `/usr/bin/time -v hexfit --headless --data-dir DIR --autoplay 1:1-1:60` (the self-play
// also logs its peak resident size when it ends).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/AppOptions.h"
#include "app/SceneRegistry.h"
#include "dialogs/ScreenFader.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "services/core/Initializer.h"

using namespace engine;

namespace {

constexpr const char* SCENE_NAMES[] = {"home", "worlds", "levels"};

// The game with its application object started, its consent answered, and keeps off the network.
struct Game {
    HeadlessHost host;

    Game() {
        Log::SetQuiet(true);
        ::setenv("HEXFIT_REMOTE_CONFIG_URL", "http://127.0.0.1:9/games/remote_configs", 1);
        ::setenv("HEXFIT_OUR_GAMES_URL", "http://127.0.0.1:9/games-data/our-games", 1);
        Initializer::ResetForNewRuntime();
        host.Rt().Prefs().SetInt("gdpr_shown", 1);
        app::RegisterScenes(host.Rt(), app::AppOptions{});
        host.Rt().LoadSceneNow(0);
        host.Step(30);
    }
    // The runtime's teardown ends no life cycle and the game's events are static: every component leaves them
    // first, so the next run starts clean.
    ~Game() {
        for (GameObject* root : host.Rt().RootsInDrawOrder()) GameObject::Destroy(root);
        host.Step();
    }
    void Open(int scene) {
        host.Rt().LoadSceneNow(scene);
        host.StepUntil([] { return !ScreenFader::instance() || ScreenFader::instance()->IsFinished(); }, 120);
        host.Step(60);  // the show tweens come to rest
    }
};

void BM_MenuSceneFrame(benchmark::State& state) {
    Game game;
    const int scene = static_cast<int>(state.range(0));
    game.Open(scene);
    for (auto _ : state) game.host.Step();
    state.SetLabel(SCENE_NAMES[scene]);
}
BENCHMARK(BM_MenuSceneFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// From the world selection to the level selection and back, one change per iteration.
void BM_SceneChange(benchmark::State& state) {
    Game game;
    game.Open(1);
    int next = 2;
    for (auto _ : state) {
        game.host.Rt().LoadSceneNow(next);
        game.host.Step();
        next = next == 2 ? 1 : 2;
    }
    state.SetLabel("worlds <-> levels, first frame drawn");
}
BENCHMARK(BM_SceneChange)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
