// Engine frame cost against a bare SDL loop drawing the same pictures, start-up time and peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "BareSdl.h"
#include "app/TitleScene.h"
#include "engine/HeadlessHost.h"
#include "engine/Image.h"
#include "engine/Text.h"

using namespace engine;

namespace {

// Builds one crowded canvas on a headless host and times it two ways: as whole engine steps, and
// as a bare replay of the quads captured from a single render. Both timings start from the same
// builder and the same two warm-up steps, so the gap between them is the engine's own work. A
// separate run plays the title scene and reads the process's memory peak.
constexpr int SPRITES = 400, TEXTS = 40, TWEENS = 20;

// Name and fill both cycle by i % 5, so sprites 2 and 7 ask for the same picture under the same
// name.
SpritePtr Hex(int i) {
    const char* fills[] = {"#ff6b6b", "#ffd166", "#06d6a0", "#118ab2", "#8338ec"};
    return Sprite::FromSvgText("bench-hex-" + std::to_string(i % 5),
                               std::string("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 84 72.744'><polygon "
                                           "points='21,0 63,0 84,36.372 63,72.744 21,72.744 0,36.372' fill='") +
                                   fills[i % 5] + "'/></svg>");
}

void BuildScene(Runtime& rt) {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.localScale = {0.01f, 0.01f, 1};
    canvas.size = {720, 1280};
    for (int i = 0; i < SPRITES; ++i) {
        GameObject& o = GameObject::Create("s", &canvas);
        o.size = {42, 36.372f};
        // Integer division picks the row: i = 399 is column 19, row 19, at (344, 540).
        o.localPosition = {-340.0f + (i % 20) * 36, -600.0f + (i / 20) * 60, 0};
        o.AddComponent<Image>(Hex(i));
        // TWEENS equals the row length, so exactly the top-index row, i = 0 to 19, moves.
        if (i < TWEENS) rt.Tweens().MoveLocal(o, o.localPosition + Vec3{20, 20, 0}, 1.0f).SetPingPong();
    }
    for (int i = 0; i < TEXTS; ++i) {
        GameObject& o = GameObject::Create("t", &canvas);
        o.size = {160, 40};
        o.localPosition = {-270.0f + (i % 4) * 180, 300.0f + (i / 4) * 40, 0};
        o.AddComponent<Text>("Level " + std::to_string(i + 1), 28, FontStyle::Display);
    }
}

void BM_EngineFrame(benchmark::State& state) {
    HeadlessHost host;
    BuildScene(host.Rt());
    host.Step(2);  // rasters made
    for (auto _ : state) host.Step();
    state.SetLabel("400 sprites, 40 texts, 20 tweens: update + draw");
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

// The same picture drawn by a plain loop over SDL's fastest paths, with no scene objects.
void BM_BareSdlFrame(benchmark::State& state) {
    HeadlessHost host;
    BuildScene(host.Rt());
    host.Step(2);
    // The quads hold raw texture pointers, so the host must outlive the frame.
    const bare::Frame frame = bare::Capture(host.Rt());
    SDL_Renderer* renderer = host.Rt().Device().Renderer();
    for (auto _ : state) bare::Draw(renderer, frame);
    state.SetLabel("same quads, plain SDL copies");
}
BENCHMARK(BM_BareSdlFrame)->Unit(benchmark::kMicrosecond);

// The real game's start is measured on the program itself: bench_startup.

void BM_PeakMemory(benchmark::State& state) {
    for (auto _ : state) {
        HeadlessHost host;
        host.Rt().RegisterScene(0, "Home", [] { app::BuildTitleScene(); });
        host.Rt().LoadSceneNow(0);
        host.Step(120);
    }
    // The peak is a high-water mark, still readable after the host is destroyed; Linux gives it in
    // KiB, so 102400 becomes 100 MiB.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = usage.ru_maxrss / 1024.0;
    state.SetLabel("headless title scene, 120 frames (whole bench process)");
}
BENCHMARK(BM_PeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
