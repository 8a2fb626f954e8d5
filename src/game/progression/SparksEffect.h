#pragma once
// The game's celebration effect: a small burst of sparkles that flies out, fades and removes itself.
#include "engine/Component.h"

namespace engine {
class GameObject;
}

class SparksEffect : public engine::Component {
public:
    static constexpr const char* SPARKLE_SPRITE = "art/ui/sparkle.svg";
    // Above the menus and dialogs.
    static constexpr int SORTING_ORDER = 900;

    int sparkleCount = 7;
    float radius = 70;       // layout units
    float sparkleSize = 46;  // layout units
    float lifetime = 0.6f;   // seconds

    // One effect as a root object in layout units; place it with SetWorldPosition.
    static engine::GameObject* Create();

    void Start() override;

private:
    static engine::Routine RemoveAfter(engine::GameObject* object, float seconds);
};
