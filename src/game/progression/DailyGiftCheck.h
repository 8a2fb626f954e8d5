#pragma once
// The world selection's daily gift: each time the screen opens (once the game has loaded) it asks whether
// today's gift is still due, and if so stores today and lets the screen open the gift.
#include <functional>

#include "engine/Component.h"

class DailyGiftCheck : public engine::Component {
public:
    // Scene data: what opens the gift (the world controller's OnDailyGiftReached).
    std::function<void()> onGiftDue;

    // Runs once the game has loaded: the gift opens at most once per day.
    void CheckGift();

    ~DailyGiftCheck() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool _checked = false;
};
