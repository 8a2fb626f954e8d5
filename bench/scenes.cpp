// The menu scenes as the game builds them: the cost of one frame of each (settled, moving, changed throughout),
// and of a scene change without the fade (build the new scene, start it, draw its first frame). Peak memory over a long
// self-play is measured on the game itself: `/usr/bin/time -v hexfit --headless --data-dir DIR --autoplay 1:1-1:60`
// (the self-play also logs its peak resident size when it ends).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <unistd.h>
#include <vector>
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
#include "engine/RasterCache.h"
#include "services/core/Initializer.h"
#include "services/localization/Localization.h"

using namespace services;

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
        host.StepUntil([] { return !ScreenFader::Instance() || ScreenFader::Instance()->IsFinished(); }, 120);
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

// A menu frame that has to be drawn, in one run beside three references drawing the frame's quads every frame:
// the bare SDL loop given the same cache as the engine (one copy of what it cached, then the rest), the same
// with every copy 1:1 (the floor), and the bare loop with nothing cached. "moving": the game as it runs while the
// screen's pulses breathe (kept awake), every frame drawn; what stayed the same in front of the first moving
// picture comes from the cache. "changed": every command drawn anew, nothing cached, as in the frame after a
// resize or a new language. The ratios set like against like: the engine against the bare loop with its cache,
// and against the floor.
void MenuSceneRatio(benchmark::State& state, bool cached) {
    Game game;
    const int scene = static_cast<int>(state.range(0));
    game.Open(scene);
    Runtime& rt = game.host.Rt();
    RenderDevice& device = rt.Device();
    const bare::Frame frame = bare::Capture(rt);
    device.cacheLayers = cached;
    constexpr int FRAMES = 60;
    WakePulses(rt);
    game.host.Step(FRAMES);  // the cache settles on what stays
    device.InvalidatePicture();
    game.host.Step();  // drawn, so the cache it uses is known
    SDL_Renderer* renderer = device.Renderer();
    const size_t cachedQuads = std::min(device.CachedCommands(), frame.quads.size());
    const bare::Frame sameCache = bare::WithCache(renderer, frame, cachedQuads);
    const bare::Frame floor = bare::WithCache(renderer, bare::OneToOne(renderer, frame), cachedQuads);
    double engineSeconds = 0, bareSeconds = 0, sameCacheSeconds = 0, floorSeconds = 0;
    size_t cachedCommands = 0;
    auto timed = [&](double& seconds, const bare::Frame& f) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < FRAMES; ++i) bare::Draw(renderer, f);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    };
    for (auto _ : state) {
        WakePulses(rt);
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < FRAMES; ++i) {
            device.InvalidatePicture();
            game.host.Step();
            cachedCommands += device.CachedCommands();
        }
        engineSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        timed(sameCacheSeconds, sameCache);
        timed(floorSeconds, floor);
        timed(bareSeconds, frame);
    }
    device.cacheLayers = true;
    const double frames = FRAMES * static_cast<double>(state.iterations());
    state.counters["engine_ms"] = engineSeconds * 1e3 / frames;
    state.counters["same_cache_ms"] = sameCacheSeconds * 1e3 / frames;
    state.counters["floor_ms"] = floorSeconds * 1e3 / frames;
    state.counters["uncached_bare_ms"] = bareSeconds * 1e3 / frames;
    state.counters["ratio"] = sameCacheSeconds > 0 ? engineSeconds / sameCacheSeconds : 0;
    state.counters["floor_ratio"] = floorSeconds > 0 ? engineSeconds / floorSeconds : 0;
    state.counters["one_to_one"] = bare::OneToOneShare(frame.quads);
    state.counters["engine_draws"] = static_cast<double>(device.DrawCallCount());
    state.counters["cached_quads"] = static_cast<double>(cachedCommands) / frames;
    state.counters["bare_draws"] = static_cast<double>(frame.quads.size());
    state.SetLabel(std::string(SCENE_NAMES[scene]) + (cached ? ", moving" : ", changed") +
                   " / bare SDL frame with the same cache, goal <= 1.25");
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

// The one frame in which everything changes, as a player meets it: a new scene first seen in this run (its
// pictures on disk from an earlier run, none in memory), or a new language (every text laid out and drawn anew,
// the glyphs of its script never drawn before). Each iteration is a fresh game, so nothing of an earlier one is
// in memory. Measured: the frame of the change (for a scene: building it, starting it, its first frame drawn),
// and the longest of the 30 frames after it, where work spread over frames lands.
struct ChangedFrameCase {
    const char* label;
    int fromScene;
    int toScene;               // -1: no scene change
    const char* toLanguage;    // null: no language change
};
constexpr ChangedFrameCase CHANGED_FRAME_CASES[] = {
    {"home -> worlds", 0, 1, nullptr},
    {"worlds -> levels", 1, 2, nullptr},
    {"worlds, en -> de", 1, -1, "de"},
    {"worlds, en -> zh", 1, -1, "zh"},
};

// Rasters kept on disk for the changed-frame runs, as the game keeps them between its runs.
struct RasterFolder {
    std::string path = "/tmp/hexfit-bench-rasters-" + std::to_string(::getpid());
    RasterFolder() { RasterCache::Instance().SetFolder(path); }
    ~RasterFolder() {
        RasterCache::Instance().SetFolder("");
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

double StepMs(Game& game) {
    const auto t0 = std::chrono::steady_clock::now();
    game.host.Step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void BM_ChangedFrame(benchmark::State& state) {
    static RasterFolder rasters;
    const ChangedFrameCase& c = CHANGED_FRAME_CASES[state.range(0)];
    {
        // An earlier run: every scene's pictures are on disk.
        Game earlier;
        for (int scene : {1, 2, 0}) earlier.Open(scene);
    }
    std::vector<double> changed, after;
    for (auto _ : state) {
        Game game;
        if (c.fromScene != 0) game.Open(c.fromScene);
        game.host.Step(30);
        const auto t0 = std::chrono::steady_clock::now();
        if (c.toScene >= 0) game.host.Rt().LoadSceneNow(c.toScene);
        if (c.toLanguage) Localization::Instance()->SetLanguageCode(c.toLanguage);
        game.host.Step();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(seconds);
        changed.push_back(seconds * 1e3);
        double longest = 0;
        for (int i = 0; i < 30; ++i) longest = std::max(longest, StepMs(game));
        after.push_back(longest);
    }
    std::sort(changed.begin(), changed.end());
    std::sort(after.begin(), after.end());
    state.counters["changed_min_ms"] = changed.front();
    state.counters["changed_median_ms"] = changed[changed.size() / 2];
    state.counters["changed_max_ms"] = changed.back();
    state.counters["after_max_ms"] = after.back();
    state.SetLabel(std::string(c.label) + ", 540x960, goal <= 16.7 ms");
}
BENCHMARK(BM_ChangedFrame)
    ->DenseRange(0, static_cast<int>(std::size(CHANGED_FRAME_CASES)) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(7);

}  // namespace

BENCHMARK_MAIN();
