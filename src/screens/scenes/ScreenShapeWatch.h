#pragma once
// Tells a screen the area the window shows (in its canvas's layout units) when it starts and whenever the window
// changes shape, so the screen can lay itself out for a landscape window and back.
#include <functional>

#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

class ScreenShapeWatch : public engine::Component {
public:
    engine::Ref<engine::GameObject> canvas;
    std::function<void(glm::vec2 shown)> onShape;

    void Update() override;

private:
    glm::vec2 _shown{-1.0f, -1.0f};
};
