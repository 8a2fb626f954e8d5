/*
 * Turns pointer drags and wheel notches into the content's localPosition and reports each move as
 * a normalized position. Bounds supplies the permitted range that every other step works from.
 * During a drag, OnDrag places the content while LateUpdate only measures its speed; after
 * release, LateUpdate alone moves it, by wheel, inertia or spring. Without content the handlers
 * and LateUpdate do nothing.
 */
#include "engine/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/Clock.h"
#include "engine/Runtime.h"

namespace engine {

Vec2 ScrollRect::LocalPoint(Vec3 world) const { return gameObject().WorldToLocal().Apply({world.x, world.y}); }

void ScrollRect::Bounds(Vec2& min, Vec2& max) const {
    min = max = {0, 0};
    if (!content) return;
    const Vec2 view = gameObject().RectSize();
    const Vec2 size = content->RectSize();
    // Content anchored at its pivot; it may move until its far edge meets the view's edge.
    const Vec2 slack{std::max(0.0f, size.x - view.x), std::max(0.0f, size.y - view.y)};
    // Content 1000 high in a view 600 high has a slack of 400, so y runs from 0 to 400. Content
    // smaller than the view gets no slack, and both bounds are 0.
    min = {-slack.x, 0};
    max = {0, slack.y};
}

Vec2 ScrollRect::NormalizedPosition() const {
    if (!content) return {0, 0};
    Vec2 min, max;
    Bounds(min, max);
    const Vec2 p{content->localPosition.x, content->localPosition.y};
    // An axis without slack reports 0, which also avoids dividing by zero.
    return {max.x - min.x > 0 ? (max.x - p.x) / (max.x - min.x) : 0,
            max.y - min.y > 0 ? (max.y - p.y) / (max.y - min.y) : 0};
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
    if (!content) return;
    Vec2 min, max;
    Bounds(min, max);
    // The inverse of NormalizedPosition; n is not clamped, so a value outside 0..1 puts the
    // content past its bounds and LateUpdate springs it back.
    content->localPosition.x = max.x - n.x * (max.x - min.x);
    content->localPosition.y = max.y - n.y * (max.y - min.y);
    _velocity = {0, 0};
    onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!content) return;
    _dragging = true;
    _velocity = {0, 0};
    // Measured from the press, so the distance before the drag threshold counts too.
    const Vec2 press = Runtime::Instance()->Device().ScreenToWorld(e.pressScreenPosition);
    _dragStartPointer = LocalPoint({press.x, press.y, 0});
    _dragStartContent = {content->localPosition.x, content->localPosition.y};
    _lastContent = _dragStartContent;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!_dragging || !content) return;
    const Vec2 delta = LocalPoint(e.worldPosition) - _dragStartPointer;
    Vec2 target = _dragStartContent + Vec2{horizontal ? delta.x : 0, vertical ? delta.y : 0};
    // Past the bounds the content follows with growing resistance.
    Vec2 min, max;
    Bounds(min, max);
    const Vec2 view = gameObject().RectSize();
    auto rubber = [](float over, float size) {
        // The result approaches the view's size but never reaches it: 100 units over in a view of
        // 600 shows as about 50.
        return size > 0 ? (1 - 1 / (std::fabs(over) * 0.55f / size + 1)) * size * (over < 0 ? -1 : 1) : 0;
    };
    if (target.x < min.x) target.x = min.x + rubber(target.x - min.x, view.x);
    if (target.x > max.x) target.x = max.x + rubber(target.x - max.x, view.x);
    if (target.y < min.y) target.y = min.y + rubber(target.y - min.y, view.y);
    if (target.y > max.y) target.y = max.y + rubber(target.y - max.y, view.y);
    content->localPosition.x = target.x;
    content->localPosition.y = target.y;
    onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

bool ScrollRect::ScrollByWheel(Vec2& pos, Vec2 min, Vec2 max) {
    Runtime* runtime = Runtime::Instance();
    if (!runtime || !gameObject().ActiveInHierarchy()) return false;
    Input& input = runtime->GetInput();
    // Only the view under the pointer takes the wheel.
    const Vec2 local = LocalPoint(input.PointerWorld());
    const Vec2 half = gameObject().RectSize() * 0.5f;
    // Checked before ConsumeWheel, so a view away from the pointer leaves the notches for another.
    if (std::fabs(local.x) > half.x || std::fabs(local.y) > half.y) return false;
    const float notches = input.ConsumeWheel();
    if (notches == 0) return false;
    _velocity = {0, 0};
    if (vertical)
        pos.y = std::clamp(pos.y - notches * wheelStep, min.y, max.y);
    else if (horizontal)
        pos.x = std::clamp(pos.x + notches * wheelStep, min.x, max.x);
    return true;
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    const float dt = Clock::Current().unscaledDeltaTime;
    if (dt <= 0) return;
    Vec2 pos{content->localPosition.x, content->localPosition.y};
    if (_dragging) {
        // Velocity from the drag, smoothed.
        const Vec2 frameVelocity = (pos - _lastContent) / dt;
        // At 60 frames a second each frame gives the new speed a weight of 1/6; the cap at 1 stops
        // a long frame from overshooting. This is the velocity inertia starts from after release.
        _velocity = _velocity + (frameVelocity - _velocity) * std::min(1.0f, dt * 10);
        _lastContent = pos;
        return;
    }
    Vec2 min, max;
    Bounds(min, max);
    bool moved = ScrollByWheel(pos, min, max);
    for (int axis = 0; axis < 2; ++axis) {
        float& p = axis == 0 ? pos.x : pos.y;
        float& v = axis == 0 ? _velocity.x : _velocity.y;
        const float lo = axis == 0 ? min.x : min.y, hi = axis == 0 ? max.x : max.y;
        if (p < lo || p > hi) {
            // Spring back towards the bound.
            const float target = p < lo ? lo : hi;
            // Exponential, so the pace does not depend on the frame rate: after elasticity seconds
            // about a tenth of the distance is left (e to the power -2.3). The floor of 1e-3
            // avoids dividing by zero, and the snap below ends the endless approach.
            const float k = 1 - std::exp(-dt / std::max(elasticity, 1e-3f) * 2.3f);
            p += (target - p) * k;
            if (std::fabs(target - p) < 0.5f) p = target;
            v = 0;
            moved = true;
        } else if (inertia && std::fabs(v) > 1) {
            p += v * dt;
            // With a rate of 0.135, a speed of 1000 is 135 one second later, whatever the frame
            // length.
            v *= std::pow(decelerationRate, dt);
            if (std::fabs(v) < 1) v = 0;
            moved = true;
        } else {
            v = 0;
        }
    }
    if (moved) {
        content->localPosition.x = pos.x;
        content->localPosition.y = pos.y;
        onValueChanged.Invoke(NormalizedPosition());
    }
    _lastContent = pos;
}

}  // namespace engine
