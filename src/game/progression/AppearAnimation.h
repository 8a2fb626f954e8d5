#pragma once
// A row that comes in whenever it is switched on: after its delay it fades in while it grows from a little
// smaller to full size, then its highlight (a total, say) gives a short pop. Switching the row off and on
// again replays it.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

class AppearAnimation : public engine::Component {
public:
    float delay = 0;
    float duration = 0.3f;
    float fromScale = 0.8f;
    bool fade = true;
    engine::Ref<engine::GameObject> highlight;
    float highlightScale = 1.3f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
