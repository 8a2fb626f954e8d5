#pragma once
// A clickable control: press feedback (a short squeeze), the click event, and a dimmed look when not
// interactable.
#include <functional>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/KeyFocus.h"
#include "engine/Pointer.h"

namespace engine {

class Graphic;

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IKeyFocusable {
public:
    Event<> onClick;
    float pressScale = 0.93f;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Clicks the button as a tap would (keyboard, tests).
    void Click();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnDisable() override;

    // The keyboard: focusable while it can be pressed; Enter and Space press it, with the same squeeze.
    bool CanTakeFocus() const override;
    Rect FocusBounds() const override;
    bool OnFocusKey(Key key) override;

protected:
    // Runs on every click before the listeners; game buttons add their sound here.
    virtual void OnClicked() {}

private:
    bool InteractableInGroups() const;
    void ApplyTint();
    bool _interactable = true;
    bool _pressed = false;
    Vec3 _restScale{1, 1, 1};
};

}  // namespace engine
