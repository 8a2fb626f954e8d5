#pragma once
// The part of the world the window shows: the layout area and, around it, what a window of another shape adds
// (the sides of a landscape window, the top and bottom of a long phone).
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace ui {

// Width and height of the shown world in the units of frame (a canvas, or any object under one).
engine::Vec2 VisibleSize(const engine::GameObject& frame);

// Keeps its object's rectangle as large as the window shows, in its parent's units, and never smaller than
// minSize; so a background reaches every edge of any window.
class FillVisibleArea : public engine::Component {
public:
    engine::Vec2 minSize{0, 0};

    void Start() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();
};

}  // namespace ui
