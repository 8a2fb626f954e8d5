#pragma once
// A two-state button: shows the "on" sprite while IsOn, the "off" sprite otherwise; a click flips it.
#include "dialogs/MyButton.h"
#include "engine/Sprite.h"

namespace engine {
class Image;
}

class TButton : public MyButton {
public:
    engine::SpritePtr on;
    engine::SpritePtr off;
    engine::Image* image = nullptr;  // the image that shows the state; this object's when left empty

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);

    void Start() override;

protected:
    void OnButtonClick() override;

private:
    void ShowSprite();
    bool isOn = true;
};
