#pragma once
// Pulses the opacity of its object's opacity group, so hints breathe on the board.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
}

class HintEffect : public engine::Component {
public:
    static constexpr float MIN_ALPHA = 0.2f;
    static constexpr float MAX_ALPHA = 0.65f;
    static constexpr float PULSE_TIME = 0.6f;

    engine::Ref<engine::CanvasGroup> canvasG;
    // The range of the pulse.
    float minAlpha = MIN_ALPHA;
    float maxAlpha = MAX_ALPHA;

    void Start() override;
};
