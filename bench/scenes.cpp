// The menu scenes as the game builds them: the cost of one frame of each (settled, moving, changed throughout),
// and of a scene change without the fade (build the new scene, start it, draw its first frame). Peak memory over a long
// self-play is measured on the game itself: `/usr/bin/time -v hexfit --headless --data-dir DIR --autoplay 1:1-1:60`
// (the self-play also logs its peak resident size when it ends).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "BareSdl.h"

#include "app/AppOptions.h"
#include "app/SceneRegistry.h"
#include "dialogs/ScreenFader.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Pulse.h"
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
    void Open(int scene) {
        host.Rt().LoadSceneNow(scene);
        host.StepUntil([] { return !ScreenFader::instance() || ScreenFader::instance()->IsFinished(); }, 120);
        host.Step(60);  // the show tweens come to rest
    }
};

// Wakes every pulse of the screen, as a press of the player would (without pressing anything).
void WakePulses(Runtime& rt) {
    rt.ForEachComponent([](Component& c) {
        if (auto* pulse = dynamic_cast<Pulse*>(&c)) pulse->Wake();
    });
}

// A settled menu screen, as the game runs it: update, record, and no drawing when nothing changed. Its pulses
// have rested (the longest, the home logo's, breathes 9.6 s).
void BM_MenuSceneFrame(benchmark::State& state) {
    Game game;
    const int scene = static_cast<int>(state.range(0));
    game.Open(scene);
    game.host.StepSeconds(10);
    const long drawnBefore = game.host.Rt().Device().FramesDrawn();
    for (auto _ : state) game.host.Step();
    state.counters["frames_drawn"] = static_cast<double>(game.host.Rt().Device().FramesDrawn() - drawnBefore);
    state.SetLabel(std::string(SCENE_NAMES[scene]) + ", settled");
}
BENCHMARK(BM_MenuSceneFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A menu frame that has to be drawn, against a bare SDL loop drawing the same picture every frame on the fastest
// paths with nothing cached, in one run. "moving": the game as it runs while the screen's pulses breathe (kept
// awake), every frame drawn; what stayed the same in front of the first moving picture comes from the cache.
// "changed": every command drawn anew, nothing cached, as in the frame after a resize or a new language.
void MenuSceneRatio(benchmark::State& state, bool cached) {
    Game game;
    const int scene = static_cast<int>(state.range(0));
    game.Open(scene);
    Runtime& rt = game.host.Rt();
    RenderDevice& device = rt.Device();
    const auto [quads, clear] = bare::Capture(rt);
    device.cacheLayers = cached;
    constexpr int FRAMES = 60;
    WakePulses(rt);
    game.host.Step(FRAMES);  // the cache settles on what stays
    double engineSeconds = 0, bareSeconds = 0;
    size_t cachedCommands = 0;
    for (auto _ : state) {
        WakePulses(rt);
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < FRAMES; ++i) {
            device.InvalidatePicture();
            game.host.Step();
            cachedCommands += device.CachedCommands();
        }
        const auto t1 = std::chrono::steady_clock::now();
        for (int i = 0; i < FRAMES; ++i) bare::Draw(device.Renderer(), clear, quads);
        const auto t2 = std::chrono::steady_clock::now();
        engineSeconds += std::chrono::duration<double>(t1 - t0).count();
        bareSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    device.cacheLayers = true;
    const double frames = FRAMES * static_cast<double>(state.iterations());
    state.counters["engine_ms"] = engineSeconds * 1e3 / frames;
    state.counters["bare_ms"] = bareSeconds * 1e3 / frames;
    state.counters["ratio"] = bareSeconds > 0 ? engineSeconds / bareSeconds : 0;
    state.counters["engine_draws"] = static_cast<double>(device.DrawCallCount());
    state.counters["cached_quads"] = static_cast<double>(cachedCommands) / frames;
    state.counters["bare_draws"] = static_cast<double>(quads.size());
    state.SetLabel(std::string(SCENE_NAMES[scene]) + (cached ? ", moving" : ", changed") +
                   " / bare SDL frame, goal <= 1.25");
}
void BM_MenuSceneRedrawRatio(benchmark::State& state) { MenuSceneRatio(state, true); }
void BM_MenuSceneChangedRatio(benchmark::State& state) { MenuSceneRatio(state, false); }
BENCHMARK(BM_MenuSceneRedrawRatio)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_MenuSceneChangedRatio)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(5);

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
