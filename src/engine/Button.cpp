/*
 * Turns pointer and key input into a squeeze of the object's scale and a click. A press saves the
 * scale and shrinks the object; a release or a disable restores it, with _pressed pairing the two.
 * Both inputs click through Click.
 */
#include "engine/Button.h"

#include "engine/Graphic.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"

namespace engine {

// One non-interactable CanvasGroup on the object or an ancestor overrules the button's own flag.
bool Button::InteractableInGroups() const {
    for (const GameObject* o = &gameObject(); o; o = o->Parent())
        if (auto* g = o->GetComponent<CanvasGroup>(); g && !g->interactable) return false;
    return _interactable;
}

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    ApplyTint();
}

void Button::ApplyTint() {
    if (auto* g = gameObject().GetComponent<Graphic>()) {
        const float a = g->color.a;
        const float v = _interactable ? 1.0f : 0.6f;
        g->color = Color{v, v, v, a};
    }
}

void Button::OnPointerDown(PointerEventData&) {
    if (!InteractableInGroups()) return;
    _pressed = true;
    // A scale of 2 with pressScale 0.93 shrinks to 1.86 and returns to 2.
    _restScale = gameObject().localScale;
    Runtime::Instance()->Tweens().Scale(gameObject(), _restScale * pressScale, 0.06f).SetIgnoreTimeScale();
}

void Button::OnPointerUp(PointerEventData&) {
    // Goes by _pressed alone, so a button made non-interactable mid-press still gets its scale
    // back.
    if (!_pressed) return;
    _pressed = false;
    Runtime::Instance()->Tweens().Scale(gameObject(), _restScale, 0.12f).SetEase(Ease::OutBack).SetIgnoreTimeScale();
}

void Button::OnDisable() {
    if (_pressed) {
        _pressed = false;
        gameObject().localScale = _restScale;
    }
}

void Button::OnPointerClick(PointerEventData&) { Click(); }

bool Button::CanTakeFocus() const { return IsActiveAndEnabled() && InteractableInGroups(); }

Rect Button::FocusBounds() const { return WorldRectOf(gameObject()); }

bool Button::OnFocusKey(Key key) {
    if (key != Key::Enter && key != Key::Space) return false;
    if (!InteractableInGroups()) return true;
    // A key repeated during the squeeze clicks again but must not save the half-shrunk scale as
    // the rest scale.
    if (!_pressed) {
        // The squeeze of a tap, released when it is done.
        _pressed = true;
        _restScale = gameObject().localScale;
        // The completion runs later, when the button may be gone, hence no raw pointer.
        Ref<Button> self(this);
        Runtime::Instance()->Tweens().Scale(gameObject(), _restScale * pressScale, 0.06f).SetIgnoreTimeScale().OnComplete(
            [self] {
                if (Button* b = self.Get()) {
                    PointerEventData none;
                    b->OnPointerUp(none);
                }
            });
    }
    Click();
    return true;
}

void Button::Click() {
    if (!InteractableInGroups() || !IsActiveAndEnabled()) return;
    OnClicked();
    onClick.Invoke();
}

}  // namespace engine
