#include "engine/Pulse.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Runtime.h"

namespace engine {

void Pulse::OnEnable() {
    if (!_restKnown) _rest = gameObject().localScale;
    _restKnown = true;
    if (Runtime* rt = Runtime::Instance()) _presses = rt->GetInput().Presses();
    Wake();
}

void Pulse::Wake() {
    Runtime* rt = Runtime::Instance();
    if (!rt) return;
    if (_tween.Running()) {
        _tween.ProlongPingPong(breaths);
        return;
    }
    gameObject().localScale = _rest;
    _tween = rt->Tweens().Scale(gameObject(), peak, legTime).SetEase(ease).SetPingPong(breaths);
}

bool Pulse::Covered() const {
    const Graphic* own = gameObject().GetComponent<Graphic>();
    if (!own) return false;
    Vec2 corners[4];
    own->WorldCorners(corners);
    return Runtime::Instance()->GetInput().CoveredAt(gameObject(), (corners[0] + corners[2]) * 0.5f);
}

void Pulse::Update() {
    const long presses = Runtime::Instance()->GetInput().Presses();  // Update runs inside the runtime
    const bool pressed = presses != _presses;
    _presses = presses;
    if (!pressed && !_owed && !_tween.Running()) return;
    // A breath nobody sees would still redraw the screen and make a raster for each size it passes.
    if (Covered()) {
        _owed = true;
        if (_tween.Running()) {
            _tween.Cancel();
            gameObject().localScale = _rest;
        }
        return;
    }
    if (pressed || _owed) Wake();
    _owed = false;
}

void Pulse::OnDisable() {
    // A hidden object comes back at rest, not caught in the middle of a breath.
    if (!_tween.Running()) return;
    _tween.Cancel();
    gameObject().localScale = _rest;
}

}  // namespace engine
