#pragma once
// The world selection's controller. The world buttons act on their own; the daily gift opens from here.
#include "game/board/BaseController.h"

class WorldController : public BaseController {
public:
    static constexpr double DAILY_GIFT_DELAY = 0.5;

    // Opens the daily gift shortly after the screen has settled.
    void OnDailyGiftReached();
};
