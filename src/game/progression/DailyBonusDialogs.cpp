/*
 * Gives the controller DailyBonusPopup::Build as the recipe for DailyGift; no popup is built here.
 */
#include "game/progression/DailyBonusDialogs.h"

#include "dialogs/DialogController.h"
#include "game/progression/DailyBonusPopup.h"

void RegisterDailyBonusDialog(DialogController& controller) {
    controller.SetTemplate(DialogType::DailyGift, MakeDialogTemplate<DailyBonusPopup>(&DailyBonusPopup::Build));
}
