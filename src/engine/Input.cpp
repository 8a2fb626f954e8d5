/*
 * Turns queued raw input into per-frame key state and pointer calls on scene components.
 * BeginFrame publishes the queued keys, text and wheel; Dispatch plays the pointer queue in order
 * and then hands the keys to the focus. A press records the object it hit, and later moves and the
 * release go to handlers found from that object, wherever the pointer is by then. Only a click
 * tests the scene again.
 */
#include "engine/Input.h"

#include <functional>

#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/RenderDevice.h"
#include "engine/Runtime.h"
#include <glm/geometric.hpp>

namespace engine {
namespace {
// The nearest object upwards wins, so a label inside a button leads to the button; a destroyed
// object on the way ends the search.
template <typename Handler>
GameObject* FindHandlerObject(GameObject* from) {
    for (GameObject* o = from; o; o = o->Parent()) {
        if (o->IsDestroyed()) return nullptr;
        for (auto& c : o->Components())
            if (c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return o;
    }
    return nullptr;
}

template <typename Handler>
void Send(GameObject* target, PointerEventData& e, void (Handler::*method)(PointerEventData&)) {
    if (!target || target->IsDestroyed()) return;
    // Gathered before any call, because a handler that adds a component would upset a loop over
    // the live list.
    std::vector<Handler*> handlers;
    for (auto& c : target->Components())
        if (c->IsActiveAndEnabled())
            if (auto* h = dynamic_cast<Handler*>(c.get())) handlers.push_back(h);
    for (auto* h : handlers) (h->*method)(e);
}

// Visits objects in draw order and lets later hits overwrite top, so the last one drawn wins.
// blocked is passed by value: a group shuts out its own object and subtree, not its siblings.
void CollectHits(const GameObject& o, Vec2 world, bool blocked, bool interactable, GameObject*& top) {
    if (!o.ActiveSelf() || o.IsDestroyed()) return;
    if (auto* group = o.GetComponent<CanvasGroup>()) {
        if (!group->blocksRaycasts) blocked = true;
        if (!group->interactable) interactable = false;
    }
    if (!blocked) {
        for (auto& c : o.Components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (g && g->raycastTarget && g->IsActiveAndEnabled() && g->HitTest(world)) {
                top = const_cast<GameObject*>(&o);
                break;
            }
        }
    }
    for (auto& child : o.Children()) CollectHits(*child, world, blocked, interactable, top);
}
// Walks in draw order: only what comes after the object (its own children drawn inside it) lies above it.
void CollectCover(const GameObject& o, const GameObject& object, Vec2 world, bool blocked, bool& passed,
                  bool& covered) {
    if (covered || !o.ActiveSelf() || o.IsDestroyed()) return;
    if (&o == &object) {
        // Returning here skips the object's own children; passed is shared by reference, so
        // siblings and roots visited later count as above it.
        passed = true;
        return;
    }
    if (auto* group = o.GetComponent<CanvasGroup>(); group && !group->blocksRaycasts) blocked = true;
    if (passed && !blocked)
        for (auto& c : o.Components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (g && g->raycastTarget && g->IsActiveAndEnabled() && g->HitTest(world)) {
                covered = true;
                return;
            }
        }
    for (auto& child : o.Children()) CollectCover(*child, object, world, blocked, passed, covered);
}
}  // namespace

// Replaces last frame's keys, text and wheel, so unread input lasts one frame; what is queued
// after this waits for the next call.
void Input::BeginFrame() {
    _keysDown.clear();
    for (Key k : _queuedKeys) _keysDown.insert(k);
    _queuedKeys.clear();
    _typedText = std::move(_queuedText);
    _queuedText.clear();
    _wheel = std::exchange(_queuedWheel, 0.0f);
}

GameObject* Input::RaycastTopMost(Vec2 world) const {
    GameObject* top = nullptr;
    for (GameObject* root : _runtime.RootsInDrawOrder()) CollectHits(*root, world, false, true, top);
    return top;
}

bool Input::CoveredAt(const GameObject& object, Vec2 world) const {
    bool passed = false, covered = false;
    for (GameObject* root : _runtime.RootsInDrawOrder()) CollectCover(*root, object, world, false, passed, covered);
    return covered;
}

GameObject* Input::TapTargetAt(Vec2 world) const {
    return FindHandlerObject<IPointerClickHandler>(RaycastTopMost(world));
}

Vec3 Input::PointerWorld() const {
    const Vec2 w = _runtime.Device().ScreenToWorld(_pointerScreen);
    return {w.x, w.y, 0};
}

void Input::Fill(PointerEventData& e, Vec2 screen) {
    // Taken before _lastScreen is overwritten below, or the delta would be zero.
    e.delta = screen - _lastScreen;
    e.screenPosition = screen;
    const Vec2 w = _runtime.Device().ScreenToWorld(screen);
    e.worldPosition = {w.x, w.y, 0};
    _lastScreen = screen;
    _pointerScreen = screen;
}

void Input::Dispatch() {
    while (!_queue.empty()) {
        const QueuedPointer p = _queue.front();
        _queue.pop_front();
        switch (p.action) {
            case PointerAction::Down: HandleDown(p.screen); break;
            case PointerAction::Move: HandleMove(p.screen); break;
            case PointerAction::Up: HandleUp(p.screen); break;
        }
    }
    // After the pointers, so a press has already cleared the focus; keys the focus uses are erased
    // from the set.
    _focus.Dispatch(_keysDown);
}

void Input::HandleDown(Vec2 screen) {
    // A second press without a release first ends the old one at the last known position, so its
    // target is still sent the up call.
    if (_pressed) HandleUp(_pointerScreen);
    _focus.PointerUsed();
    _pressed = true;
    ++_presses;
    _lastScreen = screen;
    _event = PointerEventData{};
    Fill(_event, screen);
    _event.pressScreenPosition = screen;
    _event.pressTime = _runtime.Time().unscaledTime;
    GameObject* hit = RaycastTopMost({_event.worldPosition.x, _event.worldPosition.y});
    _hitAtPress = hit;
    GameObject* down = FindHandlerObject<IPointerDownHandler>(hit);
    _pressTarget = down;
    _clickTarget = FindHandlerObject<IPointerClickHandler>(hit);
    _dragTarget = nullptr;
    _event.pressObject = down ? down : _clickTarget.Get();
    Send<IPointerDownHandler>(down, _event, &IPointerDownHandler::OnPointerDown);
}

void Input::HandleMove(Vec2 screen) {
    if (!_pressed) {
        _pointerScreen = screen;
        _lastScreen = screen;
        return;
    }
    Fill(_event, screen);
    if (!_event.dragging) {
        // Measured from the press, not the last move: two moves of 5 pixels in one direction start
        // a drag at 10, past the default 8.
        if (glm::length(screen - _event.pressScreenPosition) < dragThresholdPixels) return;
        // Set even when nothing takes the drag, so a release after it is no click.
        _event.dragging = true;
        GameObject* drag = FindHandlerObject<IDragHandler>(_hitAtPress.Get());
        if (!drag) drag = FindHandlerObject<IBeginDragHandler>(_hitAtPress.Get());
        _dragTarget = drag;
        Send<IBeginDragHandler>(drag, _event, &IBeginDragHandler::OnBeginDrag);
    }
    Send<IDragHandler>(_dragTarget.Get(), _event, &IDragHandler::OnDrag);
}

void Input::HandleUp(Vec2 screen) {
    if (!_pressed) return;
    Fill(_event, screen);
    _pressed = false;
    Send<IPointerUpHandler>(_pressTarget.Get(), _event, &IPointerUpHandler::OnPointerUp);
    if (_event.dragging) Send<IEndDragHandler>(_dragTarget.Get(), _event, &IEndDragHandler::OnEndDrag);
    // The release must still lead to the same click handler as the press; the null test keeps two
    // empty results from matching.
    if (!_event.dragging && _clickTarget) {
        GameObject* hitNow = RaycastTopMost({_event.worldPosition.x, _event.worldPosition.y});
        if (FindHandlerObject<IPointerClickHandler>(hitNow) == _clickTarget.Get())
            Send<IPointerClickHandler>(_clickTarget.Get(), _event, &IPointerClickHandler::OnPointerClick);
    }
    _pressTarget = nullptr;
    _clickTarget = nullptr;
    _dragTarget = nullptr;
}

}  // namespace engine
