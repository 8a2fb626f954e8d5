#pragma once
// Drives a headless runtime for tests, tools and benchmarks: step frames on the virtual clock, inject
// pointer and key input at world or screen positions, find objects, take screenshots.
#include <memory>
#include <string>

#include "engine/Runtime.h"

namespace engine {

class HeadlessHost {
public:
    // dataDir empty: a fresh temporary folder, removed again when the host goes.
    explicit HeadlessHost(std::string dataDir = "", int width = 540, int height = 960, uint64_t seed = 1);
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    Runtime& Rt() { return *_runtime; }
    bool Ok() const { return _ok; }
    const std::string& DataDir() const { return _dataDir; }

    void Step(int frames = 1);
    // Steps until the predicate holds or the frame budget runs out; answers whether it held.
    bool StepUntil(const std::function<bool()>& predicate, int maxFrames = 600);
    void StepSeconds(double seconds);

    Vec2 WorldToScreen(Vec3 world) const;
    void PointerDown(Vec3 world);
    void PointerMove(Vec3 world);
    void PointerUp(Vec3 world);
    // Down, a few moves, up — each on its own frame — like a finger.
    void Drag(Vec3 fromWorld, Vec3 toWorld, int moves = 6);
    void Tap(Vec3 world);
    void Tap(const GameObject& object) { Tap(object.WorldPosition()); }
    void PressKey(Key key);

    GameObject* Find(const std::string& name) const { return _runtime->Find(name); }
    bool Screenshot(const std::string& path);

private:
    std::string _dataDir;
    bool _ownsDir = false;
    bool _ok = false;
    std::unique_ptr<Runtime> _runtime;
};

}  // namespace engine
