#pragma once
// Drawable UI components and the opacity group.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class RenderDevice;
class TextRenderer;

struct RenderContext {
    RenderDevice& device;
    TextRenderer& text;
    float alpha = 1;  // product of the opacity groups above
};

class Graphic : public Component {
public:
    Color color = colors::White;
    bool raycastTarget = true;
    virtual void Draw(RenderContext& context) = 0;
    // The object's rectangle in world space: lower-left, lower-right, upper-right, upper-left.
    void WorldCorners(Vec2 out[4]) const;
    // Whether a world point lies inside the rectangle.
    bool HitTest(Vec2 world) const;
};

// Opacity group: multiplies the opacity of everything below it and can stop touches.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Opacity of an object: its opacity group if it has one, else its graphic's colour.
float GetAlpha(const GameObject& object);
void SetAlpha(GameObject& object, float alpha);

}  // namespace engine
