/*
 * Creates tweens and advances them on each Update call. A factory method puts a TweenData in the
 * manager's list and returns a handle sharing it, so options set on the handle before the next
 * Update are in place when the tween starts. Update uses up the delay, captures the start value,
 * eases the elapsed time and writes the result to the object or to a callback. Finishing and
 * cancelling both set a done flag, and flagged entries leave the list at the end of Update.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include <glm/geometric.hpp>

namespace engine {

enum class TweenKind { Move, MoveLocal, Scale, Rotate, Value, Alpha };

// Owned jointly by the manager's list and the handles, so a handle kept after the tween ends still
// reads valid data. Rotate, Alpha and Value use only x of from and to.
struct TweenData {
    TweenKind kind = TweenKind::Value;
    Ref<GameObject> target;
    Vec3 from{}, to{};
    bool captured = false;
    bool fromGiven = false;
    float duration = 0;
    // Units per second; above 0 it replaces the duration when the tween starts.
    float speed = 0;
    float delay = 0;
    float elapsed = 0;
    Ease ease = Ease::OutSine;
    bool ignoreTimeScale = false;
    bool pingPong = false;
    long pingPongLegs = -1;  // legs before it rests; -1 without end
    int loops = 0;
    bool done = false;
    std::function<void(float)> onValue;
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;
};

// Input is clamped but the result may leave 0..1: OutBack at 0.5 gives about 1.09, so a moved
// object passes its target and comes back.
float ApplyEase(Ease ease, float t) {
    constexpr float PI = 3.14159265358979f;
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::OutSine: return std::sin(t * PI / 2);
        case Ease::InSine: return 1 - std::cos(t * PI / 2);
        case Ease::InOutSine: return -(std::cos(PI * t) - 1) / 2;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::OutBack: {
            const float c1 = 1.70158f, c3 = c1 + 1;
            return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
        }
        case Ease::InBack: {
            const float c1 = 1.70158f, c3 = c1 + 1;
            return c3 * t * t * t - c1 * t * t;
        }
        case Ease::OutElastic: {
            // At t = 1 the formula gives about 1.0005, so the ends are returned exactly to land on
            // the target.
            if (t == 0 || t == 1) return t;
            const float c4 = (2 * PI) / 3;
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
        }
    }
    return t;
}

// Like the other setters, does nothing on an empty handle. Speed counts only if set before the
// tween starts, because the duration is worked out once, at that moment.
TweenHandle& TweenHandle::SetSpeed(float speed) {
    if (_data) _data->speed = speed;
    return *this;
}
TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (_data) _data->ease = ease;
    return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (_data) _data->delay = seconds;
    return *this;
}
TweenHandle& TweenHandle::SetIgnoreTimeScale(bool ignore) {
    if (_data) _data->ignoreTimeScale = ignore;
    return *this;
}
TweenHandle& TweenHandle::SetPingPong(int roundTrips) {
    if (_data) {
        _data->pingPong = true;
        _data->pingPongLegs = roundTrips < 0 ? -1 : 2L * roundTrips;
    }
    return *this;
}
void TweenHandle::ProlongPingPong(int roundTrips) {
    if (!_data || !_data->pingPong || _data->done || _data->pingPongLegs < 0) return;
    const long leg = _data->duration > 0 ? static_cast<long>(_data->elapsed / _data->duration) : 0;
    // With duration 0.5 and elapsed 1.7 the leg is 3, in the second round trip; prolonging by 2
    // gives (1 + 2) * 2 = 6 legs, so it rests at 3.0 seconds. The max keeps a longer run from
    // being shortened.
    _data->pingPongLegs = std::max(_data->pingPongLegs, (leg / 2 + roundTrips) * 2L);
}
TweenHandle& TweenHandle::SetLoops(int count) {
    if (_data) _data->loops = count;
    return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    if (_data) _data->onComplete = std::move(fn);
    return *this;
}
TweenHandle& TweenHandle::OnUpdate(std::function<void(float)> fn) {
    if (_data) _data->onUpdate = std::move(fn);
    return *this;
}
// Leaves the target at the value last written.
void TweenHandle::Cancel() {
    if (_data) _data->done = true;
}
bool TweenHandle::Running() const { return _data && !_data->done; }
float TweenHandle::Duration() const { return _data ? _data->duration : 0; }

namespace {
Vec3 CurrentValue(const TweenData& t, GameObject& o) {
    switch (t.kind) {
        case TweenKind::Move: return o.WorldPosition();
        case TweenKind::MoveLocal: return o.localPosition;
        case TweenKind::Scale: return o.localScale;
        case TweenKind::Rotate: return {o.localRotation, 0, 0};
        case TweenKind::Alpha: return {GetAlpha(o), 0, 0};
        case TweenKind::Value: return t.from;
    }
    return {};
}

void ApplyValue(TweenData& t, GameObject& o, Vec3 v) {
    switch (t.kind) {
        case TweenKind::Move: o.SetWorldPosition(v); break;
        case TweenKind::MoveLocal: o.localPosition = v; break;
        case TweenKind::Scale: o.localScale = v; break;
        case TweenKind::Rotate: o.localRotation = v.x; break;
        case TweenKind::Alpha: SetAlpha(o, v.x); break;
        case TweenKind::Value:
            if (t.onValue) t.onValue(v.x);
            break;
    }
}
}  // namespace

TweenHandle TweenManager::Add(std::shared_ptr<TweenData> data) {
    _tweens.push_back(data);
    return TweenHandle(std::move(data));
}

namespace {
std::shared_ptr<TweenData> MakeTween(TweenKind kind, GameObject& object, Vec3 to, float time) {
    auto d = std::make_shared<TweenData>();
    d->kind = kind;
    d->target = &object;
    d->to = to;
    d->duration = time;
    return d;
}
}  // namespace

TweenHandle TweenManager::Move(GameObject& object, Vec3 worldTarget, float time) {
    return Add(MakeTween(TweenKind::Move, object, worldTarget, time));
}

TweenHandle TweenManager::MoveLocal(GameObject& object, Vec3 localTarget, float time) {
    return Add(MakeTween(TweenKind::MoveLocal, object, localTarget, time));
}

TweenHandle TweenManager::Scale(GameObject& object, Vec3 target, float time) {
    return Add(MakeTween(TweenKind::Scale, object, target, time));
}

// Angles are not wrapped: from 350 to 10 the object turns back through 340 degrees.
TweenHandle TweenManager::Rotate(GameObject& object, float targetDegrees, float time) {
    return Add(MakeTween(TweenKind::Rotate, object, {targetDegrees, 0, 0}, time));
}

TweenHandle TweenManager::Value(GameObject& owner, float from, float to, float time,
                                std::function<void(float)> onValue) {
    auto d = MakeTween(TweenKind::Value, owner, {to, 0, 0}, time);
    d->from = {from, 0, 0};
    // The start comes from the caller, so Update must not capture one; the owner only bounds the
    // tween's life.
    d->fromGiven = true;
    d->onValue = std::move(onValue);
    return Add(d);
}

TweenHandle TweenManager::Alpha(GameObject& object, float to, float time) {
    return Add(MakeTween(TweenKind::Alpha, object, {to, 0, 0}, time));
}

// Covers every kind, Value tweens included. Adding a tween does not cancel earlier ones: two moves
// on one object would both write to it in each Update.
void TweenManager::Cancel(GameObject& object) {
    for (auto& t : _tweens)
        if (t->target.Get() == &object) t->done = true;
}

// A tween still waiting out its delay counts too.
bool TweenManager::IsTweening(const GameObject& object) const {
    for (auto& t : _tweens)
        if (!t->done && t->target.Get() == &object) return true;
    return false;
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    // Tweens added by callbacks during this pass start in the next one.
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        // Copies the pointer, since a callback that adds a tween may reallocate the list.
        auto t = _tweens[i];
        if (t->done) continue;
        GameObject* o = t->target.Get();
        if (!o || o->IsDestroyed()) {
            // Ends without onComplete, as the object is gone.
            t->done = true;
            continue;
        }
        float dt = t->ignoreTimeScale ? unscaledDeltaTime : deltaTime;
        if (t->delay > 0) {
            t->delay -= dt;
            if (t->delay > 0) continue;
            // Time past the delay goes into the motion: delay 0.1 and a step of 0.25 leave 0.15.
            dt = -t->delay;
            t->delay = 0;
        }
        if (!t->captured) {
            t->captured = true;
            // Read after the delay, so the tween starts from wherever the object is by then.
            if (!t->fromGiven) t->from = CurrentValue(*t, *o);
            if (t->speed > 0) t->duration = glm::length(t->to - t->from) / t->speed;
        }
        t->elapsed += dt;
        const float progress = t->duration > 0 ? std::min(1.0f, t->elapsed / t->duration) : 1.0f;
        float eased = ApplyEase(t->ease, progress);
        bool forward = true;
        if (t->pingPong) {
            // Each leg lasts the duration; odd legs run backwards.
            const long leg = t->duration > 0 ? static_cast<long>(t->elapsed / t->duration) : 0;
            if (t->pingPongLegs >= 0 && leg >= t->pingPongLegs) {
                // Its round trips are done: it rests exactly where it started.
                ApplyValue(*t, *o, t->from);
                if (t->onUpdate) t->onUpdate(0);
                t->done = true;
                if (t->onComplete) t->onComplete();
                continue;
            }
            const float local = t->duration > 0 ? std::fmod(t->elapsed, t->duration) / t->duration : 1.0f;
            forward = leg % 2 == 0;
            // The way back retraces the same curve: at duration 1 and elapsed 1.25, local is 0.25
            // and the ease is taken at 0.75.
            eased = ApplyEase(t->ease, forward ? local : 1 - local);
        }
        ApplyValue(*t, *o, t->from + (t->to - t->from) * eased);
        if (t->onUpdate) t->onUpdate(eased);
        // A ping-pong ends by its leg count above, so loops do not apply to it.
        if (t->pingPong) continue;
        if (progress >= 1.0f) {
            if (t->loops != 0) {
                // The count is of restarts: 2 plays the tween three times. The captured start is
                // kept and the delay is not repeated.
                if (t->loops > 0) --t->loops;
                t->elapsed = 0;
                continue;
            }
            // Set before the callback, so Running() is already false inside it.
            t->done = true;
            if (t->onComplete) t->onComplete();
        }
    }
    // Removal waits until the loop is over, so indexes stay valid while callbacks run.
    std::erase_if(_tweens, [](const std::shared_ptr<TweenData>& t) { return t->done; });
}

}  // namespace engine
