#pragma once
// Effects that remove themselves: the object goes after deadTime seconds.
#include "engine/Component.h"

namespace services {

class DestroyTime : public engine::Component {
public:
    explicit DestroyTime(float deadTime = 1.0f) : deadTime(deadTime) {}

    float deadTime;
    float currentTime = 0;

    void Awake() override;
    void Update() override;
};

}  // namespace services
