#pragma once
// One level button of a stage page. Its level follows from its place: the buttons of stage k are the
// grandchildren of the k-th stage object. Only unlocked levels have a visible button.
#include "engine/Component.h"
#include "engine/Sprite.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class ButtonLevel : public engine::Component {
public:
    // Scene data.
    int page = 0;  // informative only
    engine::Text* levelText = nullptr;
    void SetImage(engine::Image* value) { _image = value; }
    void SetButton(engine::Button* value) { _button = value; }
    engine::SpritePtr pass;     // a finished level
    engine::SpritePtr current;  // the highest unlocked level
    engine::SpritePtr locked;

    int level = 0;

    void Start() override;
    void OnClick();

private:
    engine::Image* _image = nullptr;
    engine::Button* _button = nullptr;
};
