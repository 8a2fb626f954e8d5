#pragma once
// A scroll view: drag moves the content, a release keeps its velocity and slows down, and content pulled past
// its bounds springs back (elasticity).
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Pointer.h"

namespace engine {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    GameObject* content = nullptr;  // moved by the view; its rectangle should be at least the view's size
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept per second
    float elasticity = 0.1f;          // seconds to spring back
    float wheelStep = 90;             // content units one wheel notch moves, over the view
    Event<Vec2> onValueChanged;       // normalized position

    Vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {0, 0}; }
    bool Dragging() const { return _dragging; }
    // 0..1 along each axis (0 = left/bottom edge of the content shown).
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    // Content offset bounds in the view's space.
    void Bounds(Vec2& min, Vec2& max) const;

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void LateUpdate() override;

protected:
    // The view's point under a world position.
    Vec2 LocalPoint(Vec3 world) const;
    // Moves pos by this frame's wheel when the pointer is over the view; whether it took the wheel.
    bool ScrollByWheel(Vec2& pos, Vec2 min, Vec2 max);
    bool _dragging = false;

private:
    Vec2 _velocity{0, 0};
    Vec2 _dragStartPointer{0, 0};
    Vec2 _dragStartContent{0, 0};
    Vec2 _lastContent{0, 0};
};

}  // namespace engine
