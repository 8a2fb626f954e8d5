/*
 * Runs a headless Runtime frame by frame: the pointer and key methods queue input, which takes
 * effect when a frame runs. Drag, Tap and PressKey step by themselves, while PointerDown,
 * PointerMove and PointerUp leave the stepping to the caller.
 */
#include "engine/HeadlessHost.h"

#include <filesystem>
#include <random>

#include "engine/Log.h"

namespace engine {

HeadlessHost::HeadlessHost(std::string dataDir, int width, int height, uint64_t seed) : _dataDir(std::move(dataDir)) {
    if (_dataDir.empty()) {
        std::random_device rd;
        _dataDir =
            (std::filesystem::temp_directory_path() / ("hexfit-host-" + std::to_string(rd()) + std::to_string(rd())))
                .string();
        _ownsDir = true;
    }
    std::error_code ec;
    std::filesystem::create_directories(_dataDir, ec);
    RuntimeOptions o;
    o.headless = true;
    o.width = width;
    o.height = height;
    o.dataDir = _dataDir;
    o.seed = seed;
    o.writeLogFile = false;
    _runtime = std::make_unique<Runtime>(o);
    _ok = _runtime->Init();
}

HeadlessHost::~HeadlessHost() {
    // The runtime goes first, so it no longer uses the data folder when the folder is removed.
    _runtime.reset();
    if (_ownsDir) {
        std::error_code ec;
        std::filesystem::remove_all(_dataDir, ec);
    }
}

void HeadlessHost::Step(int frames) {
    for (int i = 0; i < frames; ++i) _runtime->RunFrame();
}

bool HeadlessHost::StepUntil(const std::function<bool()>& predicate, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) return true;
        _runtime->RunFrame();
    }
    // Checked once more after the last frame, so a result that appears in frame maxFrames still
    // counts.
    return predicate();
}

void HeadlessHost::StepSeconds(double seconds) {
    // Rounds to the nearest whole frame: with a frame time of 0.02, one second gives 50.5, cut to
    // 50.
    const int frames = static_cast<int>(seconds / _runtime->Options().fixedFrameTime + 0.5);
    Step(frames);
}

Vec2 HeadlessHost::WorldToScreen(Vec3 world) const { return _runtime->Device().WorldToScreen({world.x, world.y}); }

void HeadlessHost::PointerDown(Vec3 world) {
    _runtime->GetInput().QueuePointer(Input::PointerAction::Down, WorldToScreen(world));
}
void HeadlessHost::PointerMove(Vec3 world) {
    _runtime->GetInput().QueuePointer(Input::PointerAction::Move, WorldToScreen(world));
}
void HeadlessHost::PointerUp(Vec3 world) {
    _runtime->GetInput().QueuePointer(Input::PointerAction::Up, WorldToScreen(world));
}

void HeadlessHost::Drag(Vec3 from, Vec3 to, int moves) {
    PointerDown(from);
    Step();
    for (int i = 1; i <= moves; ++i) {
        // With six moves the third lands halfway and the sixth on the target; zero moves go
        // straight to the release.
        PointerMove(from + (to - from) * (static_cast<float>(i) / moves));
        Step();
    }
    PointerUp(to);
    Step();
}

void HeadlessHost::Tap(Vec3 world) {
    PointerDown(world);
    Step();
    PointerUp(world);
    Step();
}

void HeadlessHost::PressKey(Key key) {
    _runtime->GetInput().QueueKey(key);
    Step();
}

bool HeadlessHost::Screenshot(const std::string& path) {
    _runtime->Render();
    return _runtime->SaveScreenshot(path);
}

}  // namespace engine
