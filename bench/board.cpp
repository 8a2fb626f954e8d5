// The level scene: starting the largest shipped level, and the frame cost while a piece is dragged across its
// board, against a bare SDL loop drawing the same textures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "BareSdl.h"
#include "app/LevelScene.h"
#include "engine/HeadlessHost.h"
#include "engine/Image.h"
#include "engine/RenderDevice.h"
#include "engine/Text.h"
#include "game/board/GameLevel.h"
#include "game/board/Piece.h"
#include "game/board/Tile.h"
#include "game/board/TileRegion.h"
#include "game/progression/GameManager.h"
#include "game/progression/GameState.h"
#include "rules/GameShape.h"
#include "services/core/B64XSecurityModule.h"

using namespace services;

using namespace engine;

namespace {

struct LevelId {
    int world = 1, level = 1;
    size_t objects = 0;  // cells plus piece cells: what the board builds
};

// The shipped level with the most board and piece cells.
LevelId LargestLevel(const Resources& resources) {
    LevelId best;
    for (int w = 1; w <= GameShape::WORLDS_COUNT; ++w)
        for (int l = 1; l <= GameShape::MAX_LEVEL; ++l) {
            const auto record = gamelevel::Load(resources, levelformat::LevelResourcePath(w, l));
            if (!record) continue;
            const auto parsed = levelformat::ParseLevel(*record);
            size_t objects = parsed.Board.Cells.size();
            for (const auto& piece : parsed.Pieces.Pieces) objects += piece.Cells.size();
            if (objects > best.objects) best = {w, l, objects};
        }
    return best;
}

// The level scene as the game has it: the application object (started once, as after the home screen) and the
// scene's dialog layer. World 4 shows no tutorial, so nothing but the board moves.
void RegisterLevel(HeadlessHost& host, LevelId id) {
    {
        Runtime::BuildBatch batch;
        GameObject& application = GameObject::Create("Application");
        application.AddComponent<B64XSecurityModule>();
        application.AddComponent<GameManager>();
    }
    host.Step();
    GameState::chosenWorld = id.world;
    GameState::chosenLevel = id.level;
    GameState::canPlay = true;
    host.Rt().RegisterScene(3, "Level", [] { app::BuildLevelScene(); });
}

std::string Label(LevelId id) {
    return "world " + std::to_string(id.world) + " level " + std::to_string(id.level) + ", " +
           std::to_string(id.objects) + " cells";
}

// Read, parse, build every object, first frame drawn. Warm: the pictures are rasterised already.
void BM_LevelStartWarm(benchmark::State& state) {
    HeadlessHost host;
    const LevelId id = LargestLevel(host.Rt().Assets());
    RegisterLevel(host, id);
    host.Rt().LoadSceneNow(3);
    host.Step(2);
    for (auto _ : state) {
        host.Rt().LoadSceneNow(3);
        host.Step();
        benchmark::DoNotOptimize(TileRegion::Instance());
    }
    state.SetLabel(Label(id));
}
BENCHMARK(BM_LevelStartWarm)->Unit(benchmark::kMillisecond);

// The same with every picture rasterised anew, as on the first visit.
void BM_LevelStartCold(benchmark::State& state) {
    HeadlessHost host;
    const LevelId id = LargestLevel(host.Rt().Assets());
    RegisterLevel(host, id);
    for (auto _ : state) {
        state.PauseTiming();
        SpriteLibrary::Instance().Clear();
        Sprite::DropAllTextures();
        state.ResumeTiming();
        host.Rt().LoadSceneNow(3);
        host.Step();
        benchmark::DoNotOptimize(TileRegion::Instance());
    }
    state.SetLabel(Label(id));
}
BENCHMARK(BM_LevelStartCold)->Unit(benchmark::kMillisecond);

// A host with the largest level loaded and its first tray piece in the hand.
struct DragScene {
    HeadlessHost host;
    LevelId id;
    std::vector<Vec3> path;
    size_t step = 0;

    DragScene() {
        id = LargestLevel(host.Rt().Assets());
        RegisterLevel(host, id);
        host.Rt().LoadSceneNow(3);
        host.Step(3);
        TileRegion& board = *TileRegion::Instance();
        Piece& piece = *board.pieces.front();
        host.PointerDown(piece.tiles.front()->gameObject().WorldPosition());
        host.Step();
        // Back and forth over every slot of the board, so highlights come and go.
        for (Tile* slot : board.slots.InOrder()) path.push_back(slot->gameObject().WorldPosition() + Vec3{0, -1.3f, 0});
        for (size_t i = path.size(); i-- > 0;) path.push_back(path[i]);
        host.PointerMove(path.front());
        host.Step(3);
    }
    void Frame() {
        host.PointerMove(path[step++ % path.size()]);
        host.Step();
    }
};

// What the engine draws this frame, as plain SDL calls on the fastest paths.
struct BareFrame {
    std::vector<bare::Quad> quads;
    SDL_Color clear;

    explicit BareFrame(Runtime& rt) {
        bare::Frame frame = bare::Capture(rt);
        quads = std::move(frame.quads);
        clear = frame.clear;
    }
    void Draw(RenderDevice& device) const { bare::Draw(device.Renderer(), clear, quads); }
};

void BM_DragFrame(benchmark::State& state) {
    DragScene scene;
    for (auto _ : state) scene.Frame();
    state.SetLabel("piece dragged over " + Label(scene.id) + ": input, match, highlights, update, draw");
}
BENCHMARK(BM_DragFrame)->Unit(benchmark::kMicrosecond);

void BM_BareSdlFrame(benchmark::State& state) {
    DragScene scene;
    const BareFrame bare(scene.host.Rt());
    for (auto _ : state) bare.Draw(scene.host.Rt().Device());
    state.SetLabel("same quads (" + std::to_string(bare.quads.size()) + "), plain SDL copies");
}
BENCHMARK(BM_BareSdlFrame)->Unit(benchmark::kMicrosecond);

// The engine's drag frame beside the bare loop given the same cache (one copy of what the engine cached, then
// the rest), the same with every copy 1:1 (the floor), and the bare loop with nothing cached, in one process
// state; the goal is a ratio (against the same cache) of 1.25 or less.
void BM_DragFrameRatio(benchmark::State& state) {
    DragScene scene;
    const BareFrame bare(scene.host.Rt());
    RenderDevice& device = scene.host.Rt().Device();
    SDL_Renderer* renderer = device.Renderer();
    constexpr int FRAMES = 120;
    for (int i = 0; i < FRAMES; ++i) scene.Frame();  // the cache settles on what stays under the piece
    bare::Frame frame;
    frame.quads = bare.quads;
    frame.clear = bare.clear;
    const size_t cachedQuads = std::min(device.CachedCommands(), frame.quads.size());
    const bare::Frame sameCache = bare::WithCache(renderer, frame, cachedQuads);
    const bare::Frame floor = bare::WithCache(renderer, bare::OneToOne(renderer, frame), cachedQuads);
    double engineSeconds = 0, bareSeconds = 0, sameCacheSeconds = 0, floorSeconds = 0;
    long engineDraws = 0;
    auto timed = [&](double& seconds, const bare::Frame& f) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < FRAMES; ++i) bare::Draw(renderer, f);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    };
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < FRAMES; ++i) scene.Frame();
        engineSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        engineDraws = device.DrawCallCount();  // of the last frame drawn
        timed(sameCacheSeconds, sameCache);
        timed(floorSeconds, floor);
        timed(bareSeconds, frame);
    }
    const double frames = FRAMES * static_cast<double>(state.iterations());
    state.counters["engine_us"] = engineSeconds * 1e6 / frames;
    state.counters["same_cache_us"] = sameCacheSeconds * 1e6 / frames;
    state.counters["floor_us"] = floorSeconds * 1e6 / frames;
    state.counters["uncached_bare_us"] = bareSeconds * 1e6 / frames;
    state.counters["ratio"] = sameCacheSeconds > 0 ? engineSeconds / sameCacheSeconds : 0;
    state.counters["floor_ratio"] = floorSeconds > 0 ? engineSeconds / floorSeconds : 0;
    state.counters["one_to_one"] = bare::OneToOneShare(frame.quads);
    state.counters["engine_draws"] = static_cast<double>(engineDraws);
    state.counters["cached_quads"] = static_cast<double>(cachedQuads);
    state.counters["bare_draws"] = static_cast<double>(bare.quads.size());
    state.SetLabel("drag frame / bare SDL frame with the same cache, goal <= 1.25");
}
BENCHMARK(BM_DragFrameRatio)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
