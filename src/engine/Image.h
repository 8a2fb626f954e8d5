#pragma once
// A picture stretched over the object's rectangle.
#include "engine/Graphic.h"
#include "engine/Sprite.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    SpritePtr sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    float fillAmount = 1;   // Filled: the share shown, from the left
    float slicedScale = 1;  // Sliced: native border units per layout unit

    Image() = default;
    explicit Image(SpritePtr s, Color c = colors::White) : sprite(std::move(s)) { color = c; }
    void Draw(RenderContext& context) override;
    // Gives the object the sprite's own size.
    void SetNativeSize();
};

}  // namespace engine
