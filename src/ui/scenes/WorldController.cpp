/*
 * Shows the daily gift dialog after DAILY_GIFT_DELAY, replacing the current one; the dialog
 * controller is looked up when the timer fires.
 */
#include "ui/scenes/WorldController.h"

#include "board/Timer.h"
#include "engine/Fault.h"
#include "ui/DialogController.h"

void WorldController::OnDailyGiftReached() {
    Timer::Schedule(*this, DAILY_GIFT_DELAY, [] {
        if (DialogController* dialogs = engine::Required(DialogController::instance(), "DialogController"))
            dialogs->ShowDialog(DialogType::DailyGift, DialogShow::REPLACE_CURRENT);
    });
}
