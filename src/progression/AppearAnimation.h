#pragma once
// A row that pops in whenever it is switched on: a short scale from a little smaller to full size.
// Switching the row off and on again replays it.
#include "engine/Component.h"

class AppearAnimation : public engine::Component {
public:
    float delay = 0;
    float duration = 0.3f;
    float fromScale = 0.8f;

    void OnEnable() override;
    void OnDisable() override;
};
