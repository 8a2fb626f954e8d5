#pragma once
// Value tweening: moves, scales, values and opacity over time or at a speed, with completion callbacks.
// Ease-out sine is the default curve. A tween given a speed lasts distance ÷ speed seconds, measured when it
// starts. Tweens belong to an object and end with it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class GameObject;

enum class Ease { Linear, OutSine, InSine, InOutSine, OutQuad, OutBack, OutElastic, InBack };
float ApplyEase(Ease ease, float t);

struct TweenData;

// A handle for configuring a tween right after creating it.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<TweenData> data) : _data(std::move(data)) {}
    TweenHandle& SetSpeed(float speed);
    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetIgnoreTimeScale(bool ignore = true);
    // Back and forth; after that many round trips it rests where it started (-1: without end).
    TweenHandle& SetPingPong(int roundTrips = -1);
    TweenHandle& SetLoops(int count);  // restarts from the beginning; -1 forever
    TweenHandle& OnComplete(std::function<void()> fn);
    TweenHandle& OnUpdate(std::function<void(float)> fn);  // eased progress 0..1
    // A running ping-pong goes on for this many round trips from the start of the one it is in.
    void ProlongPingPong(int roundTrips);
    void Cancel();
    bool Running() const;
    float Duration() const;

private:
    std::shared_ptr<TweenData> _data;
};

class TweenManager {
public:
    TweenHandle Move(GameObject& object, Vec3 worldTarget, float time);
    TweenHandle MoveLocal(GameObject& object, Vec3 localTarget, float time);
    TweenHandle Scale(GameObject& object, Vec3 target, float time);
    TweenHandle Rotate(GameObject& object, float targetDegrees, float time);
    TweenHandle Value(GameObject& owner, float from, float to, float time, std::function<void(float)> onValue);
    // Opacity of the object's graphic (image or text) or its opacity group.
    TweenHandle Alpha(GameObject& object, float to, float time);
    void Cancel(GameObject& object);
    bool IsTweening(const GameObject& object) const;
    void Update(float deltaTime, float unscaledDeltaTime);
    size_t Count() const { return _tweens.size(); }

private:
    TweenHandle Add(std::shared_ptr<TweenData> data);
    std::vector<std::shared_ptr<TweenData>> _tweens;
};

}  // namespace engine
