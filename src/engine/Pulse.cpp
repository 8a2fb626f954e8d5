#include "engine/Pulse.h"

#include "engine/GameObject.h"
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

void Pulse::Update() {
    const long presses = Runtime::Instance()->GetInput().Presses();  // Update runs inside the runtime
    if (presses == _presses) return;
    _presses = presses;
    Wake();
}

void Pulse::OnDisable() {
    // A hidden object comes back at rest, not caught in the middle of a breath.
    if (!_tween.Running()) return;
    _tween.Cancel();
    gameObject().localScale = _rest;
}

}  // namespace engine
