#pragma once
// The sound effects, unfinished (finishing — DC, fades, level — is the catalogue's job).
#include "Signal.h"

namespace soundgen {

constexpr int EFFECT_RATE = 44100;

Signal SelectPop();        // a piece picked up
Signal BoardChime();       // a piece lands on the board
Signal BottomThud();       // a piece returns to the tray
Signal ReplayWhoosh();     // the board rewinds
Signal CompleteFanfare();  // a board solved
Signal ButtonTap();        // any button
Signal ChestOpen();
Signal RewardSparkle();
Signal LevelUp();
Signal PopupShow();
Signal PopupHide();
Signal ToastDing();

}  // namespace soundgen
