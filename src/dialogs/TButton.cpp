/*
 * Keeps the picture in step with the on/off state, whether code sets it or a click flips it.
 */
#include "dialogs/TButton.h"

#include "engine/Image.h"

void TButton::Start() { ShowSprite(); }

void TButton::SetIsOn(bool value) {
    isOn = value;
    ShowSprite();
}

void TButton::OnButtonClick() {
    isOn = !isOn;
    ShowSprite();
}

void TButton::ShowSprite() {
    // Looked up on first need and then kept; an image assigned beforehand takes precedence.
    if (!image) image = gameObject().GetComponent<engine::Image>();
    if (image) image->sprite = isOn ? on : off;
}
