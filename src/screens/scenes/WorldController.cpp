/*
 * Opens the daily gift dialog half a second after being told it is due, replacing whatever dialog
 * is current by then; the dialog controller is looked up when the timer fires.
 */
#include "screens/scenes/WorldController.h"

#include "dialogs/DialogController.h"
#include "engine/Fault.h"
#include "game/board/Timer.h"

void WorldController::OnDailyGiftReached() {
    Timer::Schedule(*this, DAILY_GIFT_DELAY, [] {
        if (DialogController* dialogs = engine::Required(DialogController::Instance(), "DialogController"))
            dialogs->ShowDialog(DialogType::DailyGift, DialogShow::REPLACE_CURRENT);
    });
}
