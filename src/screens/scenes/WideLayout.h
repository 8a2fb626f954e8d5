#pragma once
// Menu screens in a landscape window: the parts that stand against the layout area's left or right edge (back
// and settings buttons, the offer's button) move out towards the window's edges; a screen may rearrange more of
// itself on the same signal. In a portrait window everything stands where it was built.
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

class ScreenShapeWatch;

namespace engine {
class GameObject;
}

namespace menulook {

struct EdgePart {
    engine::GameObject* object = nullptr;
    float side = 0;  // -1 moves with the left edge, +1 with the right edge; halfway parts move half as far
};

// Watches canvas's shape; spreads parts and then calls also(shown, landscape).
ScreenShapeWatch& SpreadForWidth(engine::GameObject& canvas, const std::vector<EdgePart>& parts,
                                 std::function<void(glm::vec2 shown, bool landscape)> also = {});

}  // namespace menulook
